#!/bin/bash
# Rebuilds the asset pack from source in a scratch directory and checks that
# it is byte for byte the pack in data/, the one that is installed and that
# the tests load: the pack depends on nothing but its sources (no time
# stamps, no paths, no unseeded randomness), and the pack in data/ is the one
# its sources make.
#
#   test_rebuild_assets.sh MAKE_ASSETS FONT.ttf DAT PACK
set -euo pipefail
generator=$1 ttf=$2 dat=$3 pack=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$scratch/out" "$ttf" "$dat" >/dev/null

if cmp -s "$scratch/out/elementy.dat" "$pack"; then
    exit 0
fi
echo "the rebuilt pack differs from $pack" >&2
echo "(after a change to its sources, copy the build's assets/elementy.dat there)" >&2
echo "rebuilt:" >&2
"$dat" -l "$scratch/out/elementy.dat" >&2
echo "in data/:" >&2
"$dat" -l "$pack" >&2
exit 1
