#!/usr/bin/env bash
# What an enlarged window costs: the game's CPU share during a round at the
# shortest time per word (a column of the time bar every 44 ms), and how long
# the farewell takes from Escape to the end of the process, at scale 1 and 2.
# Runs the built game on a private 2400x1400 Xvfb with a one-word list.
#
#   bench/scale_cost.sh [path/to/odgadnij]     (default: build/odgadnij)
#
# Prints one line per scale, e.g. (before: bench/cpu_before.txt)
#   scale=2 round_cpu_percent=1.4 before=4.7 load=0.52 farewell_s=1.55
set -euo pipefail
export LC_ALL=C.UTF-8
XVFB_SCREEN=2400x1400x24
MEASURE_SECONDS=${MEASURE_SECONDS:-8}
# shellcheck source=idle_cpu.sh
source "$(dirname "$0")/idle_cpu.sh"

# Starts a round: space held until the word's number shows in the top band.
start_a_round() {
    local s=$1
    xdotool mousemove $((400 * s)) $((200 * s)) # keys follow the pointer
    xdotool keydown space
    wait_for_area $((100 * s)) $((33 * s)) $((601 * s)) $((33 * s)) '#777777' "no round started"
    xdotool keyup space
}

# Seconds from Escape to the end of the game.
farewell_seconds() {
    local t0 t1
    t0=$(now)
    xdotool keydown Escape
    # (The process may end between the look and the read.)
    while kill -0 "$game_pid" 2>/dev/null && [ -r "/proc/$game_pid/stat" ] &&
        [ "$(awk '{ print $3 }' "/proc/$game_pid/stat" 2>/dev/null)" != Z ]; do
        sleep 0.01
    done
    t1=$(now)
    xdotool keyup Escape
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }'
}

scale_main() {
    [ -x "$binary" ] || die "no game binary at $binary (build it first)"
    work=$(mktemp -d "${TMPDIR:-/tmp}/odgadnij-bench-XXXXXX")
    start_xvfb
    prepare_folder
    use_one_word 'pszczoła'
    for s in 1 2; do
        game_args=(--scale "$s" --time 10)
        start_game
        sleep 1
        xdotool mousemove $((400 * s)) $((200 * s))
        press Return
        wait_for_pixel 10 10 '#005500' "the board did not show"
        start_a_round "$s"
        local cpu
        cpu=$(measure round | sed 's/.*=//')
        sleep 3 # the round times out
        echo "scale=$s round_cpu_percent=$cpu before=$(before "scale${s}_round") load=$(load)" \
            "farewell_s=$(farewell_seconds)"
    done
}

scale_main "$@"
