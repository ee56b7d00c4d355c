#!/usr/bin/env bash
# Builds Allegro 4.4.3.1 for Linux (X11 and ALSA) as a static library, from
# the same checked source tarball as the Windows and web editions, with the
# patches in allegro-patches/ applied.  The game, its tests, the sanitizer
# build and the .deb link it.
#
#   packaging/linux/build-allegro.sh CACHE_DIR [JOBS [SOURCE_DIR]]
#
# Writes CACHE_DIR/allegro/: include/, lib/liballeg.a and LICENSE.txt; the
# tarball is kept in SOURCE_DIR (default CACHE_DIR).  A second run with the
# same tarball, patches and compiler reuses the library built before.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
. "$here/../allegro-source.sh"
patches=("$here"/allegro-patches/*.patch)

say() { echo "build-allegro (linux): $*"; }

# What the built library depends on: the tarball, the patches, this script
# and the compiler.
build_key() { key_of cc "${patches[@]}" "$0"; }

fetch_tarball
key=$(build_key)
built_already "$key" && exit 0

src=$cache/allegro-src
unpack_source "$src"
apply_patches "$src" "${patches[@]}"

# Only what the game uses: the library with its X11 and ALSA drivers, no
# modules to load (the drivers are in the library), no other sound systems
# and no console drivers.  Position-independent, for the game's PIE; the
# library's own warnings are not the game's.
build_with_cmake "$src" -DCMAKE_POSITION_INDEPENDENT_CODE=on -DCMAKE_C_FLAGS="-w" \
    -DWANT_MODULES=off -DWANT_OSS=off -DWANT_JACK=off -DWANT_SGIAUDIO=off \
    -DWANT_LINUX_CONSOLE=off
finish_build "$src" "$key"
