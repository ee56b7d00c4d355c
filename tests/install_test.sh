#!/usr/bin/env bash
# Installs the game from a build folder into a temporary prefix and checks
# what a player's system gets: every file in its place with the right
# permissions, a valid menu entry, a man page that renders cleanly, and a
# launcher that starts the game in the folder of its installed files, also
# once the whole installation has been moved elsewhere.  Then packs the .deb
# and checks its paths, what lintian says of it, and its launcher.
#
#   tests/install_test.sh BUILD_DIR [CMAKE [CPACK]]
set -uo pipefail

build=$(cd "${1:?usage: install_test.sh BUILD_DIR [CMAKE [CPACK]]}" && pwd)
cmake=${2:-cmake}
cpack=${3:-cpack}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

tmp=$(mktemp -d /tmp/odgadnij-install.XXXXXX)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $what" >&2
    fi
}
contains() { grep -qF -- "$2" "$1"; }
mode_is() { [ "$(stat -c %a "$2")" = "$1" ]; }
empty() { [ ! -s "$1" ]; }
# A tool that some checks need is missing: on CI (CI=true), which installs
# it (tools/install-deps.sh test), that is a failure; elsewhere those checks
# are left out with a note.
missing_tool() {  # missing_tool TOOL PACKAGE WHAT_IS_LEFT_OUT
    if [ "${CI:-}" = true ]; then
        check "$1 is installed (package $2, tools/install-deps.sh test)" false
    else
        echo "note: $1 is missing ($2); $3"
    fi
}

# --- The installed files ---------------------------------------------------
# A group-writable umask, as many users have: nothing installed may be
# writable by the group, and all of it must be readable by everyone.
prefix="$tmp/usr"
if ! (umask 002 && "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1); then
    cat "$tmp/install.log" >&2
    echo "FAILED: cmake --install into $prefix" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

expected="bin/odgadnij
libexec/odgadnij/odgadnij
share/applications/odgadnij.desktop
share/doc/odgadnij/changelog.gz
share/doc/odgadnij/copyright
share/icons/hicolor/128x128/apps/odgadnij.png
share/man/man6/odgadnij.6.gz
share/man/pl/man6/odgadnij.6.gz
share/odgadnij/elementy.dat
share/odgadnij/glos.dat
share/odgadnij/wyrazy-tematy.tsv
share/odgadnij/wyrazy-uwagi.tsv
share/odgadnij/wyrazy.txt"
[ -f "$source_dir/README.md" ] && expected+=$'\n'"share/doc/odgadnij/README.md"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
check "installed files are exactly the expected ones:
$(diff <(echo "$expected") <(echo "$installed"))" [ "$installed" = "$expected" ]

for f in bin/odgadnij libexec/odgadnij/odgadnij; do
    check "$f is mode 755" mode_is 755 "$prefix/$f"
done
while read -r f; do
    case $f in bin/* | libexec/*) ;; *) check "$f is mode 644" mode_is 644 "$prefix/$f" ;; esac
done <<<"$expected"
bad_dirs=$(find "$prefix" -type d ! -perm 755)
check "every installed folder is mode 755: $bad_dirs" [ -z "$bad_dirs" ]

check "the word list is the one of data/" cmp -s "$source_dir/data/wyrazy.txt" "$prefix/share/odgadnij/wyrazy.txt"
check "the themes are the ones of data/" cmp -s "$source_dir/data/wyrazy-tematy.tsv" "$prefix/share/odgadnij/wyrazy-tematy.tsv"
check "the spelling notes are the ones of data/" cmp -s "$source_dir/data/wyrazy-uwagi.tsv" "$prefix/share/odgadnij/wyrazy-uwagi.tsv"
check "the asset pack is the one of data/" cmp -s "$source_dir/data/elementy.dat" "$prefix/share/odgadnij/elementy.dat"
check "the voice is the build's" cmp -s "$build/assets/glos.dat" "$prefix/share/odgadnij/glos.dat"
check "the voice is within 8 MB" [ "$(stat -c %s "$prefix/share/odgadnij/glos.dat")" -le 8388608 ]
check "the launcher is a valid shell script" sh -n "$prefix/bin/odgadnij"
check "the game is an ELF program" [ "$(head -c 4 "$prefix/libexec/odgadnij/odgadnij" | od -An -c | tr -d ' ')" = '177ELF' ]

# A PNG starts with its signature, then the IHDR chunk with width and height.
icon="$prefix/share/icons/hicolor/128x128/apps/odgadnij.png"
check "the icon is a 128x128 PNG" \
    [ "$(od -An -tx1 -N24 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a0000000d494844520000008000000080" ]
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
check "the changelog's latest entry is of version $version" \
    [ "$(zcat "$prefix/share/doc/odgadnij/changelog.gz" | head -n 1 | cut -d' ' -f1-2)" = "odgadnij ($version)" ]
check "the copyright file carries the font notice" contains "$prefix/share/doc/odgadnij/copyright" "Bitstream Vera"

# --- The menu entry ----------------------------------------------------------
desktop="$prefix/share/applications/odgadnij.desktop"
for line in "Type=Application" "Name=Odgadnij" "Name[pl]=Odgadnij" "Exec=odgadnij" "Icon=odgadnij" \
    "Terminal=false" "StartupWMClass=odgadnij" "Categories=Game;KidsGame;" "Actions=whiteboard;" \
    "[Desktop Action whiteboard]" "Name[pl]=Tablica interaktywna" \
    "Exec=odgadnij --scale auto --touch --theme ask"; do
    check "the menu entry has the line $line" grep -qxF -- "$line" "$desktop"
done
check "the menu entry has a comment in English and in Polish" \
    [ "$(grep -c '^Comment\(\[pl\]\)\?=.' "$desktop")" = 2 ]
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate accepts the menu entry: $(desktop-file-validate "$desktop" 2>&1)" \
        [ -z "$(desktop-file-validate "$desktop" 2>&1)" ]
else
    missing_tool desktop-file-validate desktop-file-utils "the menu entry is checked by its lines only"
fi

# --- The man page ------------------------------------------------------------
man_page="$prefix/share/man/man6/odgadnij.6.gz"
if command -v groff >/dev/null; then
    zcat "$man_page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww >"$tmp/man.txt" 2>"$tmp/man.err"
    check "the man page renders without warnings: $(cat "$tmp/man.err")" empty "$tmp/man.err"
    # Folded lines and hyphenation are undone before looking for phrases.
    sed -e 's/\x1b\[[0-9;]*m//g' -e 's/.\x08//g' "$tmp/man.txt" | tr -s ' \n' ' ' >"$tmp/man.flat"
    for phrase in "NAME odgadnij" "odgadnij $version" "SYNOPSIS" "EXIT STATUS" "wyrazy.txt" "elementy.dat" "--every-word" \
        "$prefix/share/odgadnij"; do
        check "the man page tells of \"$phrase\"" contains "$tmp/man.flat" "$phrase"
    done
    # The Polish page, in UTF-8 as man reads it (through preconv).
    zcat "$prefix/share/man/pl/man6/odgadnij.6.gz" |
        LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww >"$tmp/man-pl.txt" 2>"$tmp/man-pl.err"
    check "the Polish man page renders without warnings: $(cat "$tmp/man-pl.err")" empty "$tmp/man-pl.err"
    sed -e 's/\x1b\[[0-9;]*m//g' -e 's/.\x08//g' "$tmp/man-pl.txt" | tr -s ' \n' ' ' >"$tmp/man-pl.flat"
    for phrase in "NAZWA odgadnij" "odgadnij $version" "SKŁADNIA" "KOD WYJŚCIA" "DLA NAUCZYCIELA" \
        "Windows-1250" "$prefix/share/odgadnij"; do
        check "the Polish man page tells of \"$phrase\"" contains "$tmp/man-pl.flat" "$phrase"
    done
else
    missing_tool groff groff-base "the man page is not rendered"
fi

# --- The launcher's choice of folder -------------------------------------------
# A copy of the installation in another place, with a space in its path,
# whose game only reports the folder it was started in and its arguments.
# fake_game ROOT: the game installed under ROOT made such a reporter.
fake_game() {
    cat >"$1/libexec/odgadnij/odgadnij" <<'EOF'
#!/bin/sh
printf '%s\n' "$(pwd -P)" "$#" "$@"
EOF
}
moved="$tmp/moved prefix"
cp -a "$prefix" "$moved"
data_dir=$(cd "$moved/share/odgadnij" && pwd -P)
fake_game "$moved"
launcher="$moved/bin/odgadnij"

# run_in FOLDER LAUNCHER ARGS...: the launcher's output and errors in $tmp/out, $tmp/err
run_in() {
    local folder=$1
    shift
    (cd "$folder" && "$@") >"$tmp/out" 2>"$tmp/err"
}
started_in() { [ "$(sed -n 1p "$tmp/out")" = "$1" ]; }
# The arguments the game got, one a line after their count, are these.
arguments_are() { [ "$(sed -n '3,$p' "$tmp/out")" = "$(printf '%s\n' "$@")" ]; }

mkdir -p "$tmp/empty" "$tmp/own files" "$tmp/lists" "$tmp/elsewhere"
touch "$tmp/own files/wyrazy.txt" "$tmp/own files/elementy.dat"
own=$(cd "$tmp/own files" && pwd -P)
lists=$(cd "$tmp/lists" && pwd -P)

for folder in "$tmp/empty" "$tmp/own files"; do
    run_in "$folder" "$launcher"
    check "from ${folder#"$tmp/"} the game starts in the data folder" started_in "$data_dir"
    check "and the launcher says nothing: $(cat "$tmp/err")" empty "$tmp/err"
    check "and asks for the player's own word list, when there is one" \
        [ "$(sed -n '2,7p' "$tmp/out" | tr '\n' '|')" = "5|--every-word|--scale|auto|--user-words|--remember|" ]
done

# The files the player names stay the player's when the game runs elsewhere.
empty=$(cd "$tmp/empty" && pwd)
run_in "$tmp/empty" "$launcher" --words moje.txt -w /abs.txt -wkrótka.txt --check=lista.txt \
    --check "../a b.txt" --words= --time 5 -- --words tu.txt
check "relative word lists are taken from the player's folder: $(sed -n '8,$p' "$tmp/out" | tr '\n' '|')" \
    [ "$(sed -n '8,$p' "$tmp/out" | tr '\n' '|')" = "--words|$empty/moje.txt|-w|/abs.txt|-w$empty/krótka.txt|--check=$empty/lista.txt|--check|$empty/../a b.txt|--words=|--time|5|--|--words|tu.txt|" ]

# The word list's name, relative to the player's folder, reaches the game as
# an absolute name in every form the game reads; other arguments pass as
# they are, after the fitting scale.
while IFS='|' read -r given expected; do
    # shellcheck disable=SC2086 # the cases are words without spaces
    run_in "$lists" "$launcher" $given
    # shellcheck disable=SC2086
    check "the launcher hands on \"$given\" as \"$expected\": $(sed -n '3,$p' "$tmp/out" | tr '\n' ' ')" \
        arguments_are --every-word --scale auto --user-words --remember $expected
done <<EOF
--words moje.txt --time 60|--words $lists/moje.txt --time 60
--words=moje.txt|--words=$lists/moje.txt
-w moje.txt|-w $lists/moje.txt
-wmoje.txt|-w$lists/moje.txt
-w ../lista.txt|-w $lists/../lista.txt
--words /tmp/lista.txt|--words /tmp/lista.txt
--mute --words|--mute --words
--scale 2 -- -w moje.txt|--scale 2 -- -w moje.txt
EOF
run_in "$tmp/own files" "$launcher" "a b" --words "moja lista.txt" --words=
check "arguments with spaces stay whole, and an empty name stays empty" \
    arguments_are --every-word --scale auto --user-words --remember "a b" --words "$own/moja lista.txt" --words=

ln -s "$launcher" "$tmp/elsewhere/odgadnij"
run_in "$tmp/empty" "$tmp/elsewhere/odgadnij"
check "through a symbolic link the launcher still finds the data folder" started_in "$data_dir"

run_in "$tmp/own files" env PATH="$moved/bin:$PATH" odgadnij -w wyrazy.txt
check "found on PATH, as the menu entry runs it, the launcher finds the data folder" started_in "$data_dir"
check "and the list named from the player's folder" arguments_are --every-word --scale auto --user-words --remember -w "$own/wyrazy.txt"

mv "$moved/share/odgadnij" "$moved/share/gone"
run_in "$tmp/own files" "$launcher"
status=$?
check "without its data folder the launcher fails" [ $status -eq 1 ]
check "and does not start the game, even from a folder with both files" empty "$tmp/out"
check "and says which folder is missing: $(cat "$tmp/err")" \
    contains "$tmp/err" "nie ma folderu z plikami gry: $moved/bin/../share/odgadnij"

# --- The Debian package ----------------------------------------------------------
# Packed as `make package` packs it.  Debian keeps games in /usr/games and
# their data in /usr/share/games.
if (cd "$tmp" && umask 022 && "$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1); then
    deb=$(ls "$tmp"/deb/odgadnij_*.deb)
    deb_paths=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | LC_ALL=C sort)
    expected_deb="/usr/games/odgadnij
/usr/libexec/odgadnij/odgadnij
/usr/share/applications/odgadnij.desktop
/usr/share/doc/odgadnij/changelog.gz
/usr/share/doc/odgadnij/copyright
/usr/share/games/odgadnij/elementy.dat
/usr/share/games/odgadnij/glos.dat
/usr/share/games/odgadnij/wyrazy-tematy.tsv
/usr/share/games/odgadnij/wyrazy-uwagi.tsv
/usr/share/games/odgadnij/wyrazy.txt
/usr/share/icons/hicolor/128x128/apps/odgadnij.png
/usr/share/man/man6/odgadnij.6.gz
/usr/share/man/pl/man6/odgadnij.6.gz"
    [ -f "$source_dir/README.md" ] && expected_deb+=$'\n'"/usr/share/doc/odgadnij/README.md"
    expected_deb=$(LC_ALL=C sort <<<"$expected_deb")
    check "the package holds exactly the expected files:
$(diff <(echo "$expected_deb") <(echo "$deb_paths"))" [ "$deb_paths" = "$expected_deb" ]

    dpkg-deb -x "$deb" "$tmp/deb root"
    deb_data=$(cd "$tmp/deb root/usr/share/games/odgadnij" && pwd -P)
    check "the package's voice is the build's" cmp -s "$build/assets/glos.dat" "$deb_data/glos.dat"
    zcat "$tmp/deb root/usr/share/man/man6/odgadnij.6.gz" >"$tmp/deb.6"
    check "the package's man page names /usr/share/games/odgadnij" contains "$tmp/deb.6" "/usr/share/games/odgadnij"
    zcat "$tmp/deb root/usr/share/man/pl/man6/odgadnij.6.gz" >"$tmp/deb-pl.6"
    check "and so does its Polish one" contains "$tmp/deb-pl.6" "/usr/share/games/odgadnij"
    fake_game "$tmp/deb root/usr"
    run_in "$tmp/empty" "$tmp/deb root/usr/games/odgadnij"
    check "the package's launcher starts the game in its data folder" started_in "$deb_data"

    if command -v lintian >/dev/null; then
        lintian --fail-on error,warning "$deb" >"$tmp/lintian.txt" 2>&1
        status=$?
        check "lintian finds no error and no warning in the package:
$(cat "$tmp/lintian.txt")" [ $status -eq 0 ]
    else
        missing_tool lintian lintian "the package is not checked by it"
    fi
else
    check "cpack packs the .deb: $(cat "$tmp/cpack.log")" false
fi

# --- The installed game, started by its launcher -------------------------------------
launcher="$prefix/bin/odgadnij"
run_in "$tmp/empty" env -u DISPLAY "$launcher"
status=$?
check "without a display the game ends with status 1" [ $status -eq 1 ]
check "and says that it has no display: $(cat "$tmp/err")" contains "$tmp/err" "DISPLAY"

# In a real window the installed game must find its files, give its window
# the class the menu entry names, keep a missing sound card's noise off
# stderr, and end on Escape.  It is started from a folder holding a word
# list and a pack of the same names, both unusable, which it must not take.
# `make test` installs the X tools (tools/install-deps.sh test): one missing
# is a failure, never a reason to leave the window unchecked.
missing_tools=""
for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || missing_tools="$missing_tools $tool"
done
check "the window checks have their X tools (tools/install-deps.sh test); missing:$missing_tools" \
    [ -z "$missing_tools" ]
if [ -z "$missing_tools" ]; then
    exec 3>"$tmp/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$tmp/display" ] && break
        sleep 0.1
    done
    check "Xvfb starts: $(cat "$tmp/xvfb.log")" [ -s "$tmp/display" ]
    DISPLAY=":$(head -n 1 "$tmp/display")"
    export DISPLAY
    # The game shows its failures with xmessage, which would wait for a click.
    mkdir "$tmp/fakebin"
    printf '#!/bin/sh\nexit 0\n' >"$tmp/fakebin/xmessage"
    chmod +x "$tmp/fakebin/xmessage"
    export PATH="$tmp/fakebin:$PATH"

    echo "kot dom" >"$tmp/own files/wyrazy.txt"
    # ALSA_CARD names a sound card that no machine has: as on a machine without one.
    (cd "$tmp/own files" && ALSA_CARD=9 exec "$launcher") >"$tmp/out" 2>"$tmp/err" &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --class odgadnij 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
        check "from a folder with files of its own the installed game opens its window" true
        class=$(xprop -id "$window" WM_CLASS)
        check "the window's class is odgadnij: $class" [ "$class" = 'WM_CLASS(STRING) = "odgadnij", "odgadnij"' ]
        # Escape held until the game has gone, as a hand holds it: the press
        # ends the intro, and the board, which looks at the keys every tenth
        # of a second, sees it still down and says goodbye.
        xdotool keydown Escape
        for _ in $(seq 100); do
            kill -0 "$game_pid" 2>/dev/null || break
            sleep 0.1
        done
        xdotool keyup Escape
    else
        check "from a folder with files of its own the installed game opens its window: $(cat "$tmp/err")" false
    fi
    kill -0 "$game_pid" 2>/dev/null && kill "$game_pid"
    wait "$game_pid"
    status=$?
    check "the installed game ends on Escape with status 0: $(cat "$tmp/err")" [ $status -eq 0 ]
    check "without a sound card nothing reaches stderr:
$(cat "$tmp/err")" empty "$tmp/err"

    # The player's own list, named from the current folder: the game must
    # read that list, and refuse it.
    run_in "$tmp/own files" timeout 30 "$launcher" --words wyrazy.txt
    status=$?
    check "with --words the game reads the player's list, ending with status 1" [ $status -eq 1 ]
    check "and says that the list has no playable word: $(cat "$tmp/err")" \
        contains "$tmp/err" "nie ma żadnego hasła"

    # The player's own list, in the per-user place, read by the launcher's
    # game: one without a playable word is set aside for the installed list,
    # and the game says so by the list's own name and plays on.
    mkdir -p "$tmp/xdg/odgadnij"
    echo "kot dom" >"$tmp/xdg/odgadnij/wyrazy.txt"
    (cd "$tmp/empty" && XDG_DATA_HOME="$tmp/xdg" exec "$launcher") >"$tmp/out" 2>"$tmp/err" &
    game_pid=$!
    set_aside="Na własnej liście słów $tmp/xdg/odgadnij/wyrazy.txt nie ma żadnego hasła do odgadnięcia. Kodowanie pliku: UTF-8. Gram słowami z dołączonej listy wyrazy.txt."
    for _ in $(seq 100); do
        grep -qF "$set_aside" "$tmp/err" && break
        sleep 0.1
    done
    check "the game names the per-user list it sets aside: $(cat "$tmp/err")" \
        contains "$tmp/err" "$set_aside"
    window=$(timeout 20 xdotool search --sync --onlyvisible --class odgadnij 2>/dev/null | head -n 1)
    check "and plays on in its window" [ -n "$window" ]
    kill -0 "$game_pid" 2>/dev/null && kill "$game_pid"
    wait "$game_pid"
    # A list of the player's own with themes: the themes take its words that
    # the shipped list files under them.
    echo "krowa kotek motyl zupka" >"$tmp/xdg/odgadnij/wyrazy.txt"
    run_in "$tmp/empty" env XDG_DATA_HOME="$tmp/xdg" timeout 30 "$launcher" --themes
    check "--themes counts the per-user list's words: $(cat "$tmp/out")" \
        grep -qE "^  zwierzęta +zwierzeta +3$" "$tmp/out"
    # The check of a list, from the player's folder, with the installed pack.
    printf 'kotek\nkot\n%s\n' "$(printf 'm%.0s' $(seq 20))" >"$tmp/empty/moje.txt"
    run_in "$tmp/empty" env -u DISPLAY timeout 30 "$launcher" --check moje.txt
    status=$?
    check "--check needs no display and finds a playable word: status $status" [ $status -eq 0 ]
    check "and names the list: $(cat "$tmp/out")" contains "$tmp/out" "Sprawdzam listę słów: $empty/moje.txt"
    check "and measures the words on the board" contains "$tmp/out" "mmmmmmmmmmmmmmmmmmmm - za szerokie"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
