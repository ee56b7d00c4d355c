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
mkdir -p "$1"
cache=$(cd "$1" && pwd)
jobs=${2:-2}
# Where the source tarball is kept: CACHE_DIR unless another folder is given
# (make gives both editions the same one, so that it is fetched once).
sources=$(mkdir -p "${3:-$cache}" && cd "${3:-$cache}" && pwd)

. "$here/../allegro-source.sh"
tarball=$sources/$tarball_name
prefix=$cache/allegro
toolchain=$here/mingw-w64.cmake
patches=("$here"/allegro-patches/*.patch)
# Files the patches use, kept whole (the game's unit tests include them too).
mapfile -t added < <(cd "$here/allegro-files" && find . -type f | sort)

say() { echo "build-allegro: $*"; }

# What the built library depends on: the tarball, the added files, the
# patches, the toolchain file, this script and the compiler.
build_key() {
    {
        echo "$tarball_sha256"
        (cd "$here/allegro-files" && for f in "${added[@]}"; do echo "$f"; cat "$f"; done)
        cat "${patches[@]}" "$toolchain" "$0" "$here/../allegro-source.sh"
        x86_64-w64-mingw32-gcc-win32 --version | sed -n 1p
    } | sha256sum | cut -d' ' -f1
}

fetch_tarball
key=$(build_key)
if [ -f "$prefix/lib/liballeg.a" ] && [ "$(cat "$prefix/build-key" 2>/dev/null)" = "$key" ]; then
    say "reusing $prefix/lib/liballeg.a"
    exit 0
fi

src=$cache/allegro-src
rm -rf "$src" "$prefix"
mkdir -p "$src"
tar xzf "$tarball" -C "$src" --strip-components=1
for f in "${added[@]}"; do
    say "adding ${f#./}"
    install -D -m 644 "$here/allegro-files/$f" "$src/$f"
done
for p in "${patches[@]}"; do
    say "applying $(basename "$p")"
    patch -d "$src" -p1 --batch --forward --quiet < "$p"
done

say "building liballeg.a"
cmake -S "$src" -B "$src/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSHARED=off -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off -DWANT_LOGG=off \
    -DWANT_JPGALLEG=off -DWANT_EXAMPLES=off -DWANT_TOOLS=off -DWANT_TESTS=off \
    -DWANT_DOCS=off > "$src/build.log" 2>&1 &&
    cmake --build "$src/build" -j"$jobs" >> "$src/build.log" 2>&1 &&
    cmake --install "$src/build" >> "$src/build.log" 2>&1 || {
    tail -n 40 "$src/build.log" >&2
    say "building Allegro failed; the whole log is $src/build.log" >&2
    exit 1
}
cp "$src/docs/txt/license.txt" "$prefix/LICENSE.txt"
echo "$key" > "$prefix/build-key"
rm -rf "$src"
say "built $prefix/lib/liballeg.a"
