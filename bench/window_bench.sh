#!/usr/bin/env bash
# Starts the game's real window under a private Xvfb and reports how soon
# the splash and the main window show, the memory and threads the game
# holds, its processor time on a still star map and on the planet screen,
# the ticks per second it keeps, and how long the frames of three ends of
# turn stay up, the last one with its autosave. SAVE is a save file to start
# from, or "stress" for the crowded galaxy of the benchmarks; the autosaves
# go to a folder of the run's own.
#
#   bench/window_bench.sh [BUILD_DIR] [SCALE] [SECONDS_PER_SCREEN] [SAVE]
set -euo pipefail
build=${1:-build}
scale=${2:-2}
seconds=${3:-10}
save=${4:-}
probe="$build/astrel_window_probe"
game="$build/astrel"
[ -x "$probe" ] && [ -x "$game" ] || { echo "build $build first (make bench)" >&2; exit 1; }

# A screen just large enough for the wanted whole factor.
width=$((640 * scale + 10))
height=$((400 * scale + 10))
# Xvfb picks a free display itself and writes its number into the fifo.
dir=$(mktemp -d)
mkfifo "$dir/display"
exec 3<>"$dir/display"
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
read -r -t 10 -u 3 number || { echo "Xvfb did not start" >&2; exit 1; }
if [ "$save" = stress ]; then
  "$build/astrel_stress_save" "$dir/stress.json"
  save="$dir/stress.json"
fi
mkdir -p "$dir/data"
XDG_DATA_HOME="$dir/data" DISPLAY=":$number" "$probe" "$game" "$seconds" ${save:+"$save"} 3>&-
