#!/usr/bin/env bash
# The record of the words that come back after 1,000 rounds: its size, the
# cost of writing it at each round's end, and what it adds to a start.
#   bash bench/review_bench.sh [WORD_LIST]
# BUILD_DIR (default build) is where build/review-bench is built.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target review_bench -j2 >/dev/null
exec "$build/review-bench" "$@"
