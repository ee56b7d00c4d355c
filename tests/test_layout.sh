#!/usr/bin/env bash
# Keeps the source tree's layout honest: the window is the only code that
# touches the library's screen, the operating system's layer the only code
# with system headers, the word library a folder and a target of its own
# with no Allegro, the bottom layer (the platform and the plain facts beside
# it) free of the layers above, and no include cycle among the game's files,
# however long.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
fail() { echo "layout: $*" >&2; status=1; }
sources=(*.cpp *.h words/*.cpp words/*.h)

# The headers a file includes with quotes, by name.
local_includes() { { grep -oE '^\s*#\s*include\s*"[a-z_]+\.h"' "$1" || true; } | sed -E 's/.*"([a-z_]+)\.h"/\1/'; }
# Does the file include one of these headers only (a regex of names)?
includes_only() {
    local f=$1 allowed=$2 h
    for h in $(local_includes "$f"); do
        [[ $h =~ ^($allowed)$ ]] || { echo "$h"; return 1; }
    done
}

# The screen: only display.cpp.
for f in "${sources[@]}"; do
    [ "$f" = display.cpp ] && continue
    if grep -nE '\bscreen\b' "$f" | grep -vE '^\s*[0-9]+:\s*//' | grep -qvE '//.*\bscreen\b'; then
        fail "$f touches the screen (only display.cpp may)"
    fi
done

# System headers and platform tests: only platform.cpp.
for f in "${sources[@]}"; do
    [ "$f" = platform.cpp ] && continue
    if grep -qE '#\s*include\s*<(unistd|fcntl|spawn|windows|io)\.h>|#\s*include\s*<sys/|#\s*if.*(_WIN32|__linux__|__unix__)' "$f"; then
        fail "$f holds code for one operating system (only platform.cpp may)"
    fi
done

# Allegro: never below the game, nor in the options.
for f in words/* platform.h platform.cpp rules.h polish_letters.h options.h options.cpp; do
    if grep -qE '#\s*include\s*<allegro' "$f"; then
        fail "$f includes Allegro"
    fi
done

# The bottom layer includes nothing above it.
for f in platform.h platform.cpp rules.h polish_letters.h; do
    if ! bad=$(includes_only "$f" 'platform|rules|polish_letters'); then
        fail "$f includes $bad.h, a layer above the platform"
    fi
done

# The word library: its own files and the bottom layer, nothing else.
own=$(cd words && ls *.h | sed 's/\.h$//' | paste -sd'|')
for f in words/*; do
    if ! bad=$(includes_only "$f" "$own|platform|rules|polish_letters"); then
        fail "$f includes $bad.h, which is not the word library's"
    fi
done
for f in *.cpp *.h; do
    case $f in word_*.cpp | words.h) fail "$f belongs in words/ with the word library" ;; esac
done

# The word library's target builds its folder and nothing else.
target=$(sed -n '/add_library(odgadnij_words/,/)/p' ../CMakeLists.txt | grep -oE 'src/[a-z_/]+\.cpp' | sort)
folder=$(ls words/*.cpp | sed 's|^|src/|' | sort)
if [ "$target" != "$folder" ]; then
    fail "the target odgadnij_words builds $(echo $target) instead of its folder's $(echo $folder)"
fi

# No include cycles between modules (foo.h with foo.cpp).
edges=$(for f in "${sources[@]}"; do
    from=$(basename "${f%.*}")
    local_includes "$f" | while read -r to; do if [ "$to" != "$from" ]; then echo "$from $to"; fi; done
done | sort -u)
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>&1; then
    fail "include cycle among: $(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null | grep -v 'input contains' | sed 's/^tsort: //' | sort -u | tr '\n' ' ')"
fi
exit $status
