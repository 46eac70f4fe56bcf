#!/usr/bin/env bash
# Time from starting the game to its splash and to its main window showing,
# on a private Xvfb.
#   bench/start_time.sh [PROGRAM [RUNS]]     (default: build/astrel, 10 runs)
# Works on the build folder's program and on an installed one alike, e.g.
#   cmake --install build --prefix /tmp/astrel && bench/start_time.sh /tmp/astrel/bin/astrel
# Prints each run's milliseconds, then the median. The window is polled
# with xdotool every few milliseconds, which is the resolution.
set -euo pipefail
program=${1:-build/astrel}
runs=${2:-10}
xvfb_out=$(mktemp)
Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp > "$xvfb_out" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$xvfb_out"' EXIT
for _ in $(seq 200); do [ -s "$xvfb_out" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$xvfb_out")
times=()
splashes=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" > /dev/null 2>&1 &
  game=$!
  # The splash: the first window of the private server to show.
  until xdotool search --onlyvisible --pid $game > /dev/null 2>&1; do
    kill -0 $game 2>/dev/null || { echo "the game ended before its splash showed" >&2; exit 1; }
    [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 10000 ] || { kill $game; echo "no splash in 10 s" >&2; exit 1; }
  done
  splash=$(( ($(date +%s%N) - start) / 1000000 ))
  splashes+=("$splash")
  until xdotool search --onlyvisible --name '^Astrel v2.0$' > /dev/null 2>&1; do
    kill -0 $game 2>/dev/null || { echo "the game ended before its window showed" >&2; exit 1; }
    [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 10000 ] || { kill $game; echo "no window in 10 s" >&2; exit 1; }
  done
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: splash $splash ms, window $ms ms"
  kill -TERM $game
  wait $game 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
splash_median=$(printf '%s\n' "${splashes[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
splash_min=$(printf '%s\n' "${splashes[@]}" | sort -n | head -n1)
echo "median: $median ms to the main window ($program)"
echo "splash: $splash_min ms at least, $splash_median ms median"
