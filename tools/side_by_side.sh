#!/usr/bin/env bash
# Runs commands side by side, each line of their output marked with the
# command's name, and waits for all of them; fails when any failed.
#   tools/side_by_side.sh NAME COMMAND [NAME COMMAND...]
# Each COMMAND is one shell command line.  Every command runs to its end
# even when another failed, so that one run shows every failure; the last
# lines say how each ended and how long it took.
set -euo pipefail

if [ $# -eq 0 ] || [ $(($# % 2)) -ne 0 ]; then
    echo "usage: $0 NAME COMMAND [NAME COMMAND...]" >&2
    exit 2
fi

declare -A names # by process id
started=$SECONDS
while [ $# -gt 0 ]; do
    name=$1 command=$2
    shift 2
    (
        set -o pipefail
        bash -c "$command" 2>&1 | sed -u "s/^/[$name] /"
    ) &
    names[$!]=$name
done

# Each as it ends, with its own time.
failed=0
while [ ${#names[@]} -gt 0 ]; do
    status=0
    wait -n -p pid "${!names[@]}" || status=$?
    if [ $status -eq 0 ]; then
        echo "[${names[$pid]}] passed after $((SECONDS - started)) s"
    else
        echo "[${names[$pid]}] FAILED (status $status) after $((SECONDS - started)) s"
        failed=1
    fi
    unset "names[$pid]"
done
exit $failed
