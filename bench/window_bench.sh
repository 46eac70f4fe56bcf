#!/usr/bin/env bash
# Starts the game's real window under a private Xvfb and reports how soon
# the splash and the main window show, the memory and threads the game
# holds, its processor time on a still star map and on the planet screen,
# and the ticks per second it keeps.
#
#   bench/window_bench.sh [BUILD_DIR] [SCALE] [SECONDS_PER_SCREEN]
set -euo pipefail
build=${1:-build}
scale=${2:-2}
seconds=${3:-10}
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
# The game's window settings stay in the bench's own folder.
DISPLAY=":$number" XDG_CONFIG_HOME="$dir/config" "$probe" "$game" "$seconds" 3>&-
