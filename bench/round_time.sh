#!/usr/bin/env bash
# How long a round lasts in the real game, from its first frame to
# "Koniec czasu", for time limits set on the intro, beside what the time bar
# is made of (247 columns of limit + 1 ticks of 4 ms).
#   bash bench/round_time.sh [LIMIT...]     LIMIT: 10, 30 or 90 (default: 10 30)
# ROUNDS (default 2) rounds are timed per limit; BUILD_DIR (default build) is
# where build/round-time-bench is built.  WINDOWS_EXE=path/odgadnij.exe with
# WINEPREFIX times the Windows edition under Wine.  Prints one line per limit:
#   limit=10 measured_s=10.93 expected_s=10.9 rounds=2 min_s=10.91 max_s=10.95
set -euo pipefail
export LC_ALL=C # a decimal point, never a comma

cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

[[ -f $build/CMakeCache.txt ]] || cmake -S . -B "$build" >/dev/null
# Also brings the game itself up to date.
cmake --build "$build" --target round_time_bench -j2 >/dev/null
if [[ ! -x $build/round-time-bench ]]; then
    echo "round_time: no $build/round-time-bench (GoogleTest and Xlib are needed)" >&2
    exit 1
fi
exec "$build/round-time-bench" "$@"
