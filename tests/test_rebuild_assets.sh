#!/bin/bash
# Rebuilds the asset pack from source in a scratch directory and checks that
# it is byte for byte the pack committed in data/: the pack depends on nothing
# but its sources (no time stamps, no paths, no unseeded randomness), and the
# committed pack is the one its sources make.  The comparison is with git's
# copy, since the build refreshes the file in data/ from its own.  Outside a
# git checkout there is nothing committed to compare with: the test is
# skipped (status 77).
#
#   test_rebuild_assets.sh MAKE_ASSETS FONT.ttf DAT PACK
set -euo pipefail
generator=$1 ttf=$2 dat=$3 pack=$4

if ! repo=$(git -C "$(dirname "$pack")" rev-parse --show-toplevel 2>/dev/null); then
    echo "not a git checkout: no committed pack to compare with" >&2
    exit 77
fi
committed_path=$(realpath --relative-to="$repo" "$pack")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! git -C "$repo" show "HEAD:$committed_path" >"$scratch/committed.dat"; then
    echo "$committed_path is not committed" >&2
    exit 1
fi
"$generator" "$scratch/out" "$ttf" "$dat" >/dev/null

if cmp -s "$scratch/out/elementy.dat" "$scratch/committed.dat"; then
    exit 0
fi
echo "the rebuilt pack differs from the committed $committed_path" >&2
echo "(commit the pack the build has put in $pack with the change to its sources)" >&2
echo "rebuilt:" >&2
"$dat" -l "$scratch/out/elementy.dat" >&2
echo "committed:" >&2
"$dat" -l "$scratch/committed.dat" >&2
exit 1
