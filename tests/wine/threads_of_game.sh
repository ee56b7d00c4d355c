#!/usr/bin/env bash
# Prints where each thread of a running odgadnij.exe is, for a test whose
# game did not end: winedbg's backtraces of the game's threads, each frame
# in the game named by the symbols of the unstripped exe.
# Usage (in the prefix's environment): threads_of_game.sh WINE64 EXE
set -uo pipefail
wine64=$1 exe=$2

pid=$("$wine64" winedbg --command "info process" 2> /dev/null |
    awk "/'odgadnij.exe'/ { print \$1; exit }")
if [ -z "$pid" ]; then
    echo "no odgadnij.exe among Wine's processes"
    exit 0
fi
commands=$(mktemp) symbols=$(mktemp)
trap 'rm -f "$commands" "$symbols"' EXIT
printf 'bt all\ndetach\n' > "$commands"
x86_64-w64-mingw32-nm -n "$exe" 2> /dev/null | awk 'NF == 3 && $2 ~ /[tT]/' > "$symbols"
base=$(x86_64-w64-mingw32-objdump -p "$exe" 2> /dev/null | awk '/^ImageBase/ { print $2 }')

# winedbg's "bt all" covers every process of the prefix: keep the game's,
# and write each thread on one line, innermost frame first, so that a
# test log cut short still shows every thread.
"$wine64" winedbg --file "$commands" "0x$pid" < /dev/null 2>&1 |
    awk '/^Backtracing for thread/ { game = /odgadnij\.exe/ } game' | {
    frames=
    while IFS= read -r line; do
        if [[ $line =~ ^Backtracing\ for\ thread\ ([0-9a-f]+) ]]; then
            [ -n "$frames" ] && printf '%s\n' "${frames% <}"
            frames="thread ${BASH_REMATCH[1]}:"
        elif [[ $line =~ in\ odgadnij\ \(\+0x([0-9a-f]+)\) && -n $base ]]; then
            at=$(printf '%016x' $((0x$base + 0x${BASH_REMATCH[1]})))
            # ("" compares as text: "...14005e012" would pass for a number)
            name=$(awk -v at="$at" '($1 "") <= (at "") { name = $3 } ($1 "") > (at "") { exit } END { print name }' "$symbols")
            frames="$frames ${name:-odgadnij+0x${BASH_REMATCH[1]}} <"
        elif [[ $line =~ ^=?\>?\ *[0-9]+\ 0x[0-9a-f]+\ ([A-Za-z_][A-Za-z0-9_]*)\+0x ]]; then
            frames="$frames ${BASH_REMATCH[1]} <"
        elif [[ $line =~ ^=?\>?\ *[0-9]+\ 0x[0-9a-f]+\ in\ ([A-Za-z0-9_.]+)\ \(\+0x([0-9a-f]+)\) ]]; then
            frames="$frames ${BASH_REMATCH[1]}+0x${BASH_REMATCH[2]} <"
        fi
    done
    [ -n "$frames" ] && printf '%s\n' "${frames% <}"
} | x86_64-w64-mingw32-c++filt
