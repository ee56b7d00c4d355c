# The Allegro 4.4.3.1 source tarball that the editions build from: Debian's
# own, fetched once and checked by SHA-256, and what their build scripts
# share.  Sourced by packaging/*/build-allegro.sh, which all take the same
# arguments:
#
#   build-allegro.sh CACHE_DIR [JOBS [SOURCE_DIR]]
#
# and set say() (their lines' prefix) before they call the functions below.
# Sourcing sets cache (CACHE_DIR), jobs, sources (the folder that keeps the
# tarball: CACHE_DIR unless another is given; make gives every edition the
# same one, so that it is fetched once), tarball (its path in sources) and
# prefix (CACHE_DIR/allegro, where the built library goes).  The builds may
# share one folder and run side by side: a lock on the folder lets one fetch
# while the other waits, then reuses the tarball.
#
# The tarball comes through apt-get with a private apt state under
# $sources/apt (a deb-src entry made from the machine's own Debian entry):
# the machine's sources and package lists are left as they are.

tarball_name=allegro4.4_4.4.3.1.orig.tar.gz
tarball_sha256=ec19dbc9a021244582b4819b3583ee594b50141f9fcf6944a4ed8069cbf8d4d4

mkdir -p "$1"
cache=$(cd "$1" && pwd)
jobs=${2:-2}
sources=$(mkdir -p "${3:-$cache}" && cd "${3:-$cache}" && pwd)
tarball=$sources/$tarball_name
prefix=$cache/allegro

sha256_of() { sha256sum "$1" | cut -d' ' -f1; }

# The key of a build: what the built library depends on, the tarball, this
# file, the files given (the patches, the build script...) and the compiler's
# first line of --version (the command given as $1).
key_of() {
    local compiler=$1
    shift
    {
        echo "$tarball_sha256"
        cat "$@" "${BASH_SOURCE[0]}"
        "$compiler" --version 2>/dev/null | sed -n 1p
    } | sha256sum | cut -d' ' -f1
}

# Is the library in prefix the one built for this key (what it depends on)?
# Then it is reused.
built_already() {
    if [ -f "$prefix/lib/liballeg.a" ] && [ "$(cat "$prefix/build-key" 2>/dev/null)" = "$1" ]; then
        say "reusing $prefix/lib/liballeg.a"
        return 0
    fi
    return 1
}

# The tarball unpacked into the folder $1, anew; the old prefix goes.
unpack_source() {
    rm -rf "$1" "$prefix"
    mkdir -p "$1"
    tar xzf "$tarball" -C "$1" --strip-components=1
}

# The patches given after the folder $1 applied to it, in their order.
apply_patches() {
    local src=$1 p
    shift
    for p in "$@"; do
        say "applying $(basename "$p")"
        patch -d "$src" -p1 --batch --forward --quiet <"$p"
    done
}

# The library built with Allegro's own CMake configuration from the folder $1
# into prefix, without its add-ons, examples, tools, tests or docs; the
# arguments after the folder are the edition's own settings.
build_with_cmake() {
    local src=$1
    shift
    say "building liballeg.a"
    cmake -S "$src" -B "$src/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DSHARED=off -DWANT_ALLEGROGL=off -DWANT_LOADPNG=off -DWANT_LOGG=off \
        -DWANT_JPGALLEG=off -DWANT_EXAMPLES=off -DWANT_TOOLS=off -DWANT_TESTS=off \
        -DWANT_DOCS=off "$@" > "$src/build.log" 2>&1 &&
        cmake --build "$src/build" -j"$jobs" >> "$src/build.log" 2>&1 &&
        cmake --install "$src/build" >> "$src/build.log" 2>&1 || {
        tail -n 40 "$src/build.log" >&2
        say "building Allegro failed; the whole log is $src/build.log" >&2
        exit 1
    }
}

# The library's licence beside it and its key, the source folder $1 gone.
finish_build() {
    cp "$1/docs/txt/license.txt" "$prefix/LICENSE.txt"
    echo "$2" >"$prefix/build-key"
    rm -rf "$1"
    say "built $prefix/lib/liballeg.a"
}

# The deb-src twin of each of the machine's Debian entries for this release:
# same URIs, same Signed-By, component main.
write_deb_src_entries() {
    local suite=$1 out=$2 found=0
    : > "$out"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk -v suite="$suite" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uris != "") {
                    print "Types: deb-src"; print "URIs: " uris; print "Suites: " suite
                    print "Components: main"
                    if (signed != "") print "Signed-By: " signed
                    print ""
                }
                types = uris = suites = signed = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
            /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); signed = $0 }
            END { flush() }' "$f" >> "$out"
    done
    # One-line entries (/etc/apt/sources.list): deb [options] URI suite components
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -n -E "s|^deb[ \t]+((\[[^]]*\][ \t]+)?[^ \t]+)[ \t]+$suite[ \t].*|deb-src \1 $suite main|p" \
            "$f" >> "$out"
    done
    grep -q . "$out"
}

fetch_tarball() {
    mkdir -p "$sources"
    exec {lock}>"$sources/.lock"
    flock "$lock"
    fetch_tarball_locked
    flock -u "$lock"
    exec {lock}>&-
}

fetch_tarball_locked() {
    if [ -f "$tarball" ] && [ "$(sha256_of "$tarball")" = "$tarball_sha256" ]; then
        say "reusing $tarball_name"
        return
    fi
    local suite apt=$sources/apt
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    rm -rf "$apt"
    mkdir -p "$apt/lists/partial" "$apt/parts" "$apt/cache/archives/partial" "$apt/download"
    if ! write_deb_src_entries "$suite" "$apt/sources.sources"; then
        # One-line fallback entries go into a .list file.
        :
    fi
    if grep -q '^deb-src ' "$apt/sources.sources"; then
        grep '^deb-src ' "$apt/sources.sources" > "$apt/parts/oneline.list"
        sed -i '/^deb-src /d' "$apt/sources.sources"
    fi
    if ! grep -q . "$apt/sources.sources" && ! [ -s "$apt/parts/oneline.list" ]; then
        say "no Debian '$suite' entry in /etc/apt to make a deb-src entry from" >&2
        exit 1
    fi
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.sources" -o "Dir::Etc::SourceParts=$apt/parts"
                -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
                -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
    say "fetching Debian's allegro4.4 source package"
    apt-get "${opts[@]}" -qq update
    # The Debian patch tarball may be missing from the mirror (and is not
    # needed): apt-get then fails, but the original tarball has arrived.
    (cd "$apt/download" && apt-get "${opts[@]}" source --download-only allegro4.4 ||
        say "apt-get source did not fetch everything; checking the original tarball")
    if [ ! -f "$apt/download/$tarball_name" ]; then
        say "$tarball_name did not arrive" >&2
        exit 1
    fi
    local got
    got=$(sha256_of "$apt/download/$tarball_name")
    if [ "$got" != "$tarball_sha256" ]; then
        say "$tarball_name has SHA-256 $got, expected $tarball_sha256" >&2
        exit 1
    fi
    mv "$apt/download/$tarball_name" "$tarball"
    rm -rf "$apt"
}
