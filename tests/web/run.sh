#!/usr/bin/env bash
# Runs the web edition's tests (every *.test.js here, one file at a time:
# some time the game) in headless Chromium:
#   tests/web/run.sh BUILD_DIR SITE_DIR [SCRIPT]
# or, given a SCRIPT, that script instead (bench/web_bench.js) with the same
# setting.  ODGADNIJ_WEB_TESTS=PATTERN runs only the tests whose names match.
# BUILD_DIR holds the Linux game and odgadnij-linux-reference (the page is
# compared with the Linux game, and looked at where the desktop tests look);
# SITE_DIR is what `make web` laid out.
# puppeteer-core comes from npm, as package-lock.json pins it, into
# BUILD_DIR/web-tests (again only when the lock changed); it downloads no
# browser: the tests drive Debian's /usr/bin/chromium.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
site=$(cd "$2" && pwd)
modules=$build/web-tests

mkdir -p "$modules"
if ! cmp -s "$here/package-lock.json" "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$modules/"
    (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error)
fi

export NODE_PATH=$modules/node_modules
export ODGADNIJ_WEB_SITE=$site
export ODGADNIJ_LINUX_REFERENCE=$build/odgadnij-linux-reference
export ODGADNIJ_LINUX_GAME=$build/odgadnij
if [ $# -ge 3 ]; then
    exec node "$3"
fi
exec node --test --test-concurrency=1 ${ODGADNIJ_WEB_TESTS:+--test-name-pattern="$ODGADNIJ_WEB_TESTS"} "$here"/*.test.js
