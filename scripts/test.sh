#!/usr/bin/env bash
# Sets up, builds under AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build-asan -DNUMBROOK_SANITIZE=ON -DNUMBROOK_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$root/build-asan" && ctest --output-on-failure -j "$(nproc)"

# The ad manager takes events from the ads stand-in's own thread, and the games stand-in hands its database
# work to a thread of its own, and its server link one more: those tests also run under ThreadSanitizer.
cmake -S "$root" -B "$root/build-tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMBROOK_TSAN=ON -DNUMBROOK_WERROR=ON >/dev/null
cmake --build "$root/build-tsan" -j "$(nproc)" --target services_tests platform_tests server_tests
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/tests/services/services_tests" --gtest_filter='AdMobManagerThreadTest.*'
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/tests/platform/platform_tests" --gtest_filter='GamesServiceTest.*'
TSAN_OPTIONS=halt_on_error=1 "$root/build-tsan/tests/platform/server_tests"
