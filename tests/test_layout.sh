#!/usr/bin/env bash
# Keeps the source tree's layout honest.  The game is a stack of layers, a
# folder a layer, each using only the layers below it (src/README.md):
#   base platform words options round view play program
# Within that: the window is the only code that touches the library's
# screen; the platform layer (src/platform, a folder an edition) the only
# code with system headers or a test of the platform; the word library a
# folder and a target of its own with no Allegro; the system's half of the
# platform and the plain facts free of the layers above and of Allegro; and
# no include cycle among the game's files, however long.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
fail() { echo "layout: $*" >&2; status=1; }
shopt -s globstar nullglob

layers=(base platform words options round view play program)
# Every layer is there, with its README, and no game file lies outside them.
for layer in "${layers[@]}"; do
    [ -d "$layer" ] || fail "the layer $layer has no folder src/$layer"
    [ -f "$layer/README.md" ] || fail "src/$layer has no README.md saying what it holds and uses"
done
for f in *.cpp *.h *.c *.def; do
    fail "$f lies in src/ itself: it belongs in its layer's folder"
done
for d in */; do
    [[ " ${layers[*]} " == *" ${d%/} "* ]] || fail "src/$d is no layer of the game (${layers[*]})"
done

sources=()
for layer in "${layers[@]}"; do
    sources+=("$layer"/**/*.cpp "$layer"/**/*.h "$layer"/**/*.c)
done
[ ${#sources[@]} -gt 40 ] || fail "only ${#sources[@]} source files found: the checks below would see nothing"
platform=(platform/**/*.cpp platform/**/*.h platform/**/*.c)
# The system's half of the platform: what the game asks of the system.
system_half=(platform/platform.h platform/system_parts.h platform/platform.cpp platform/posix/*
    platform/linux/system.cpp platform/linux/tick_clock.h platform/windows/* platform/web/system.cpp)
for f in "${system_half[@]}" base/rules.h base/polish_letters.h view/display.cpp words/words.h; do
    [ -f "$f" ] || fail "$f is missing: this test names it"
done

# The headers a file includes with quotes, by name.
local_includes() { { grep -oE '^\s*#\s*include\s*"[a-z_]+\.(h|def)"' "$1" || true; } | sed -E 's/.*"([a-z_]+\.(h|def))"/\1/'; }
# Does the file include one of these headers only (a regex of names without .h)?
includes_only() {
    local f=$1 allowed=$2 h
    for h in $(local_includes "$f"); do
        h=${h%.h}
        [[ $h =~ ^($allowed)$ ]] || { echo "$h"; return 1; }
    done
}

# Where each of the game's headers lives: its layer, by the header's name,
# which is the game's one name for it (the headers are included by name).
declare -A layer_of rank_of
for i in "${!layers[@]}"; do rank_of[${layers[$i]}]=$i; done
for layer in "${layers[@]}"; do
    for h in "$layer"/**/*.h "$layer"/**/*.def; do
        name=$(basename "$h")
        if [ -n "${layer_of[$name]:-}" ] && [ "${layer_of[$name]}" != "$layer" ]; then
            fail "two headers are named $name (src/${layer_of[$name]} and src/$layer)"
        fi
        layer_of[$name]=$layer
    done
done

# Each layer uses its own and the layers below, never one above.
for f in "${sources[@]}"; do
    layer=${f%%/*}
    # The game's functions that only the page calls live in the page's
    # folder but are the program's: the top layer's.
    [ "$f" = platform/web/page_word_check.cpp ] && layer=program
    for h in $(local_includes "$f"); do
        to=${layer_of[$h]:-}
        if [ -z "$to" ]; then
            # The library's own headers, which the platform's drivers use.
            [ "$layer" = platform ] && continue
            fail "$f includes $h, which is no header of the game's layers"
        elif [ "${rank_of[$to]}" -gt "${rank_of[$layer]}" ]; then
            fail "$f (layer $layer) includes $h of the layer above, $to"
        fi
    done
done

# The screen: only the window, view/display.cpp.
for f in "${sources[@]}"; do
    [ "$f" = view/display.cpp ] && continue
    if grep -nE '\bscreen\b' "$f" | grep -vE '^\s*[0-9]+:\s*(//|/?\*)' | grep -qvE '(//|/\*).*\bscreen\b'; then
        case $f in platform/web/allegro/*) continue ;; esac # the page's graphics driver makes it
        fail "$f touches the screen (only view/display.cpp may)"
    fi
done

# System headers and tests of the platform: only in src/platform.  Any test
# of a compiler's or system's macro (_WIN32, __EMSCRIPTEN__, __linux__,
# __unix__, __APPLE__, __MINGW32__, _MSC_VER, EMSCRIPTEN) counts.
for f in "${sources[@]}"; do
    case $f in platform/*) continue ;; esac
    if grep -qE '#\s*include\s*<(unistd|fcntl|spawn|windows|io|dlfcn|pthread|semaphore|poll|emscripten)(/[a-z0-9_]+)?\.h>|#\s*include\s*<sys/|#\s*(if|elif|ifdef|ifndef).*\b(_?WIN32|_WIN64|__EMSCRIPTEN__|EMSCRIPTEN|__linux(__)?|linux|__unix(__)?|__APPLE__|__MINGW(32|64)__|_MSC_VER|__CYGWIN__)\b' "$f"; then
        fail "$f holds code for one operating system (only src/platform may)"
    fi
done

# The platform layer: a folder an edition, picked by CMake; no file of it
# tests the platform.
for f in "${platform[@]}"; do
    if grep -qE '#\s*(if|elif|ifdef|ifndef).*\b(_?WIN32|_WIN64|__EMSCRIPTEN__|EMSCRIPTEN|__linux(__)?|__unix(__)?|__APPLE__)\b' "$f"; then
        fail "$f tests the platform (CMake picks an edition's folder: platform/platform.cmake)"
    fi
done

# Allegro: never in the plain facts, the words, the options or the system's
# half of the platform.
for f in base/* words/* options/* "${system_half[@]}"; do
    if grep -qE '#\s*include\s*[<"](allegro|xalleg)' "$f"; then
        fail "$f includes Allegro"
    fi
done

# The plain facts and the system's half include nothing above the platform.
for f in base/rules.h base/polish_letters.h "${system_half[@]}"; do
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
for f in words/*.cpp words/*.h; do
    if ! bad=$(includes_only "$f" "$own|platform|rules|polish_letters"); then
        fail "$f includes $bad.h, which is not the word library's"
    fi
done
for f in "${sources[@]}"; do
    case $f in words/*) ;; */word_*.cpp | */words.h) fail "$f belongs in words/ with the word library" ;; esac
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
    local_includes "$f" | while read -r to; do
        to=${to%.*}
        if [ "$to" != "$from" ]; then echo "$from $to"; fi
    done
done | sort -u)
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>&1; then
    fail "include cycle among: $(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null | grep -v 'input contains' | sed 's/^tsort: //' | sort -u | tr '\n' ' ')"
fi
exit $status
