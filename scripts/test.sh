#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the libFuzzer targets for a bounded time,
# the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, the real game built with both
# playing the end-to-end play test with leak detection, then the whole suite (unit, tool and end-to-end
# tests) on the plain build, then the builds for other platforms: the Windows zip and installer
# cross-built, maze.exe played under Wine from both, and the browser build played in headless Chromium.
# MAZE_SKIP_CROSS=1 leaves out the builds for other platforms and their tests, for quick runs on your own machine.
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

if [ "${MAZE_SKIP_CROSS:-0}" = "1" ]; then
  echo "== the Windows and browser builds: skipped (MAZE_SKIP_CROSS=1)"
else
  echo "== the Windows build: the zip and the installer, and maze.exe played under Wine"
  bash scripts/build-windows.sh
  bash scripts/setup.sh wine wine64 unzip icoutils
  bash tests/e2e/windows_test.sh build/maze data build-windows/maze-*-windows-x64.zip
  bash tests/e2e/windows_install_test.sh build/maze data build-windows/maze-*-windows-x64-setup.exe
  echo "== the browser build in headless Chromium"
  bash scripts/build-web.sh
  bash tests/web/web_test.sh
fi
