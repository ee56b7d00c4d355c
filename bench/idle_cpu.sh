#!/usr/bin/env bash
# How much CPU the game burns while it waits for the player: on the intro
# screen, idle on the board, in a round (at the usual 30 s a word), and at the
# replay prompt after ten stars; then
# the intro and the idle board again with the on-screen alphabet (--touch).  Runs
# the built game on a private Xvfb in a temporary folder with the repository's
# data (the prompt with a one-word list, whose ten rounds it wins by typing);
# builds nothing.
#
#   bench/idle_cpu.sh [path/to/odgadnij]     (default: build/odgadnij)
#
# Prints one line per screen, e.g. "intro_cpu_percent=1.2 before=4.2 load=0.52"
# (with the alphabet "touch_intro_cpu_percent=..."): the game's user plus
# system time over MEASURE_SECONDS (default 10) of wall time, beside the
# figure measured before the game slept between its looks
# (bench/cpu_before.txt), and the machine's load average over the last minute.
set -euo pipefail
export LC_ALL=C.UTF-8 # xdotool types "ł" only in a UTF-8 locale

repo=$(cd "$(dirname "$0")/.." && pwd)
binary=$(realpath -m "${1:-$repo/build/odgadnij}")
measure_seconds=${MEASURE_SECONDS:-10}
settle_seconds=2

work=""
xvfb_pid=""
game_pid=""
game_args=() # options the game starts with

# Stops the game and the server (each with its whole process group).
cleanup() {
    if [ -n "$game_pid" ]; then kill -KILL -- "-$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill -TERM -- "-$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    if [ -n "$work" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Prints a message and ends the script with a failure.
die() {
    echo "idle_cpu: $*" >&2
    exit 1
}

# Starts Xvfb on a free display; sets DISPLAY and xvfb_pid.
start_xvfb() {
    setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -noreset -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if grep -q . "$work/display" 2>/dev/null && [ "$(tail -c1 "$work/display")" = "" ]; then
            DISPLAY=":$(head -n1 "$work/display")"
            export DISPLAY
            return
        fi
        sleep 0.1
    done
    die "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# Lays out the game's folder, with an xmessage that only records its call.
prepare_folder() {
    mkdir -p "$work/game" "$work/bin"
    cp "$repo/data/wyrazy.txt" "$repo/data/elementy.dat" "$work/game/"
    printf '#!/bin/sh\necho "$@" >> "%s/xmessage.log"\nexit 101\n' "$work" >"$work/bin/xmessage"
    chmod +x "$work/bin/xmessage"
}

# Replaces the word list with one word.
use_one_word() {
    printf '%s\n' "$1" >"$work/game/wyrazy.txt"
}

# Starts the game in its own process group and waits for its window.
start_game() {
    (cd "$work/game" && PATH="$work/bin:$PATH" exec setsid "$binary" "${game_args[@]}" \
        >"$work/game.out" 2>"$work/game.err") &
    game_pid=$!
    timeout 10 xdotool search --sync --onlyvisible --class odgadnij >/dev/null ||
        die "no game window: $(cat "$work/game.err")"
}

# Kills the game and waits until its window is gone.
stop_game() {
    kill -KILL -- "-$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    for _ in $(seq 50); do
        xdotool search --onlyvisible --class odgadnij >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    die "the game's window stayed after it was killed"
}

# The game's user plus system time, in clock ticks.
cpu_ticks() {
    [ -r "/proc/$game_pid/stat" ] || die "the game has ended: $(cat "$work/game.err")"
    sed 's/^.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'
}

# Seconds since the epoch, with nanoseconds.
now() { date +%s.%N; }

# Measures the CPU share over measure_seconds and prints NAME_cpu_percent=X.
measure() {
    local name=$1 ticks0 ticks1 t0 t1
    ticks0=$(cpu_ticks)
    t0=$(now)
    sleep "$measure_seconds"
    ticks1=$(cpu_ticks)
    t1=$(now)
    awk -v n="$name" -v d=$((ticks1 - ticks0)) -v hz="$(getconf CLK_TCK)" -v a="$t0" -v b="$t1" \
        'BEGIN { printf "%s_cpu_percent=%.1f\n", n, 100 * d / hz / (b - a) }'
}

# The figure of bench/cpu_before.txt under a name, "?" when it has none.
before() {
    local figure
    figure=$(sed -n "s/^$1=//p" "$repo/bench/cpu_before.txt")
    echo "${figure:-?}"
}

# The load average over the last minute.
load() { cut -d' ' -f1 /proc/loadavg; }

# Measures a screen and prints its figure beside the one before.
report() {
    echo "$(measure "$1") before=$(before "$1") load=$(load)"
}

# A key pressed and released in the game's window.
press() { xdotool key "$1"; }

# The colour of one screen pixel, as #RRGGBB.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}'
}

# Waits up to 5 s for a pixel to take a colour; fails the run otherwise.
wait_for_pixel() {
    for _ in $(seq 50); do
        [ "$(pixel_at "$1" "$2")" = "$3" ] && return
        sleep 0.1
    done
    die "pixel ($1,$2) never became $3 ($4)"
}

# Does the screen area of width $3 and height $4 at ($1,$2) hold a pixel of
# the colour $5 (#RRGGBB)?
area_has() {
    local pixels
    pixels=$(import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null)
    [[ $pixels == *"$5"* ]]
}

# Waits up to 5 s for an area to hold a colour; fails the run otherwise.
wait_for_area() {
    for _ in $(seq 50); do
        area_has "$1" "$2" "$3" "$4" "$5" && return
        sleep 0.1
    done
    die "no $5 in the area ${3}x$4+$1+$2 ($6)"
}

# The board's places: the top band, where the word's number (dark grey) shows
# while a round is in play and the replay prompt (dark grey) at the end; the
# message box, where "GRATULACJE" (green) shows after a won round.
top_band=(100 33 601 33)
message_box=(452 307 226 22)

# Starts a round: space held until the word's number shows in the top band.
start_round() {
    xdotool keydown space
    wait_for_area "${top_band[@]}" '#777777' "no round started"
    xdotool keyup space
}

# Wins a round of "kanapka": space held until the round is in play (the game
# polls it), then its hidden letters typed.
win_round() {
    start_round
    xdotool type --delay 60 'anpk'
    wait_for_area "${message_box[@]}" '#02C833' "the round was not won"
}

# Wins ten rounds in a row and waits for the replay prompt, which follows the
# tenth "GRATULACJE" after two seconds.
reach_replay_prompt() {
    for _ in $(seq 10); do win_round; done
    sleep 1.5
    wait_for_area "${top_band[@]}" '#777777' "no replay prompt"
}

# Leaves the intro with a key: the board's dark green border shows (at
# (100,10), clear of the on-screen alphabet's tiles).
leave_intro() {
    press Return
    wait_for_pixel 100 10 '#005500' "the board did not show"
}

main() {
    [ -x "$binary" ] || die "no game binary at $binary (build it first)"
    work=$(mktemp -d "${TMPDIR:-/tmp}/odgadnij-bench-XXXXXX")
    start_xvfb
    prepare_folder
    start_game
    sleep "$settle_seconds"
    report intro
    leave_intro
    sleep "$settle_seconds"
    report idle
    start_round
    report round
    stop_game
    # Plain letters: xdotool types a Polish one by mapping it onto a spare
    # key for the moment, and that went unseen now and then in a later round.
    use_one_word 'kanapka'
    start_game
    sleep "$settle_seconds"
    leave_intro
    reach_replay_prompt
    sleep "$settle_seconds"
    report prompt
    stop_game
    cp "$repo/data/wyrazy.txt" "$work/game/"
    game_args=(--touch)
    start_game
    sleep "$settle_seconds"
    report touch_intro
    leave_intro
    sleep "$settle_seconds"
    report touch_idle
}

# Run when started, not when another benchmark borrows these functions.
if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    main "$@"
fi
