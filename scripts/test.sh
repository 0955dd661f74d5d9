#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the libFuzzer targets for a bounded time,
# the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, the real game built with both
# playing the end-to-end play test with leak detection, then the whole suite (unit, tool and end-to-end
# tests) on the plain build, and last the browser build played in headless Chromium.
# MAZE_SKIP_CROSS=1 skips the builds for other platforms (the browser build and its test) for a quick run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

if [ -f scripts/fuzz.sh ]; then
  echo "== fuzzing"
  bash scripts/fuzz.sh "${MAZE_FUZZ_SECONDS:-30}"
fi

echo "== unit tests with sanitizers"
cmake --preset asan >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j"$jobs" --output-on-failure)

if [ -f scripts/asan-e2e.sh ]; then
  echo "== the real game with sanitizers: the end-to-end play test"
  bash scripts/asan-e2e.sh
fi

echo "== the whole suite"
bash scripts/build.sh
(cd build && ctest -j"$jobs" --output-on-failure)

if [ "${MAZE_SKIP_CROSS:-0}" != 1 ]; then
  echo "== the browser build in headless Chromium"
  bash scripts/build-web.sh
  bash tests/web/web_test.sh
fi
