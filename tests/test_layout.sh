#!/usr/bin/env bash
# Keeps the source tree's layout honest: the window is the only code that
# touches the library's screen, the platform layer (src/platform, a folder an
# edition) the only code with system headers or a test of the platform, the
# word library a folder and a target of its own with no Allegro, the bottom
# layer (the system's half of the platform and the plain facts beside it)
# free of the layers above and of Allegro, and no include cycle among the
# game's files, however long.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
fail() { echo "layout: $*" >&2; status=1; }
sources=(*.cpp *.h words/*.cpp words/*.h)
shopt -s globstar nullglob
platform=(platform/**/*.cpp platform/**/*.h platform/**/*.c)
# The system's half of the platform: what the game asks of the system.
system_half=(platform/platform.h platform/system_parts.h platform/platform.cpp platform/posix/*
    platform/linux/system.cpp platform/linux/tick_clock.h platform/windows/* platform/web/system.cpp)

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

# System headers and tests of the platform: only in src/platform.  Any test
# of a compiler's or system's macro (_WIN32, __EMSCRIPTEN__, __linux__,
# __unix__, __APPLE__, __MINGW32__, _MSC_VER, EMSCRIPTEN) counts.
for f in "${sources[@]}"; do
    if grep -qE '#\s*include\s*<(unistd|fcntl|spawn|windows|io|dlfcn|pthread|semaphore|poll|emscripten)(/[a-z0-9_]+)?\.h>|#\s*include\s*<sys/|#\s*(if|elif|ifdef|ifndef).*\b(_?WIN32|_WIN64|__EMSCRIPTEN__|EMSCRIPTEN|__linux(__)?|linux|__unix(__)?|__APPLE__|__MINGW(32|64)__|_MSC_VER|__CYGWIN__)\b' "$f"; then
        fail "$f holds code for one operating system (only src/platform may)"
    fi
done

# The platform layer: a folder an edition, the editions' files there only.
for f in platform/*.cpp platform/*.h; do
    if grep -qE '#\s*(if|elif|ifdef|ifndef).*\b(_?WIN32|_WIN64|__EMSCRIPTEN__|EMSCRIPTEN|__linux(__)?|__unix(__)?|__APPLE__)\b' "$f"; then
        fail "$f tests the platform (an edition's code goes in its folder)"
    fi
done
for f in "${platform[@]}"; do
    if grep -qE '#\s*(if|elif|ifdef|ifndef).*\b(_?WIN32|_WIN64|__EMSCRIPTEN__|EMSCRIPTEN|__linux(__)?|__unix(__)?|__APPLE__)\b' "$f"; then
        fail "$f tests the platform (CMake picks an edition's folder: platform/platform.cmake)"
    fi
done

# Allegro: never below the game, nor in the options.
for f in words/* rules.h polish_letters.h options.h options.cpp "${system_half[@]}"; do
    if grep -qE '#\s*include\s*[<"](allegro|xalleg)' "$f"; then
        fail "$f includes Allegro"
    fi
done

# The bottom layer includes nothing above it.
for f in rules.h polish_letters.h "${system_half[@]}"; do
    if ! bad=$(includes_only "$f" 'platform|system_parts|tick_clock|rules|polish_letters'); then
        fail "$f includes $bad.h, a layer above the platform"
    fi
done
# The library's hooks include the system's half and the library, not the game.
for f in "${platform[@]}"; do
    case $f in platform/web/page_word_check.cpp) continue ;; esac
    if ! bad=$(includes_only "$f" 'platform|library_hooks|system_parts|tick_clock|browser|allegro|rules|polish_letters'); then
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
edges=$(for f in "${sources[@]}" "${platform[@]}"; do
    from=$(basename "${f%.*}")
    local_includes "$f" | while read -r to; do if [ "$to" != "$from" ]; then echo "$from $to"; fi; done
done | sort -u)
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>&1; then
    fail "include cycle among: $(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null | grep -v 'input contains' | sed 's/^tsort: //' | sort -u | tr '\n' ' ')"
fi
exit $status
