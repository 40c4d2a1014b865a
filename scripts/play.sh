#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments pass through to numbrook.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build -DNUMBROOK_TESTS=OFF
exec "$root/build/src/app/numbrook" "$@"
