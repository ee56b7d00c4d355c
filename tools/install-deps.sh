#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing the game needs,
# only those that are missing.  Usage: tools/install-deps.sh run|test
set -euo pipefail

run_packages=(cmake make g++ pkg-config liballegro4-dev libfreetype-dev zlib1g-dev
              fonts-dejavu-core libgtest-dev)
test_packages=(desktop-file-utils groff-base xvfb xauth xfonts-base xdotool x11-xserver-utils x11-xkb-utils
               x11-utils imagemagick libx11-dev libxfixes-dev wpolish clang libclang-rt-14-dev)

wanted=("${run_packages[@]}")
[ "${1:-run}" = test ] && wanted+=("${test_packages[@]}")

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
