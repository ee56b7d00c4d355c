#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing the game needs,
# only those that are missing, in one apt call for all the groups given:
#   tools/install-deps.sh GROUP...   GROUP: run test windows windows-test web web-test
# (windows: cross-building the Windows edition; windows-test: running its
# tests under Wine.  Never wine32: it replaces the loader that wine64 needs.)
set -euo pipefail

# The game's Allegro is built from its source with the game's patches
# (packaging/linux/build-allegro.sh), with what its X11 and ALSA drivers
# need (and patch); Debian's liballegro4-dev only gives the asset pack's
# tool dat.
run_packages=(cmake make g++ pkg-config liballegro4-dev libfreetype-dev zlib1g-dev
              fonts-dejavu-core libx11-dev libxext-dev libxcursor-dev libxpm-dev
              libxxf86vm-dev libsm-dev libice-dev libasound2-dev patch
              espeak-ng vorbis-tools libstb-dev)
test_packages=(libgtest-dev lintian desktop-file-utils groff-base xvfb xauth xfonts-base xdotool x11-xserver-utils x11-xkb-utils
               x11-utils imagemagick libxfixes-dev wpolish clang libclang-rt-14-dev)

windows_packages=(g++-mingw-w64-x86-64 mingw-w64-tools nsis zip imagemagick patch libstb-dev)
windows_test_packages=(wine wine64 locales)

web_packages=(emscripten zip patch libstb-dev)
web_test_packages=(chromium)
# Node.js and npm: Debian's, unless the machine has a node of its own (one
# from NodeSource brings its own npm, and Debian's npm would not install).
command -v node >/dev/null || web_test_packages+=(nodejs)
command -v npm >/dev/null || web_test_packages+=(npm)

usage="usage: $0 run|test|windows|windows-test|web|web-test..."
wanted=()
for group in "${@:-run}"; do
    case "$group" in
        run) wanted+=("${run_packages[@]}") ;;
        test) wanted+=("${run_packages[@]}" "${test_packages[@]}") ;;
        windows) wanted+=("${run_packages[@]}" "${windows_packages[@]}") ;;
        windows-test) wanted+=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
                               "${windows_test_packages[@]}") ;;
        # The web edition's icons come from the Linux build's assets.
        web) wanted+=("${run_packages[@]}" "${web_packages[@]}") ;;
        web-test) wanted+=("${run_packages[@]}" "${test_packages[@]}" "${web_packages[@]}"
                           "${web_test_packages[@]}") ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
