#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [cmake options...]   (BUILD_DIR relative to the sources, or absolute)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac

packages=(build-essential cmake pkg-config clang clang-format libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          liblua5.4-dev libfontconfig-dev fonts-ipafont-gothic libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libmuparser-dev xvfb x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
