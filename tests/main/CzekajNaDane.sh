#!/usr/bin/env bash
# Starts a program and ends it once it has made its data folder: 0 when it got that far within a
# minute, 1 when it ended or the minute ran out before.
#   CzekajNaDane.sh FOLDER PROGRAM [ARGUMENT...]
folder=$1
shift
"$@" &
pid=$!
for _ in $(seq 600); do
    [[ -d $folder ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[[ -d $folder ]]
