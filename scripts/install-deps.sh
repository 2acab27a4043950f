#!/usr/bin/env bash
# Installs, as root on Debian 12, every package the build, the program and the tests need.
# Packages already present are left alone, so a second run costs a second.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config python3 git clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev libqt6svg6
  libhpdf-dev libfontconfig-dev
  cups printer-driver-cups-pdf python3-reportlab
  xvfb xauth x11-apps imagemagick poppler-utils
  fonts-liberation fonts-dejavu-core fonts-urw-base35
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
