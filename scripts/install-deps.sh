#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if any are missing.
# Extra package names given as arguments are installed too (bench/run adds what it compares to).
set -euo pipefail

packages=(
    cmake g++ make pkg-config git
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
    libbenchmark-dev clang libclang-rt-14-dev
    xvfb xauth imagemagick python3
    fonts-ipafont-mincho fonts-ipafont-gothic fonts-noto-cjk
    dpkg-dev file desktop-file-utils appstream
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
