#!/bin/bash
# XErrors.sh <game> <scratch folder>: the game in a real X window (a private Xvfb) outlives neither an X
# error nor a lost X connection without its quit-time save. Another client destroys the game's window
# (BadWindow on the game's next request): the game quits in order, status 0, store on disk. Another
# client kills the game's connection: the game saves, then ends as Xlib ends it, status 1. A first run's
# store reaches the disk only at a quit (or a win), so a store on disk shows that the save ran.
# Exits 77 (skipped) when Xvfb or xdotool is missing.
game=$1
scratch=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
rm -rf "$scratch"
mkdir -p "$scratch"

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for ((i = 0; i < 100; ++i)); do
  [[ -s $scratch/display ]] && break
  sleep 0.1
done
[[ -s $scratch/display ]] || { echo "Xvfb did not start"; cat "$scratch/xvfb.log"; exit 77; }
export DISPLAY=:$(head -1 "$scratch/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# In a sanitizer build: the X, GL and D-Bus libraries of a real window keep allocations to the end, which
# the leak check would count; every other check stays on.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

failed=0
# run NAME XDOTOOL-COMMAND EXPECTED-STATUS EXPECTED-MESSAGE
run() {
  local data=$scratch/$1
  "$game" --data-dir "$data" >"$data.out" 2>&1 &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^tonepath$' | head -1)
  if [[ -z $window ]]; then
    echo "$1: no window"
    kill -KILL "$pid"
    failed=1
    return
  fi
  # A focused window draws every frame, so its next request comes at once.
  xdotool windowfocus "$window"
  sleep 1
  xdotool "$2" "$window"
  local rc
  if timeout 30 tail --pid="$pid" -f /dev/null; then wait "$pid"; rc=$?; else kill -KILL "$pid"; rc=timeout; fi
  if [[ $rc != "$3" ]]; then
    echo "$1: exit status $rc, expected $3"
    cat "$data.out"
    failed=1
  fi
  grep -q "$4" "$data.out" || { echo "$1: no \"$4\" on stderr"; cat "$data.out"; failed=1; }
  [[ -f $data/prefs.json ]] || { echo "$1: no store in $data: the quit-time save did not run"; failed=1; }
}
run window-destroyed windowclose 0 "X error"
run connection-killed windowkill 1 "connection to the X server is lost"
exit $failed
