#!/usr/bin/env bash
# The installed game, checked away from the build folder.
#   install_checks.sh CHECK BUILD_DIR
# BUILD_DIR is installed into a temporary prefix, which is then moved, so
# the installed programs can only find what the install put beside them.
# They run with an empty environment from a folder of their own. A check
# whose tool is not installed ends with status 77, which ctest counts as
# skipped (the tools come with debian-packages-test.txt).
set -euo pipefail
check=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/astrel-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*" >&2; exit 77; }
needs() { command -v "$1" >/dev/null || skip "$1 is not installed (it comes with debian-packages-test.txt)"; }
bare() { env -i PATH=/usr/bin:/bin HOME="$work" "$@"; }

# LAYOUT is standard (bin/, share/astrel/Data) or games (games/,
# share/games/astrel/Data, as the Debian package has it).
install_game() {  # [LAYOUT]
  local layout=${1:-standard}
  local component=()
  [ "$layout" = games ] && component=(--component games)
  "$cmake" --install "$build" --prefix "$work/staged" "${component[@]}" >/dev/null
  mv "$work/staged" "$work/prefix"
  prefix=$work/prefix
  if [ "$layout" = games ]; then
    programs=$prefix/games data=$prefix/share/games/astrel/Data
  else
    programs=$prefix/bin data=$prefix/share/astrel/Data
  fi
}

# A short game: a few ticks, an end of turn, a picture and a dump.
write_script() {  # FILE OUT_PREFIX
  printf 'clock 3600\nmove 320 200\ntick 3\nendturn\ntick 2\nshot %s.bmp\ndump %s.json\n' "$2" "$2" > "$1"
}

# The build's own replay of the same script, to compare with.
build_replay() {  # OUT_PREFIX
  write_script "$work/build-script.txt" "$1"
  "$build/astrel-replay" "$work/build-script.txt" || fail "the build's replay tool failed"
}

check_layout() {  # LAYOUT
  install_game "$1"
  for program in astrel astrel-replay; do
    [ -x "$programs/$program" ] || fail "${programs#$prefix/}/$program is not installed"
  done
  cmp -s "$build/Data/Astrel2.db" "$data/Astrel2.db" || fail "${data#$prefix/}/Astrel2.db differs from the build's"
  local pictures=0
  while IFS= read -r -d '' picture; do
    local name=${picture##*/}
    [ "$name" = contact-sheet.bmp ] && continue
    cmp -s "$picture" "$data/$name" || fail "${data#$prefix/}/$name is missing or differs"
    pictures=$((pictures + 1))
  done < <(find "$build/Data" -maxdepth 1 -name '*.bmp' -print0)
  [ "$pictures" -ge 20 ] || fail "only $pictures pictures in the build's Data"
  local installed
  installed=$(find "$data" -type f | wc -l)
  [ "$installed" -eq $((pictures + 1)) ] || fail "${data#$prefix/} holds $installed files, not the data set and $pictures pictures"
  for size in 16 32 48 64 128; do
    local icon=share/icons/hicolor/${size}x${size}/apps/astrel.png
    cmp -s "$build/icons/hicolor/${size}x${size}/apps/astrel.png" "$prefix/$icon" || fail "$icon is missing or differs"
  done
  [ -f "$prefix/share/applications/astrel.desktop" ] || fail "the desktop entry is not installed"
  [ -f "$prefix/share/metainfo/org.example.astrel.metainfo.xml" ] || fail "the metainfo is not installed"
  grep -q '^License: GPL-3.0+$' "$prefix/share/doc/astrel/copyright" || fail "share/doc/astrel/copyright names no GPL-3.0+"
  gzip -dc "$prefix/share/doc/astrel/changelog.gz" | head -n1 | grep -q '^astrel (' ||
    fail "share/doc/astrel/changelog.gz is no changelog of astrel"
  [ "$(head -c 8 "$prefix/share/doc/astrel/screenshots/starmap.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "share/doc/astrel/screenshots/starmap.png is no PNG"
  for page in astrel astrel-replay; do
    local file=$prefix/share/man/man6/$page.6.gz
    gzip -t "$file" || fail "$page.6.gz is no gzip file"
    local warnings
    warnings=$(gzip -dc "$file" | groff -man -ww -z 2>&1) || fail "groff cannot read $page.6"
    [ -z "$warnings" ] || fail "$page.6: $warnings"
  done
  # Nothing of the other layout comes along.
  local other
  other=$(cd "$prefix" && find . -mindepth 1 -maxdepth 1 ! -name share ! -name "${programs##*/}")
  [ -z "$other" ] || fail "the install holds $other beside share/ and ${programs##*/}/"
  [ "$1" = games ] || [ ! -e "$prefix/share/games" ] || fail "the standard layout holds share/games"
  [ "$1" = standard ] || [ ! -e "$prefix/share/astrel" ] || fail "the games layout holds share/astrel"
  # The installed game starts, away from the build folder.
  local said
  said=$(bare "$programs/astrel" --version) || fail "the installed astrel --version failed"
  [[ $said == "astrel (Astrel) "* ]] || fail "the installed astrel --version said: $said"
}

check_replay() {  # LAYOUT
  install_game "$1"
  write_script "$work/script.txt" "$work/installed"
  bare "$programs/astrel-replay" "$work/script.txt" || fail "the installed replay tool failed"
  build_replay "$work/built"
  cmp -s "$work/installed.json" "$work/built.json" || fail "the installed game's state differs from the build's"
  cmp -s "$work/installed.bmp" "$work/built.bmp" || fail "the installed game's canvas differs from the build's"
}

check_data_option() {
  install_game
  mv "$data" "$work/elsewhere"
  write_script "$work/script.txt" "$work/out"
  local looked="no Data folder: looked in $prefix/bin/Data, $prefix/share/astrel/Data and $prefix/share/games/astrel/Data"
  local said status
  # The game takes no script: only the replay tool is given one.
  expect_no_data() {
    local program=$1
    shift
    status=0
    said=$(bare "$prefix/bin/$program" "$@" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "$program without its data ended with $status"
    [[ $said == *"$looked"* ]] || fail "$program without its data said: $said"
  }
  expect_no_data astrel
  expect_no_data astrel-replay "$work/script.txt"
  status=0
  said=$(bare "$prefix/bin/astrel" --data "$work/nowhere" 2>&1) || status=$?
  [ "$status" -eq 1 ] && [[ $said == *"$work/nowhere: no such folder (given by --data)"* ]] ||
    fail "astrel --data with no folder ended with $status and said: $said"
  bare "$prefix/bin/astrel-replay" --data "$work/elsewhere" "$work/script.txt" ||
    fail "the replay tool did not run from the folder given by --data"
  [ -s "$work/out.json" ] || fail "the replay tool wrote no dump"
}

check_desktop_entry() {
  install_game
  local entry=$prefix/share/applications/astrel.desktop
  local said
  said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $said"
  [ -z "$said" ] || fail "desktop-file-validate: $said"
  local exec icon
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$prefix/bin/$exec" ] || fail "Exec=$exec is not an installed program"
  for size in 16 32 48 64 128; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "Icon=$icon has no $size-pixel picture"
  done
  grep -qx 'Categories=Game;StrategyGame;' "$entry" || fail "the entry is not in Game;StrategyGame;"
}

make_package() {
  "$cpack" -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null || fail "cpack failed"
  deb=$(echo "$work"/package/astrel_*.deb)
  [ -f "$deb" ] || fail "cpack made no astrel_*.deb"
}

check_debian_package() {
  local deb
  make_package
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfontconfig1 fonts-liberation2; do
    [[ ", $depends" == *", $needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
  local contents
  contents=$(dpkg-deb -c "$deb")
  for file in usr/games/astrel usr/games/astrel-replay usr/share/games/astrel/Data/Astrel2.db \
      usr/share/games/astrel/Data/MainBut.bmp usr/share/applications/astrel.desktop \
      usr/share/icons/hicolor/48x48/apps/astrel.png usr/share/man/man6/astrel.6.gz \
      usr/share/man/man6/astrel-replay.6.gz usr/share/metainfo/org.example.astrel.metainfo.xml \
      usr/share/doc/astrel/copyright usr/share/doc/astrel/changelog.gz; do
    grep -q " \./$file\$" <<< "$contents" || fail "the package holds no /$file"
  done
  # The packaged programs, unpacked, play as the build's do.
  dpkg-deb -x "$deb" "$work/root"
  write_script "$work/script.txt" "$work/packaged"
  bare "$work/root/usr/games/astrel-replay" "$work/script.txt" || fail "the packaged replay tool failed"
  build_replay "$work/built"
  cmp -s "$work/packaged.json" "$work/built.json" || fail "the packaged game's state differs from the build's"
  # apt can satisfy every dependency here.
  apt-get install --simulate --no-install-recommends "$deb" > "$work/apt.txt" 2>&1 ||
    fail "apt cannot install the package: $(cat "$work/apt.txt")"
  grep -q '^Inst astrel ' "$work/apt.txt" || fail "apt would not install astrel: $(cat "$work/apt.txt")"
}

# What a distribution asks of the package: lintian finds nothing to say,
# not even a warning.
check_lintian() {
  needs lintian
  local deb
  make_package
  local said
  # As root, which a container often is, lintian says so first.
  said=$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>&1 |
    grep -v '^running with root privileges is not recommended!$') || true
  [ -z "$said" ] || fail "lintian: $said"
  lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian ended with failure"
}

check_metainfo() {
  needs appstreamcli
  install_game games
  local said
  said=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.astrel.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $said"
  [[ $said == *"Validation was successful." ]] || fail "appstreamcli: $said"
  grep -q '<launchable type="desktop-id">astrel.desktop</launchable>' "$prefix/share/metainfo/org.example.astrel.metainfo.xml" ||
    fail "the metainfo does not launch astrel.desktop"
}

check_manual_lint() {
  needs mandoc
  install_game
  for page in astrel astrel-replay; do
    local said
    said=$(gzip -dc "$prefix/share/man/man6/$page.6.gz" | mandoc -Tlint -W warning 2>&1) || fail "mandoc $page.6: $said"
    [ -z "$said" ] || fail "mandoc $page.6: $said"
  done
}

# The programs carry the hardening a distribution builds with.
check_hardening() {
  needs readelf
  install_game
  for program in astrel astrel-replay; do
    local file=$programs/$program
    readelf -h "$file" | grep -q 'Type: *DYN' || fail "$program is not position-independent"
    readelf -lW "$file" | grep -q GNU_RELRO || fail "$program has no read-only relocations"
    readelf -dW "$file" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "$program does not bind at start (no -z now)"
    local symbols
    symbols=$(readelf -sW --dyn-syms "$file")
    grep -q __stack_chk_fail <<< "$symbols" || fail "$program has no stack protector"
    grep -Eq '__[a-z]+_chk@' <<< "$symbols" || fail "$program calls no checked (fortified) function"
  done
}

case $check in
  layout) check_layout standard ;;
  games-layout) check_layout games ;;
  replay) check_replay standard ;;
  games-replay) check_replay games ;;
  lintian) check_lintian ;;
  metainfo) check_metainfo ;;
  manual-lint) check_manual_lint ;;
  hardening) check_hardening ;;
  data-option) check_data_option ;;
  desktop-entry) check_desktop_entry ;;
  debian-package) check_debian_package ;;
  *) fail "unknown check $check" ;;
esac
