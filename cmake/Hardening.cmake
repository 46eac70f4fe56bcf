# The hardening a distribution builds its programs with: stack protector,
# stack clash protection, control-flow protection where the processor has
# it, checked string and memory functions, position-independent programs
# and a read-only table of relocations resolved at start. The sanitizer
# build has its own instrumentation and does without.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ASTREL_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()

# The checked functions need the optimiser; a compiler that defines
# _FORTIFY_SOURCE itself is brought to the same level rather than warned at.
set(optimised "$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>")
add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE>" "$<${optimised}:-D_FORTIFY_SOURCE=2>")
unset(optimised)

add_link_options(-Wl,-z,relro -Wl,-z,now)
