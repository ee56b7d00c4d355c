#!/usr/bin/env bash
# Builds Allegro 4.4.3.1 for 64-bit Windows as a static library, from
# Debian's own source package, with the files of allegro-files/ added to its
# tree and the patches in allegro-patches/ applied.
#
#   packaging/windows/build-allegro.sh CACHE_DIR [JOBS [SOURCE_DIR]]
#
# Writes CACHE_DIR/allegro/: include/, lib/liballeg.a and LICENSE.txt (the
# library's giftware licence).  The source tarball is kept in SOURCE_DIR
# (default CACHE_DIR) and checked by SHA-256 (see ../allegro-source.sh); a
# second run with the same tarball, patches, toolchain and compiler reuses
# the library built before.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../allegro-source.sh"
toolchain=$here/mingw-w64.cmake
patches=("$here"/allegro-patches/*.patch)
# Files the patches use, kept whole (the game's unit tests include them too).
mapfile -t added < <(cd "$here/allegro-files" && find . -type f | sort)

say() { echo "build-allegro: $*"; }

# What the built library depends on: the tarball, the added files, the
# patches, the toolchain file, this script and the compiler.
build_key() {
    key_of x86_64-w64-mingw32-gcc-win32 "${patches[@]}" "$toolchain" "$0" \
        <(cd "$here/allegro-files" && for f in "${added[@]}"; do echo "$f"; cat "$f"; done)
}

fetch_tarball
key=$(build_key)
built_already "$key" && exit 0

src=$cache/allegro-src
unpack_source "$src"
for f in "${added[@]}"; do
    say "adding ${f#./}"
    install -D -m 644 "$here/allegro-files/$f" "$src/$f"
done
apply_patches "$src" "${patches[@]}"

build_with_cmake "$src" -DCMAKE_TOOLCHAIN_FILE="$toolchain"
finish_build "$src" "$key"
