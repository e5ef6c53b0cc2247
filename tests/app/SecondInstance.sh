#!/bin/bash
# SecondInstance.sh <game> <scratch folder>: a second game started on the data folder of a running one
# says so, runs, and saves nothing; the first then quits in order and keeps its store.
game=$1
data=$2
rm -rf "$data" "$data.err"
env --default-signal=INT "$game" --headless --frames 1000000000 --data-dir "$data" &
pid=$!
# The first holds the folder once it catches SIGINT (bit 1 of the caught-signal mask): the store is
# opened before the frame loop starts.
for ((i = 0; ; ++i)); do
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
  if [[ -n $mask ]] && (((0x$mask & 2) != 0)); then break; fi
  if ((i > 600)); then
    kill -KILL "$pid"
    echo "the first run never caught SIGINT"
    exit 1
  fi
  sleep 0.1
done
before=$(ls -l --time-style=+%s.%N "$data")
if ! "$game" --headless --frames 300 --data-dir "$data" 2>"$data.err"; then
  kill -KILL "$pid"
  echo "the second run failed: $(cat "$data.err")"
  exit 1
fi
after=$(ls -l --time-style=+%s.%N "$data")
kill -INT "$pid"
wait "$pid"
rc=$?
if ! grep -q "another instance of the game is using the data folder $data" "$data.err"; then
  echo "the second run did not say why it saves nothing: $(cat "$data.err")"
  exit 1
fi
if [[ $before != "$after" ]]; then
  printf 'the second run changed the data folder:\n%s\n---\n%s\n' "$before" "$after"
  exit 1
fi
if ((rc != 130)) || [[ ! -f $data/prefs.json ]]; then
  echo "the first run did not quit in order with its store (exit status $rc)"
  exit 1
fi
