#!/usr/bin/env bash
# Keeps the source tree's layout honest: the window is the only code that
# touches the library's screen, the operating system's layer the only code
# with system headers, the word library free of Allegro, and no include
# cycle among the game's files, however long.
set -euo pipefail
cd "$(dirname "$0")/../src"
status=0
fail() { echo "layout: $*" >&2; status=1; }

# The screen: only display.cpp.
for f in *.cpp *.h; do
    [ "$f" = display.cpp ] && continue
    if grep -nE '\bscreen\b' "$f" | grep -vE '^\s*[0-9]+:\s*//' | grep -qvE '//.*\bscreen\b'; then
        fail "$f touches the screen (only display.cpp may)"
    fi
done

# System headers and platform tests: only platform.cpp.
for f in *.cpp *.h; do
    [ "$f" = platform.cpp ] && continue
    if grep -qE '#\s*include\s*<(unistd|fcntl|spawn|windows|io)\.h>|#\s*include\s*<sys/|#\s*if.*(_WIN32|__linux__|__unix__)' "$f"; then
        fail "$f holds code for one operating system (only platform.cpp may)"
    fi
done

# The word library and the platform layer: no Allegro, and nothing that does.
for f in words.h word_*.cpp platform.h platform.cpp; do
    if grep -qE '#\s*include\s*[<"](allegro|board|display|pack|sound|state|shell)' "$f"; then
        fail "$f includes Allegro or a file that does"
    fi
done

# No include cycles between modules (foo.h with foo.cpp).
edges=$(for f in *.cpp *.h; do
    from=${f%.*}
    { grep -oE '#\s*include\s*"[a-z_]+\.h"' "$f" || true; } | sed -E 's/.*"([a-z_]+)\.h"/\1/' |
        while read -r to; do if [ "$to" != "$from" ]; then echo "$from $to"; fi; done
done | sort -u)
if ! printf '%s\n' "$edges" | tsort >/dev/null 2>&1; then
    fail "include cycle among: $(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null | grep -v 'input contains' | sed 's/^tsort: //' | sort -u | tr '\n' ' ')"
fi
exit $status
