#!/usr/bin/env bash
# Measures the game's CPU use while it sits on the title screen under a virtual X server.
#   tools/idle-cpu.sh [SECONDS]      (default 10; needs build/morris and Xvfb)
# Starts Xvfb on a free display, launches the game with a throw-away data folder, waits for the
# title screen, then reads the process's user + system clock ticks from /proc over the window.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
data=$(mktemp -d)
game=""
# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$data/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill $game "$xvfb" 2>/dev/null || true; rm -rf "$data"; }
trap cleanup EXIT
until [ -s "$data/display" ]; do sleep 0.1; done
DISPLAY=":$(cat "$data/display")" build/morris --data "$data" >/dev/null 2>&1 &
game=$!
sleep 3  # the loading screen lasts one second; then the title screen is idle

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "title screen: %d ticks in %d s = %.2f %% of one core\n", t, s, 100 * t / (hz * s) }'
