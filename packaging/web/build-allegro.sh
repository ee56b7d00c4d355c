#!/usr/bin/env bash
# Builds Allegro 4.4.3.1 for the browser (WebAssembly, with Emscripten) as a
# static library, from the same checked source tarball as the Windows edition,
# with the patches in allegro-patches/ applied.  The browser's drivers
# (src/platform/web/allegro, in place of the Unix ones) are built with the game.
#
#   packaging/web/build-allegro.sh CACHE_DIR [JOBS [SOURCE_DIR]]
#
# Writes CACHE_DIR/allegro/: include/, lib/liballeg.a and LICENSE.txt; the
# tarball is kept in SOURCE_DIR (default CACHE_DIR).  A second run with the
# same tarball, patches and compiler reuses the library built before.
#
# Allegro's own CMake configuration is not run: under Emscripten it spends a
# minute and a half probing the system, and its answers are known.  The
# library is the portable core, the C drawing routines and the Unix file
# functions; no threads, no X11, no sound daemon.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../allegro-source.sh"
patches=("$here"/allegro-patches/*.patch)
cflags=(-O2 -Wall -Wno-unused-but-set-variable -Wno-deprecated-non-prototype
        -DALLEGRO_SRC -DALLEGRO_STATICLINK -DALLEGRO_NO_ASM)

say() { echo "build-allegro (web): $*"; }

# Emscripten's link step needs acorn, which Debian keeps in /usr/share/nodejs:
# a node that is not Debian's does not look there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# What the built library depends on: the tarball, the patches, this script
# and the compiler.
build_key() { key_of emcc "${patches[@]}" "$0"; }

# The platform headers that Allegro's configuration would write, with what it
# finds under Emscripten: a little-endian Unix with the usual POSIX headers.
write_platform_headers() {
    local dir=$1/include/allegro/platform
    cat >"$dir/alplatf.h" <<'EOF'
/* Written by packaging/web/build-allegro.sh: Allegro for the browser. */
#define ALLEGRO_UNIX
#define ALLEGRO_NO_ASM
#define ALLEGRO_USE_C
EOF
    cat >"$dir/alunixac.h" <<'EOF'
/* Written by packaging/web/build-allegro.sh: Allegro for the browser. */
#define ALLEGRO_COLOR8
#define ALLEGRO_COLOR16
#define ALLEGRO_COLOR24
#define ALLEGRO_COLOR32
#define ALLEGRO_HAVE_DIRENT_H
#define ALLEGRO_HAVE_INTTYPES_H
#define ALLEGRO_HAVE_STDINT_H
#define ALLEGRO_HAVE_SYS_STAT_H
#define ALLEGRO_HAVE_SYS_TIME_H
#define ALLEGRO_HAVE_SYS_UTSNAME_H
#define ALLEGRO_HAVE_MEMCMP
#define ALLEGRO_HAVE_MKSTEMP
#define ALLEGRO_HAVE_SYSCONF
#define ALLEGRO_LITTLE_ENDIAN
#define RETSIGTYPE void
EOF
}

# The sources of one list in Allegro's cmake/FileList.cmake.
file_list() {
    awk -v name="$1" '$0 ~ "^set\\(" name "$" { f = 1; next } f && /\)/ { f = 0 } f { print $1 }' \
        "$src/cmake/FileList.cmake"
}

fetch_tarball
command -v emcc >/dev/null || { say "emcc is missing (make deps-web installs it)" >&2; exit 1; }
key=$(build_key)
built_already "$key" && exit 0

src=$cache/allegro-src
unpack_source "$src"
apply_patches "$src" "${patches[@]}"
mkdir -p "$prefix/lib"
write_platform_headers "$src"

sources=($(file_list ALLEGRO_SRC_FILES) $(file_list ALLEGRO_SRC_C_FILES)
         src/unix/ufile.c)
say "compiling ${#sources[@]} files"
mkdir -p "$src/obj"
printf '%s\n' "${sources[@]}" |
    (cd "$src" && xargs -P "$jobs" -I{} sh -c \
        'emcc -c "$@" -Iinclude -o "obj/$(echo {} | tr / _).o" {} 2>>obj/warnings.log || { echo "failed: {}" >&2; exit 255; }' \
        sh "${cflags[@]}") || {
    tail -n 40 "$src/obj/warnings.log" >&2
    say "building Allegro failed" >&2
    exit 1
}
emar rcs "$prefix/lib/liballeg.a" "$src"/obj/*.o
cp -r "$src/include" "$prefix/"
finish_build "$src" "$key"
