#!/bin/bash
# HeadlessInterrupt.sh <game> <scratch folder>: Ctrl+C ends a long headless run in order, with the store saved.
game=$1
data=$2
rm -rf "$data"
# A background job of a script starts with SIGINT ignored (and keeps it so); give it the default.
env --default-signal=INT "$game" --headless --frames 1000000000 --data-dir "$data" &
pid=$!
# Signal only once the run catches SIGINT (bit 1 of the caught-signal mask), or the start-up would die of it.
for ((i = 0; ; ++i)); do
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
  if [[ -n $mask ]] && (((0x$mask & 2) != 0)); then break; fi
  if ((i > 600)); then
    kill -KILL "$pid"
    echo "the run never caught SIGINT"
    exit 1
  fi
  sleep 0.1
done
kill -INT "$pid"
wait "$pid"
rc=$?
if ((rc != 130)); then
  echo "exit status $rc after SIGINT, expected 130"
  exit 1
fi
if [[ ! -f $data/prefs.json ]]; then
  echo "no store in $data after SIGINT"
  exit 1
fi
