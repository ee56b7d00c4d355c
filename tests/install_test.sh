#!/usr/bin/env bash
# Installs the game from a build folder into a temporary prefix and checks
# what a player's system gets: every file in its place with the right
# permissions, a valid menu entry, a man page that renders cleanly, and a
# launcher that starts the game in the right folder, also once the whole
# installation has been moved elsewhere.
#
#   tests/install_test.sh BUILD_DIR [CMAKE]
set -uo pipefail

build=$(cd "${1:?usage: install_test.sh BUILD_DIR [CMAKE]}" && pwd)
cmake=${2:-cmake}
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
share/odgadnij/elementy.dat
share/odgadnij/wyrazy-tematy.tsv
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
check "the asset pack is the one of data/" cmp -s "$source_dir/data/elementy.dat" "$prefix/share/odgadnij/elementy.dat"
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
    "Terminal=false" "Categories=Game;KidsGame;" "Actions=whiteboard;" "[Desktop Action whiteboard]" \
    "Name[pl]=Tablica interaktywna" "Exec=odgadnij --scale auto --touch --theme ask"; do
    check "the menu entry has the line $line" grep -qxF -- "$line" "$desktop"
done
check "the menu entry has a comment in English and in Polish" \
    [ "$(grep -c '^Comment\(\[pl\]\)\?=.' "$desktop")" = 2 ]
if command -v desktop-file-validate >/dev/null; then
    check "desktop-file-validate accepts the menu entry: $(desktop-file-validate "$desktop" 2>&1)" \
        [ -z "$(desktop-file-validate "$desktop" 2>&1)" ]
else
    echo "note: desktop-file-validate is missing (desktop-file-utils); the menu entry is checked by its lines only"
fi

# --- The man page ------------------------------------------------------------
man_page="$prefix/share/man/man6/odgadnij.6.gz"
if command -v groff >/dev/null; then
    zcat "$man_page" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww >"$tmp/man.txt" 2>"$tmp/man.err"
    check "the man page renders without warnings: $(cat "$tmp/man.err")" empty "$tmp/man.err"
    # Folded lines and hyphenation are undone before looking for phrases.
    sed -e 's/\x1b\[[0-9;]*m//g' -e 's/.\x08//g' "$tmp/man.txt" | tr -s ' \n' ' ' >"$tmp/man.flat"
    for phrase in "NAME odgadnij" "odgadnij $version" "SYNOPSIS" "EXIT STATUS" "wyrazy.txt" "elementy.dat" \
        "$prefix/share/odgadnij"; do
        check "the man page tells of \"$phrase\"" contains "$tmp/man.flat" "$phrase"
    done
else
    echo "note: groff is missing (groff-base); the man page is not rendered"
fi

# --- The launcher's choice of folder -------------------------------------------
# A copy of the installation in another place, with a space in its path,
# whose game only reports the folder it was started in and its arguments.
moved="$tmp/moved prefix"
cp -a "$prefix" "$moved"
data_dir=$(cd "$moved/share/odgadnij" && pwd -P)
cat >"$moved/libexec/odgadnij/odgadnij" <<'EOF'
#!/bin/sh
printf '%s\n' "$(pwd -P)" "$#" "$@"
EOF
launcher="$moved/bin/odgadnij"

# run_in FOLDER LAUNCHER ARGS...: the launcher's output and errors in $tmp/out, $tmp/err
run_in() {
    local folder=$1
    shift
    (cd "$folder" && "$@") >"$tmp/out" 2>"$tmp/err"
}
started_in() { [ "$(sed -n 1p "$tmp/out")" = "$1" ]; }

mkdir -p "$tmp/empty" "$tmp/own words" "$tmp/only list" "$tmp/only pack" "$tmp/elsewhere"
touch "$tmp/own words/wyrazy.txt" "$tmp/own words/elementy.dat" \
    "$tmp/only list/wyrazy.txt" "$tmp/only pack/elementy.dat"
own=$(cd "$tmp/own words" && pwd -P)

run_in "$tmp/empty" "$launcher"
check "from a folder without the files the game starts in the data folder" started_in "$data_dir"
check "and the launcher says nothing" empty "$tmp/err"
check "and asks for the player's own word list, when there is one" \
    [ "$(sed -n '2,5p' "$tmp/out" | tr '\n' '|')" = "3|--scale|auto|--user-words|" ]

# The files the player names stay the player's when the game runs elsewhere.
empty=$(cd "$tmp/empty" && pwd)
run_in "$tmp/empty" "$launcher" --words moje.txt -w /abs.txt -wkrótka.txt --check=lista.txt \
    --check "../a b.txt" --words= --time 5 -- --words tu.txt
check "relative word lists are taken from the player's folder: $(sed -n '6,$p' "$tmp/out" | tr '\n' '|')" \
    [ "$(sed -n '6,$p' "$tmp/out" | tr '\n' '|')" = "--words|$empty/moje.txt|-w|/abs.txt|-w$empty/krótka.txt|--check=$empty/lista.txt|--check|$empty/../a b.txt|--words=|--time|5|--|--words|tu.txt|" ]

run_in "$tmp/own words" "$launcher" "a b" c
check "from a folder with both files the game starts there" started_in "$own"
check "the launcher asks for the fitting scale and hands on its arguments" \
    [ "$(sed -n '2,6p' "$tmp/out" | tr '\n' '|')" = "4|--scale|auto|a b|c|" ]

for only in "only list:wyrazy.txt" "only pack:elementy.dat"; do
    run_in "$tmp/${only%%:*}" "$launcher"
    check "with ${only#*:} alone the game starts in the data folder" started_in "$data_dir"
    check "and the launcher names ${only#*:}: $(cat "$tmp/err")" contains "$tmp/err" "tylko ${only#*:},"
    check "and the data folder" contains "$tmp/err" "gram na plikach z $data_dir"
done

ln -s "$launcher" "$tmp/elsewhere/odgadnij"
run_in "$tmp/empty" "$tmp/elsewhere/odgadnij"
check "through a symbolic link the launcher still finds the data folder" started_in "$data_dir"

run_in "$tmp/own words" env PATH="$moved/bin:$PATH" odgadnij
check "found on PATH, as the menu entry runs it, the launcher starts the game here" started_in "$own"

mv "$moved/share/odgadnij" "$moved/share/gone"
run_in "$tmp/empty" "$launcher"
status=$?
check "without its data folder the launcher fails" [ $status -eq 1 ]
check "and does not start the game" empty "$tmp/out"
check "and says which folder is missing: $(cat "$tmp/err")" \
    contains "$tmp/err" "nie ma folderu z plikami gry: $moved/bin/../share/odgadnij"
run_in "$tmp/own words" "$launcher"
check "a folder with both files is played even so" started_in "$own"

# --- The installed game, started by its launcher -------------------------------------
launcher="$prefix/bin/odgadnij"
run_in "$tmp/empty" env -u DISPLAY "$launcher"
status=$?
check "without a display the game ends with status 1" [ $status -eq 1 ]
check "and says that it has no display: $(cat "$tmp/err")" contains "$tmp/err" "DISPLAY"

# In a real window the installed game must find its data and end on Escape.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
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

    (cd "$tmp/empty" && exec "$launcher") >"$tmp/out" 2>"$tmp/err" &
    game_pid=$!
    if timeout 20 xdotool search --sync --onlyvisible --class Allegro >/dev/null 2>&1; then
        check "from any folder the installed game opens its window" true
        # Held as long as a hand holds a key: the idle board looks at the
        # keys only every tenth of a second.  Once more if the first press
        # only ended the intro.
        for _ in $(seq 5); do
            kill -0 "$game_pid" 2>/dev/null || break
            xdotool keydown Escape
            sleep 0.3
            xdotool keyup Escape
            for _ in $(seq 30); do
                kill -0 "$game_pid" 2>/dev/null || break
                sleep 0.1
            done
        done
    else
        check "from any folder the installed game opens its window: $(cat "$tmp/err")" false
    fi
    kill -0 "$game_pid" 2>/dev/null && kill "$game_pid"
    wait "$game_pid"
    status=$?
    check "the installed game ends on Escape with status 0: $(cat "$tmp/err")" [ $status -eq 0 ]

    # A folder with an unplayable list of its own: the game must use it, and refuse it.
    cp "$prefix/share/odgadnij/elementy.dat" "$tmp/own words/"
    echo "kot dom" >"$tmp/own words/wyrazy.txt"
    run_in "$tmp/own words" timeout 30 "$launcher"
    status=$?
    check "with its own folder's word list the game reads that list, ending with status 1" [ $status -eq 1 ]
    check "and says that the list has no playable word: $(cat "$tmp/err")" \
        contains "$tmp/err" "nie ma żadnego hasła"

    # The player's own list, in the per-user place, played by the launcher
    # with the installed files: an unplayable one is refused by its own name.
    mkdir -p "$tmp/xdg/odgadnij"
    echo "kot dom" >"$tmp/xdg/odgadnij/wyrazy.txt"
    run_in "$tmp/empty" env XDG_DATA_HOME="$tmp/xdg" timeout 30 "$launcher"
    status=$?
    check "the per-user word list is the one played, ending with status 1" [ $status -eq 1 ]
    check "and the game names it: $(cat "$tmp/err")" \
        contains "$tmp/err" "W pliku $tmp/xdg/odgadnij/wyrazy.txt nie ma żadnego hasła"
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
else
    echo "note: Xvfb or xdotool is missing; the installed game is not started in a window"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
