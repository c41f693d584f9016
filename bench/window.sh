#!/usr/bin/env bash
# The window's cost on a virtual X server, measured as a user meets it:
#  1. the game opened, its start button clicked (xdotool), then 20 s on the welcome screen:
#     the process's own CPU time over those 20 s, its resident memory and threads;
#  2. the whole game played by `vetwick --autoplay` in the window: CPU time over the run's
#     wall time, and what the game itself reports with VETWICK_FRAME_STATS: its frame
#     times, its peak resident memory (VmHWM) and its raster cache. (/usr/bin/time's own
#     peak would be the largest process of the run: the short-lived child that asks whether
#     OpenGL has a graphics card behind it.)
#   bench/window.sh [build-dir]     (default build/release)
# Needs Xvfb and xdotool (apt-get install -y xvfb xdotool). Uses display :91 (VETWICK_DISPLAY
# to change it), started here when nothing serves it. Extra environment (SDL_RENDER_DRIVER,
# ...) goes to the game.
set -euo pipefail
bin="${1:-build/release}/bin/vetwick"
disp="${VETWICK_DISPLAY:-:91}"
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install -y xvfb xdotool time)" >&2; exit 2; }
done
export DISPLAY="$disp"
xvfb=""
if ! xdotool getmouselocation >/dev/null 2>&1; then
  Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null' EXIT
  sleep 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# 1. The welcome screen, reached by a click on the preloader's start button.
"$bin" >/dev/null 2>&1 &
game=$!
win=$(xdotool search --sync --pid "$game" --name '^Vetwick$' | head -n 1)  # ours, not a leftover game's
sleep 7  # the preloader's bar fills, then the start button shows
xdotool mousemove --window "$win" 400 320 click 1
sleep 3
t0=$(ticks $game)
sleep 20
t1=$(ticks $game)
awk -v t=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "welcome screen: %.1f %% of one core over 20 s\n", t * 100 / hz / 20 }'
grep -E 'VmHWM|Threads' "/proc/$game/status" | tr -s ' \t' ' ' | paste -sd ';' | sed 's/^/  /'
kill $game
wait $game 2>/dev/null || true

# 2. The whole game, every action a pointer event through the window's event path.
out=$(mktemp)
err=$(mktemp)
VETWICK_FRAME_STATS=1 /usr/bin/time -o "$err.time" -f "%U %S %e" "$bin" --autoplay >"$out" 2>"$err" || true
read -r user sys wall <"$err.time"
awk -v u="$user" -v s="$sys" -v w="$wall" -v last="$(tail -n 1 "$out")" 'BEGIN {
  printf "whole game (%s): %.1f %% of one core over %.0f s\n", last, (u + s) * 100 / w, w }'
grep -E '^(frames|longest|raster)' "$err" | sed 's/^/  /'
rm -f "$out" "$err" "$err.time"
