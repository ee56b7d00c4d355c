#!/bin/bash
# Rebuilds the asset pack and the icons from source in a scratch directory
# and checks that they are byte for byte the ones in data/, which are
# installed and that the tests load: they depend on nothing but their
# sources (no time stamps, no paths, no unseeded randomness), and the files
# in data/ are the ones their sources make.
#
#   test_rebuild_assets.sh MAKE_ASSETS FONT.ttf DAT DATA_DIR
set -euo pipefail
generator=$1 ttf=$2 dat=$3 data=$4
pack=$data/elementy.dat

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$scratch/out" "$ttf" "$dat" >/dev/null

status=0
for icon in odgadnij.png odgadnij-192.png odgadnij-512.png odgadnij-maskable-192.png odgadnij-maskable-512.png; do
    if ! cmp -s "$scratch/out/$icon" "$data/$icon"; then
        echo "the rebuilt $icon differs from $data/$icon" >&2
        echo "(after a change to its sources, copy the build's assets/$icon there)" >&2
        status=1
    fi
done
if cmp -s "$scratch/out/elementy.dat" "$pack"; then
    exit $status
fi
echo "the rebuilt pack differs from $pack" >&2
echo "(after a change to its sources, copy the build's assets/elementy.dat there)" >&2
echo "rebuilt:" >&2
"$dat" -l "$scratch/out/elementy.dat" >&2
echo "in data/:" >&2
"$dat" -l "$pack" >&2
exit 1
