#!/usr/bin/env bash
# Makes fresh Wine prefixes for the Windows edition's tests, in DIR: SETS sets
# (default 1) of two, DIR/1, DIR/2, ..., for tests that run side by side,
# each set holding
#   en          made in the C.UTF-8 locale (an English Windows, code page 1252);
#   pl          made in pl_PL.UTF-8 (a Polish Windows, code page 1250);
# and DIR/locale, the pl_PL.UTF-8 locale itself, compiled from Debian's
# `locales` sources for LOCPATH: the machine's own locales stay as they are
# (Wine needs the locale to exist, or it falls back to C and mangles Polish
# letters).  The first set is made by Wine, the others are copies of it.
# Usage: tests/wine/make_prefixes.sh DIR WINE64 WINESERVER [SETS]
set -euo pipefail
dir=$1 wine64=$2 wineserver=$3 sets=${4:-1}

export WINEDEBUG=-all WINELOADER=$wine64
# No Mono or Gecko prompts, and no menu entries written to the host's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY

# The wineservers of an earlier run end first: the prefixes are made anew
# under them.  `wineserver -k` fails when none runs; `-w` then returns at
# once, and otherwise when the server has ended (about a second after its
# programs are killed; the limit is for a loaded machine).  One that does
# not end stops the set-up here, rather than leave the tests a prefix
# whose old server still holds it.
for p in "$dir"/*/en "$dir"/*/pl; do
    [ -d "$p" ] || continue
    WINEPREFIX="$p" "$wineserver" -k 2>/dev/null || true
    if ! WINEPREFIX="$p" timeout 30 "$wineserver" -w; then
        echo "make_prefixes.sh: the wineserver of $p did not stop within 30 s" >&2
        exit 1
    fi
done
# The sets' lock files (wine.cpp) stay: a test may hold one already.
rm -rf "$dir"/[0-9]* "$dir/locale"
mkdir -p "$dir/locale" "$dir/1"
localedef -i pl_PL -f UTF-8 "$dir/locale/pl_PL.UTF-8"

# Wine's relay trace (WINEDEBUG=+relay, asked for by a test alone) lists only
# the game's calls for the system timer's period.
relay_include='winmm.timeBeginPeriod;winmm.timeEndPeriod'

make_prefix() {
    local name=$1
    shift
    env "$@" WINEPREFIX="$dir/$name" "$wine64" wineboot -i > "$dir/$name.log" 2>&1
    env "$@" WINEPREFIX="$dir/$name" "$wine64" reg add 'HKCU\Software\Wine\Debug' \
        /v RelayInclude /t REG_SZ /d "$relay_include" /f >> "$dir/$name.log" 2>&1
    # Direct3D (and DirectDraw on it) run in the thread that calls them, as
    # on Windows.  Wine's default hands every call to a command thread of
    # its own (CSMT), and a lock of a surface then spins until that thread
    # has drained its queue: on a loaded 2-core machine the game's thread
    # and that one took turns on one core, each lock waited a time slice,
    # and a farewell's 400 frames took longer than the tests wait for.
    # (Wine's other renderer, "gdi", draws into a copy of the window that
    # only the window's own thread puts on the screen, when it next wakes:
    # the game's pictures then showed late, which no Windows does.)
    env "$@" WINEPREFIX="$dir/$name" "$wine64" reg add 'HKCU\Software\Wine\Direct3D' \
        /v csmt /t REG_DWORD /d 0 /f >> "$dir/$name.log" 2>&1
    WINEPREFIX="$dir/$name" "$wineserver" -w
    test -f "$dir/$name/system.reg"
    grep -q "\"RelayInclude\"=\"$relay_include\"" "$dir/$name/user.reg"
    grep -q '"csmt"=dword:00000000' "$dir/$name/user.reg"
    # The user's Desktop, Documents, ... are links to the Linux home folder:
    # made folders of the prefix, so that nothing a test installs lands there.
    local link
    for link in "$dir/$name/drive_c/users/"*/*; do
        if [ -L "$link" ]; then
            rm "$link"
            mkdir "$link"
        fi
    done
}
make_prefix 1/en LC_ALL=C.UTF-8 LANG=C.UTF-8
make_prefix 1/pl LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 LOCPATH="$dir/locale"
grep -q '"ACP"="1250"' "$dir/1/pl/system.reg"
grep -q '"ACP"="1252"' "$dir/1/en/system.reg"
for ((n = 2; n <= sets; n++)); do
    cp -a "$dir/1" "$dir/$n"
done
echo "Wine prefixes ready in $dir: $sets set(s)"
