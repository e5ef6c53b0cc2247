#!/bin/sh
# One core's share of the game idle in a window, on a virtual X display (Xvfb, 24-bit, the window as
# large as the display lets it be: a game area of about 1060 x 1890): first the main menu, then level 1
# of the beginner pack reached by clicking Play, Beginner and 1. Each share is the game's user + system
# CPU time (/proc/<pid>/stat) over SECONDS of wall time, after the screen has settled. The sound goes to
# SDL's dummy device, which still mixes in real time. Prints one line per screen; with IDLE_SHOTS=DIR
# it also writes what the display showed after each measure there (ImageMagick's import). IDLE_SETTLE
# is the wait in seconds before the first measure (12 by default; a loaded machine starts slower).
#   bench/window/idle_share.sh [TONEPATH] [SECONDS]      (default build/release/app/tonepath, 10 s)
set -eu
game=${1:-build/release/app/tonepath}
seconds=${2:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_share: $tool is needed" >&2; exit 2; }
done
display=77
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
data=$(mktemp -d)
Xvfb ":$display" -screen 0 1200x2100x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT INT TERM
sleep 1
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
"$game" --data-dir "$data" >/dev/null 2>&1 &
game_pid=$!
ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
share() {
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.1f %%\n", (a - b) / t / s * 100 }'
}
# A click at a point of the game area given as fractions of its width and height from the upper left.
click() {
  window=$(xdotool search --sync --pid "$game_pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" "$(awk -v w="$WIDTH" -v f="$1" 'BEGIN { printf "%d", w * f }')" \
    "$(awk -v h="$HEIGHT" -v f="$2" 'BEGIN { printf "%d", h * f }')" click 1
}
# Start-up work on worker threads (the notes) and the menus' entry run first.
sleep "${IDLE_SETTLE:-12}"
shot() { [ -z "${IDLE_SHOTS:-}" ] || import -window root "$IDLE_SHOTS/$1.png"; }
printf 'idle main menu: %s\n' "$(share)"
shot main-menu
click 0.5 0.383
sleep 2
click 0.5 0.348
sleep 2
click 0.259 0.317
sleep 4
printf 'idle level:     %s\n' "$(share)"
shot level
