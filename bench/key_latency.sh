#!/usr/bin/env bash
# How soon the real game shows a key pressed and a tile tapped: from the
# input sent to the letter in the "litera" box, in rounds of misses.
#   bash bench/key_latency.sh
# ROUNDS (default 3) rounds of ten misses each; BUILD_DIR (default build) is
# where build/key-latency-bench is built.  Prints one line per input, e.g.
#   input=key presses=30 median_ms=3.1 max_ms=6.0
set -euo pipefail
export LC_ALL=C # a decimal point, never a comma

cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
# Also brings the game itself up to date.
cmake --build "$build" --target key_latency_bench -j2 >/dev/null
if [[ ! -x $build/key-latency-bench ]]; then
    echo "key_latency: no $build/key-latency-bench (GoogleTest and Xlib are needed)" >&2
    exit 1
fi
exec "$build/key-latency-bench"
