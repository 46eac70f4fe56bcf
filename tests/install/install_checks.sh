#!/usr/bin/env bash
# The installed game, checked away from the build folder.
#   install_checks.sh CHECK BUILD_DIR
# BUILD_DIR is installed into a temporary prefix, which is then moved, so
# the installed programs can only find what the install put beside them.
# They run with an empty environment from a folder of their own.
set -euo pipefail
check=$1
build=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/astrel-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

fail() { echo "FAIL: $*" >&2; exit 1; }
bare() { env -i PATH=/usr/bin:/bin HOME="$work" "$@"; }

install_game() {
  "$cmake" --install "$build" --prefix "$work/staged" >/dev/null
  mv "$work/staged" "$work/prefix"
  prefix=$work/prefix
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

check_layout() {
  install_game
  for program in astrel astrel-replay; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
  done
  local data=$prefix/share/astrel/Data
  cmp -s "$build/Data/Astrel2.db" "$data/Astrel2.db" || fail "share/astrel/Data/Astrel2.db differs from the build's"
  local pictures=0
  while IFS= read -r -d '' picture; do
    local name=${picture##*/}
    [ "$name" = contact-sheet.bmp ] && continue
    cmp -s "$picture" "$data/$name" || fail "share/astrel/Data/$name is missing or differs"
    pictures=$((pictures + 1))
  done < <(find "$build/Data" -maxdepth 1 -name '*.bmp' -print0)
  [ "$pictures" -ge 20 ] || fail "only $pictures pictures in the build's Data"
  local installed
  installed=$(find "$data" -type f | wc -l)
  [ "$installed" -eq $((pictures + 1)) ] || fail "share/astrel/Data holds $installed files, not the data set and $pictures pictures"
  for size in 16 32 48 64 128; do
    local icon=share/icons/hicolor/${size}x${size}/apps/astrel.png
    cmp -s "$build/icons/hicolor/${size}x${size}/apps/astrel.png" "$prefix/$icon" || fail "$icon is missing or differs"
  done
  [ -f "$prefix/share/applications/astrel.desktop" ] || fail "the desktop entry is not installed"
  for page in astrel astrel-replay; do
    local file=$prefix/share/man/man6/$page.6.gz
    gzip -t "$file" || fail "$page.6.gz is no gzip file"
    local warnings
    warnings=$(gzip -dc "$file" | groff -man -ww -z 2>&1) || fail "groff cannot read $page.6"
    [ -z "$warnings" ] || fail "$page.6: $warnings"
  done
}

check_replay() {
  install_game
  write_script "$work/script.txt" "$work/installed"
  bare "$prefix/bin/astrel-replay" "$work/script.txt" || fail "the installed replay tool failed"
  build_replay "$work/built"
  cmp -s "$work/installed.json" "$work/built.json" || fail "the installed game's state differs from the build's"
  cmp -s "$work/installed.bmp" "$work/built.bmp" || fail "the installed game's canvas differs from the build's"
}

check_data_option() {
  install_game
  mv "$prefix/share/astrel/Data" "$work/elsewhere"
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

check_debian_package() {
  "$cpack" -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null || fail "cpack failed"
  local deb
  deb=$(echo "$work"/package/astrel_*.deb)
  [ -f "$deb" ] || fail "cpack made no astrel_*.deb"
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libfontconfig1 fonts-liberation2; do
    [[ ", $depends" == *", $needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
  local contents
  contents=$(dpkg-deb -c "$deb")
  for file in usr/bin/astrel usr/bin/astrel-replay usr/share/astrel/Data/Astrel2.db \
      usr/share/astrel/Data/MainBut.bmp usr/share/applications/astrel.desktop \
      usr/share/icons/hicolor/48x48/apps/astrel.png usr/share/man/man6/astrel.6.gz; do
    grep -q " \./$file\$" <<< "$contents" || fail "the package holds no /$file"
  done
  # The packaged programs, unpacked, play as the build's do.
  dpkg-deb -x "$deb" "$work/root"
  write_script "$work/script.txt" "$work/packaged"
  bare "$work/root/usr/bin/astrel-replay" "$work/script.txt" || fail "the packaged replay tool failed"
  build_replay "$work/built"
  cmp -s "$work/packaged.json" "$work/built.json" || fail "the packaged game's state differs from the build's"
  # apt can satisfy every dependency here.
  apt-get install --simulate --no-install-recommends "$deb" > "$work/apt.txt" 2>&1 ||
    fail "apt cannot install the package: $(cat "$work/apt.txt")"
  grep -q '^Inst astrel ' "$work/apt.txt" || fail "apt would not install astrel: $(cat "$work/apt.txt")"
}

case $check in
  layout) check_layout ;;
  replay) check_replay ;;
  data-option) check_data_option ;;
  desktop-entry) check_desktop_entry ;;
  debian-package) check_debian_package ;;
  *) fail "unknown check $check" ;;
esac
