#!/bin/bash
# StopSignals.sh <game> <scratch folder>: Ctrl+C (SIGINT), kill (SIGTERM) and a closed terminal (SIGHUP)
# each end a long run in order, headless and in a window (the offscreen driver), with the exit status
# 128 + the signal's number and the store saved.
game=$1
scratch=$2
declare -A number=([INT]=2 [TERM]=15 [HUP]=1)
failed=0
for mode in headless window; do
  for sig in INT TERM HUP; do
    data=$scratch/$mode-$sig
    rm -rf "$data"
    args=(--frames 1000000000 --data-dir "$data")
    [[ $mode == headless ]] && args+=(--headless)
    # A background job of a script starts with SIGINT ignored (and keeps it so); give it the default.
    env --default-signal=INT "$game" "${args[@]}" &
    pid=$!
    # Signal only once the run catches it (its bit in the caught-signal mask), or the start-up would die of it.
    bit=$((1 << (${number[$sig]} - 1)))
    for ((i = 0; ; ++i)); do
      mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null)
      if [[ -n $mask ]] && (((0x$mask & bit) != 0)); then break; fi
      if ((i > 600)); then
        kill -KILL "$pid"
        echo "$mode: the run never caught SIG$sig"
        exit 1
      fi
      sleep 0.1
    done
    kill -"$sig" "$pid"
    wait "$pid"
    rc=$?
    if ((rc != 128 + ${number[$sig]})); then
      echo "$mode: exit status $rc after SIG$sig, expected $((128 + ${number[$sig]}))"
      failed=1
    fi
    if [[ ! -f $data/prefs.json ]]; then
      echo "$mode: no store in $data after SIG$sig"
      failed=1
    fi
  done
done
exit $failed
