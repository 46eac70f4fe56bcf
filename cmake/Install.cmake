# cmake --install lays the game out as a desktop installs it, in one of two
# layouts from the same build:
#
#   cmake --install build --prefix P                      P/bin, P/share/astrel/Data
#   cmake --install build --prefix P --component games    P/games, P/share/games/astrel/Data
#
# The second is the games layout of Debian and its package. The desktop
# entry, icons, metainfo, manual pages and documentation go to the same
# places in both. The programs look for their data relative to their own
# folder, in either layout (src/shell/data_folder.cpp), so any prefix works.
# The documentation folder is named after the package, not the project.
set(CMAKE_INSTALL_DOCDIR share/doc/astrel CACHE PATH "Documentation (share/doc/astrel)")
include(GNUInstallDirs)

# What the data lookup expects of a layout: its Data folder at this place
# relative to the program's folder.
function(astrel_check_layout bindir datadir)
  file(RELATIVE_PATH from_program /prefix/${bindir} /prefix/${datadir}/Data)
  if(NOT from_program MATCHES "^\\.\\./share/(games/)?astrel/Data$")
    message(WARNING "The programs installed in ${bindir} will not find their data in ${datadir}/Data "
      "(they look in ../share/astrel/Data and ../share/games/astrel/Data from their own folder)")
  endif()
endfunction()

# Every file of the installed game, into one layout.
function(astrel_install_layout component bindir datadir)
  astrel_check_layout(${bindir} ${datadir})
  set(only "")
  if(NOT component STREQUAL "standard")
    set(only EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS astrel astrel-replay RUNTIME DESTINATION ${bindir} COMPONENT ${component} ${only})
  install(DIRECTORY ${DATA_DIR}/ DESTINATION ${datadir}/Data COMPONENT ${component} ${only}
    FILES_MATCHING PATTERN "*.db" PATTERN "*.bmp" PATTERN "contact-sheet.bmp" EXCLUDE)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/astrel.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT ${component} ${only})
  install(DIRECTORY ${ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons
    COMPONENT ${component} ${only})
  install(FILES ${METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT ${component} ${only})
  install(FILES ${MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT ${component} ${only})
  install(FILES ${DOC_DIR}/copyright ${DOC_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT ${component} ${only})
  install(FILES ${SCREENSHOT_DIR}/starmap.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots
    COMPONENT ${component} ${only})
endfunction()

astrel_install_layout(standard ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/astrel)
astrel_install_layout(games games ${CMAKE_INSTALL_DATAROOTDIR}/games/astrel)

# The Debian package: cpack -G DEB in the build folder (or make package at
# the top), of the games layout under /usr. The shared libraries' packages
# come from dpkg-shlibdeps; the font is loaded by name, so its package is
# named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME astrel)
set(CPACK_PACKAGE_VENDOR "Astrel developers")
set(CPACK_PACKAGE_CONTACT "Astrel developers <astrel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Lead the Terrans on a fixed star map: survey planets with your fleets,
colonise them, build on each planet's grid through a production queue,
design ships from hulls and components and share research among five
fields, in one window driven by the mouse.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://astrel.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL games)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_GAMES_PACKAGE_NAME astrel)
set(CPACK_DEBIAN_GAMES_FILE_NAME DEB-DEFAULT)
# The one package is the games component's: its description is the package's.
set(CPACK_DEBIAN_GAMES_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
