#!/usr/bin/env bash
# How long the real game takes to start on a list as big as the Polish
# dictionary (4.3 million made-up words) beside a list of one word: to the
# intro, from the intro to the board with the count, and from space to the
# first round.  /usr/share/dict/polish is timed too when it is installed.
#   bash bench/startup_bench.sh [FILE...]
# RUNS (default 3) games per list; BUILD_DIR (default build) is where
# build/startup-bench is built.  Prints one line per list, e.g.
#   list=made-up words=4300000 intro_ms=180/210 board_ms=35/41 round_ms=30/38 (best/worst of 3)
set -euo pipefail
export LC_ALL=C # a decimal point, never a comma

cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
# Also brings the game itself up to date.
cmake --build "$build" --target startup_bench -j2 >/dev/null
if [[ ! -x $build/startup-bench ]]; then
    echo "startup_bench: no $build/startup-bench (GoogleTest and Xlib are needed)" >&2
    exit 1
fi
lists=("$@")
[[ $# -eq 0 && -r /usr/share/dict/polish ]] && lists=(/usr/share/dict/polish)
exec "$build/startup-bench" "${lists[@]}"
