#!/usr/bin/env bash
# Installs the Debian packages the build and the README's commands need (only those missing), then configures
# and builds (everything, or what the options after `--` name, e.g. `-- --target fuzz_targets`).
# Usage: scripts/setup.sh BUILD_DIR [cmake options...] [-- build options...]
#        (BUILD_DIR relative to the sources, or absolute)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1; shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac
configure=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift

# Beyond the build: the fuzzer and sanitizer runtimes for clang (a recommendation, so never installed by
# itself here) and llvm-symbolizer (llvm), which names the functions in their reports, clang-tidy and git
# (CI checks the files the last session changed), python3 for bench/*.py, xvfb-run with the xauth it calls,
# xwininfo (x11-utils) for the window tests, and xdotool, which plays them with real mouse and keys.
packages=(build-essential cmake pkg-config clang clang-format libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
          libpng-dev liblua5.4-dev libfontconfig-dev fonts-ipafont-gothic libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libmuparser-dev libclang-rt-14-dev llvm clang-tidy git python3 xvfb xauth x11-utils
          xdotool libpq-dev postgresql)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "setup: these packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
