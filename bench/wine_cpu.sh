#!/usr/bin/env bash
# What the Windows edition costs under Wine: the CPU share of the idle board
# and of a round (at the usual 30 s a word), the main thread's and Wine's
# Direct3D command thread's parts of it, the presents a second in a round
# and the CPU time of one, and the time from Escape in a round to the end
# of the process.  Each figure for the ways Wine is set up to draw
# DirectDraw: "nocsmt" (Direct3D on OpenGL in the calling thread: how the
# Wine tests run the game, see tests/wine/make_prefixes.sh), "csmt" (Wine's
# default, with its command thread) and, when asked for, "gdi" (surfaces in
# memory, shown through GDI); at the default scale on a 1024x768 screen and
# at --scale auto on 1366x768.  Runs the Windows build of `make
# windows-tests` on a private Xvfb, in Wine prefixes of its own; builds
# nothing.
#
#   bench/wine_cpu.sh [BUILD]     (default: build; the game in BUILD/windows)
#
# Prints lines such as
#   wine_nocsmt_round_cpu_percent=2.1 main=1.6 wined3d_cs=0.0 load=0.52
#   wine_nocsmt_presents_per_second=8.0 present_cpu_ms=2.1
#   wine_nocsmt_escape_to_exit_seconds=4.0 wm_wait_seconds=2.0 status=0
# The CPU share is user plus system time over MEASURE_SECONDS (default 10)
# of wall time.  A present's CPU time is the round's CPU time less the idle
# board's, over the presents of the round (counted in a run of its own with
# Wine's DirectDraw trace, which costs time itself).  wm_wait_seconds is the
# part of the exit that Wine spends waiting for a window manager to confirm
# that the window was mapped: the private Xvfb has none, so Wine gives up
# after its 2 s; on a desktop the manager answers at once.  WINE_WM names a
# window manager to run on the Xvfb (e.g. WINE_WM=openbox), as on a
# desktop; without it there is none.  WINE_SETUPS (default "nocsmt csmt")
# chooses the set-ups.  Without Wine or the Windows
# build it says so and measures nothing.
set -euo pipefail
export LC_ALL=C.UTF-8

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$repo/build}")
measure_seconds=${MEASURE_SECONDS:-10}
setups=${WINE_SETUPS:-nocsmt csmt}
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
stage=$(ls -d "$build"/windows/game/stage/odgadnij-* 2>/dev/null | head -n1 || true)

if [ ! -x "$wine64" ] || [ -z "$stage" ] || [ ! -f "$stage/odgadnij.exe" ]; then
    echo "wine_cpu: skipped (needs wine64 and the Windows build: make windows-tests)"
    exit 0
fi

work=""
xvfb_pid=""
wm_pid=""
game_pid=""
wm=${WINE_WM:-}

cleanup() {
    if [ -n "$game_pid" ]; then kill -KILL -- "-$game_pid" 2>/dev/null || true; fi
    if [ -n "$work" ]; then
        for p in "$work"/prefixes/1/en "$work"/csmt "$work"/gdi; do
            [ -d "$p" ] && WINEPREFIX="$p" "$wineserver" -k 2>/dev/null || true
        done
    fi
    if [ -n "$wm_pid" ]; then kill -TERM -- "-$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill -TERM -- "-$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    if [ -n "$work" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

die() {
    echo "wine_cpu: $*" >&2
    exit 1
}

work=$(mktemp -d /tmp/odgadnij-wine-cpu.XXXXXX)

# The tests' prefix, and copies of it for the other set-ups.
bash "$repo/tests/wine/make_prefixes.sh" "$work/prefixes" "$wine64" "$wineserver" 1 >/dev/null
prefix_of() { if [ "$1" = nocsmt ]; then echo "$work/prefixes/1/en"; else echo "$work/$1"; fi; }
d3d='HKCU\Software\Wine\Direct3D'
for setup in $setups; do
    [ "$setup" = nocsmt ] && continue
    cp -a "$work/prefixes/1/en" "$work/$setup"
    case $setup in
        csmt) WINEPREFIX="$work/$setup" WINEDEBUG=-all "$wine64" reg delete "$d3d" /v csmt /f ;;
        gdi) WINEPREFIX="$work/$setup" WINEDEBUG=-all "$wine64" reg add "$d3d" /v renderer \
            /t REG_SZ /d gdi /f ;;
        *) die "no set-up $setup (nocsmt, csmt or gdi)" ;;
    esac >/dev/null 2>&1
    WINEPREFIX="$work/$setup" "$wineserver" -w
done

start_xvfb() {
    rm -f "$work/display"
    setsid Xvfb -displayfd 3 -screen 0 "$1" -noreset -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if grep -q . "$work/display" 2>/dev/null && [ "$(tail -c1 "$work/display")" = "" ]; then
            DISPLAY=":$(head -n1 "$work/display")"
            export DISPLAY
            [ -z "$wm" ] || start_wm
            return
        fi
        sleep 0.1
    done
    die "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# The window manager on the new server, once it has taken the screen (it
# names itself on the root window, as EWMH asks).
start_wm() {
    setsid "$wm" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
    die "$wm did not start: $(cat "$work/wm.log")"
}

stop_xvfb() {
    if [ -n "$wm_pid" ]; then kill -TERM -- "-$wm_pid" 2>/dev/null || true; fi
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=""
    kill -TERM -- "-$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# Starts the game under Wine (set-up $1, Wine's debug channels $2, then
# the game's options) and waits for its window; sets win_x and win_y, the
# client area's place on the screen.
start_game() {
    local setup=$1 channels=$2
    shift 2
    rm -rf "$work/game"
    mkdir -p "$work/game"
    cp "$stage"/odgadnij.exe "$stage"/wyrazy.txt "$stage"/elementy.dat "$work/game/"
    (cd "$work/game" && WINEPREFIX=$(prefix_of "$setup") WINEDEBUG=$channels \
        WINELOADER=$wine64 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        LANG=C.UTF-8 exec setsid "$wine64" odgadnij.exe "$@" \
        >"$work/game.out" 2>"$work/game.err") &
    game_pid=$!
    local w
    w=$(timeout 60 xdotool search --sync --onlyvisible --class odgadnij.exe | head -n1) ||
        die "no game window: $(tail -n5 "$work/game.err")"
    # The library makes its window small and then sizes it for the mode.
    sleep 4
    # The place on the screen, also inside a window manager's frame.
    local info
    info=$(xwininfo -id "$w")
    win_x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    xdotool windowfocus --sync "$w"
}

# The game's user plus system time in clock ticks, of the whole process or
# of its threads named $1.
cpu_ticks() {
    local name=${1:-} total=0 t
    [ -r "/proc/$game_pid/stat" ] || die "the game has ended: $(tail -n5 "$work/game.err")"
    if [ -z "$name" ]; then
        sed 's/^.*) //' "/proc/$game_pid/stat" | awk '{ print $12 + $13 }'
        return
    fi
    for t in /proc/"$game_pid"/task/*; do
        [ "$(cat "$t/comm" 2>/dev/null)" = "$name" ] || continue
        total=$((total + $(sed 's/^.*) //' "$t/stat" | awk '{ print $12 + $13 }')))
    done
    echo "$total"
}

# The main thread's ticks (the thread whose id is the process's).
main_ticks() { sed 's/^.*) //' "/proc/$game_pid/task/$game_pid/stat" | awk '{ print $12 + $13 }'; }

now() { date +%s.%N; }
load() { cut -d' ' -f1 /proc/loadavg; }
percent() {
    awk -v d="$1" -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / hz / s }'
}

# Measures the game over measure_seconds; sets share, main_share, cs_share
# (percent of a core) and measured (seconds).
measure() {
    local p0 m0 c0 p1 m1 c1 t0 t1
    p0=$(cpu_ticks) m0=$(main_ticks) c0=$(cpu_ticks wined3d_cs) t0=$(now)
    sleep "$measure_seconds"
    p1=$(cpu_ticks) m1=$(main_ticks) c1=$(cpu_ticks wined3d_cs) t1=$(now)
    measured=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
    share=$(percent $((p1 - p0)) "$measured")
    main_share=$(percent $((m1 - m0)) "$measured")
    cs_share=$(percent $((c1 - c0)) "$measured")
}

pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}'
}

# Waits up to 60 s (Wine's first frames on a loaded machine) for a pixel of
# the window to take a colour.
wait_for_pixel() {
    for _ in $(seq 600); do
        [ "$(pixel_at $((win_x + $1)) $((win_y + $2)))" = "$3" ] && return
        sleep 0.1
    done
    die "pixel ($1,$2) never became $3 ($4)"
}

# The board after the intro, then a round: space held until the word's
# number shows in the top band (dark grey at its left).
reach_round() {
    xdotool key Return
    wait_for_pixel 100 10 '#005500' "the board did not show"
}
start_round() {
    xdotool keydown space
    local found="" band
    for _ in $(seq 300); do
        band=$(import -window root -crop "601x33+$((win_x + 100))+$((win_y + 33))" -depth 8 \
            txt:- 2>/dev/null)
        if [[ $band == *'#777777'* ]]; then
            found=1
            break
        fi
        sleep 0.1
    done
    xdotool keyup space
    [ -n "$found" ] || { import -window root "${TMPDIR:-/tmp}/wine_cpu-no-round.png"; die "no round started (screen in ${TMPDIR:-/tmp}/wine_cpu-no-round.png)"; }
}

# Escape in a round, and the seconds until the process has ended (at most
# 60: a game that takes longer prints "60+"); sets exit_seconds, status.
escape_and_time_exit() {
    local t0 t1
    t0=$(now)
    xdotool key Escape
    for _ in $(seq 1200); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    t1=$(now)
    if kill -0 "$game_pid" 2>/dev/null; then
        exit_seconds="60+" status="none"
        kill -KILL -- "-$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    else
        exit_seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
        status=0
        wait "$game_pid" || status=$?
    fi
    game_pid=""
}

for setup in $setups; do
    for setting in "default 1024x768x24" "auto 1366x768x24"; do
        read -r scale screen <<<"$setting"
        name=wine_$setup
        args=()
        if [ "$scale" = auto ]; then
            name=${name}_scale_auto
            args=(--scale auto)
        fi
        start_xvfb "$screen"
        # Wine's complaint about a window manager that never answers.
        start_game "$setup" "-all,fixme+event" "${args[@]}"
        reach_round
        measure
        idle_share=$share
        echo "${name}_idle_board_cpu_percent=$share main=$main_share wined3d_cs=$cs_share load=$(load)"
        start_round
        sleep 1
        measure
        round_share=$share
        echo "${name}_round_cpu_percent=$share main=$main_share wined3d_cs=$cs_share load=$(load)"
        escape_and_time_exit
        wm_wait=0.0
        grep -q 'wait_for_withdrawn_state.*wait timed out' "$work/game.err" && wm_wait=2.0
        echo "${name}_escape_to_exit_seconds=$exit_seconds wm_wait_seconds=$wm_wait status=$status"
        WINEPREFIX=$(prefix_of "$setup") "$wineserver" -k 2>/dev/null || true
        WINEPREFIX=$(prefix_of "$setup") "$wineserver" -w
        stop_xvfb

        # The presents of a round: each one locks the window's primary
        # surface once (its trace line names the window's rectangle).
        [ "$scale" = default ] || continue
        start_xvfb "$screen"
        start_game "$setup" "-all,trace+ddraw"
        reach_round
        start_round
        sleep 1
        before=$(grep -c 'ddraw_surface_update_frontbuffer.*read 0,' "$work/game.err" || true)
        t0=$(now)
        sleep "$measure_seconds"
        after=$(grep -c 'ddraw_surface_update_frontbuffer.*read 0,' "$work/game.err" || true)
        t1=$(now)
        kill -KILL -- "-$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=""
        WINEPREFIX=$(prefix_of "$setup") "$wineserver" -k 2>/dev/null || true
        WINEPREFIX=$(prefix_of "$setup") "$wineserver" -w
        stop_xvfb
        awk -v n="$name" -v c=$((after - before)) -v a="$t0" -v b="$t1" \
            -v r="$round_share" -v i="$idle_share" 'BEGIN {
                rate = c / (b - a)
                cost = rate > 0 ? (r - i) * 10 / rate : 0
                printf "%s_presents_per_second=%.1f present_cpu_ms=%.2f\n", n, rate, cost
            }'
    done
done
