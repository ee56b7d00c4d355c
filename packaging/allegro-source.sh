# The Allegro 4.4.3.1 source tarball that both the Windows and the web
# editions build from: Debian's own, fetched once and checked by SHA-256.
# Sourced by packaging/windows/build-allegro.sh and packaging/web/build-allegro.sh
# with these set: sources (the folder that keeps the tarball), tarball (its
# path in sources), and say().  Both builds may share one folder and run side
# by side: a lock on the folder lets one fetch while the other waits, then
# reuses the tarball.
#
# The tarball comes through apt-get with a private apt state under
# $sources/apt (a deb-src entry made from the machine's own Debian entry):
# the machine's sources and package lists are left as they are.

tarball_name=allegro4.4_4.4.3.1.orig.tar.gz
tarball_sha256=ec19dbc9a021244582b4819b3583ee594b50141f9fcf6944a4ed8069cbf8d4d4

sha256_of() { sha256sum "$1" | cut -d' ' -f1; }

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
