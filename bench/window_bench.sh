#!/usr/bin/env bash
# Starts the game's real window under a private Xvfb, once for each way the
# window shows the canvas (whole factors 1, 2 and 3, a sharp fractional
# factor on a 1366 by 768 screen, and the whole screen), and reports for
# each how soon the splash and the main window show, the memory and threads
# the game holds, its processor time on a still star map, on the planet
# screen and on the moving combat display, and the ticks per second it
# keeps, and how long the frames of three ends of turn stay up, the last one
# with its autosave; then what one present of a changed frame costs, in
# canvas copies. SAVE in the environment names a save file to start from, or
# "stress" for the crowded galaxy of the benchmarks; the autosaves go to a
# folder of the run's own.
#
#   [SAVE=stress|FILE] bench/window_bench.sh [BUILD_DIR] [STAR_MAP_SECONDS] [MODE...]
#   MODE: 1, 2, 3, sharp or fullscreen (default: all of them)
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# ))
modes=("$@")
[ ${#modes[@]} -gt 0 ] || modes=(1 2 3 sharp fullscreen)
probe="$build/astrel_window_probe"
game="$build/astrel"
[ -x "$probe" ] && [ -x "$game" ] || { echo "build $build first (make bench)" >&2; exit 1; }

dir=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  wm=""
  xvfb=""
}
trap 'cleanup; rm -rf "$dir"' EXIT

save=${SAVE:-}
if [ "$save" = stress ]; then
  "$build/astrel_stress_save" "$dir/stress.json"
  save="$dir/stress.json"
fi

# One mode: a screen of the given size, the game started with the given
# arguments; the whole screen needs a window manager that does it.
run_mode() {
  local what=$1 width=$2 height=$3 manager=$4
  shift 4
  rm -f "$dir/display"
  mkfifo "$dir/display"
  exec 3<>"$dir/display"
  # Xvfb picks a free display itself and writes its number into the fifo.
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp -fp built-ins >/dev/null 2>&1 &
  xvfb=$!
  local number
  read -r -t 10 -u 3 number || { echo "Xvfb did not start" >&2; exit 1; }
  exec 3>&-
  if [ "$manager" = yes ]; then
    DISPLAY=":$number" evilwm -fn fixed >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
  fi
  echo "== $what"
  # The game's window settings and its autosaves stay in the bench's own folder.
  rm -rf "$dir/config" "$dir/data"
  mkdir -p "$dir/data"
  DISPLAY=":$number" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" "$probe" "$game" "$seconds" "$@" \
    ${save:+--load "$save"}
  cleanup
}

for mode in "${modes[@]}"; do
  case $mode in
    1 | 2 | 3) run_mode "whole factor $mode" $((640 * mode + 10)) $((400 * mode + 10)) no "--scale=$mode" ;;
    sharp) run_mode "sharp on a 1366 by 768 screen" 1366 768 no ;;
    fullscreen) run_mode "the whole 1920 by 1080 screen" 1920 1080 yes --fullscreen ;;
    *) echo "unknown mode $mode (1, 2, 3, sharp, fullscreen)" >&2; exit 2 ;;
  esac
done

if [ -x "$build/astrel_bench" ]; then
  echo "== one present of a changed frame"
  "$build/astrel_bench" --benchmark_filter='BM_PresentChangedFrame' 2>/dev/null |
    awk '/^BM_/ { for (i = 1; i <= NF; i++) if ($i ~ /^canvas_copies=/) print $1, $i }'
fi
