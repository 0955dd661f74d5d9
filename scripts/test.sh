#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the libFuzzer targets for a bounded time,
# the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer, the real game built with both
# playing the end-to-end play test with leak detection, then the whole suite (unit, tool and end-to-end
# tests) on the plain build, then the builds for other platforms: the Windows zip and installer
# cross-built, maze.exe played under Wine from both, and the browser build played in headless Chromium.
# MAZE_SKIP_CROSS=1 leaves out the builds for other platforms and their tests, for quick runs on your own machine.
#
# The builds for other platforms run in the background beside the rest, so that their long first builds
# of SDL (mostly one process at a time) fill the processor the fuzzers and the tests leave idle; they run
# niced, so the tests keep the processor they need. Each background job writes a log of its own, shown
# whole once it is waited for; a job that failed fails the run there, and a run that stops early stops
# its jobs too. The cross builds use the plain build's makeassets for their icons instead of building
# their own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh
jobs=$(nproc)
cross=1
if [ "${MAZE_SKIP_CROSS:-0}" = "1" ]; then cross=0; fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/maze-test.XXXXXX")
declare -A background=()
stop_background() {
  local pid
  for pid in "${background[@]}"; do
    kill -TERM -- "-$pid" 2>/dev/null || true
  done
  rm -rf "$logs"
}
trap stop_background EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs the command that follows in the background as job $1, in a process group of its own (so that
# stopping it stops everything it started), with its output in its log.
start_job() {
  local name=$1
  shift
  set -m
  (
    set +m  # what the job starts in the background stays in its group
    "$@"
  ) </dev/null >"$logs/$name.log" 2>&1 &
  background[$name]=$!
  set +m
}

# Waits for job $1, shows its log, and fails the run with its status when it failed.
join_job() {
  local name=$1 status=0
  wait "${background[$name]}" || status=$?
  unset "background[$name]"
  cat "$logs/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "test: $name failed (status $status)"
    exit "$status"
  fi
}

# What the builds for other platforms and their tests install for themselves (scripts/build-sdl.sh,
# scripts/build-windows.sh, the Windows tests, tests/web/web_test.sh), installed at once; then SDL for
# both platforms, side by side (the browser's configuring runs one check at a time).
cross_prepare() {
  set -e
  echo "== the packages and SDL for the Windows and browser builds (in the background)"
  local browser=()
  command -v chromium >/dev/null || browser=(chromium)
  bash scripts/setup.sh --play --tools g++-mingw-w64-x86-64-posix nsis emscripten nodejs wine wine64 unzip \
    icoutils "${browser[@]}"
  local status=0 web windows
  nice -n 10 bash scripts/build-sdl.sh web >/dev/null &
  web=$!
  nice -n 10 bash scripts/build-sdl.sh windows >/dev/null &
  windows=$!
  wait "$web" || status=$?
  wait "$windows" || status=$?
  return "$status"
}

# The Windows zip and installer, then the browser's site, with the plain build's makeassets.
cross_build() {
  set -e
  export MAZE_MAKEASSETS=$root/build/tools/makeassets/makeassets
  echo "== the Windows build: the zip and the installer (in the background)"
  nice -n 10 bash scripts/build-windows.sh
  echo "== the browser build (in the background)"
  nice -n 10 bash scripts/build-web.sh
}

if [ "$cross" = "1" ]; then
  start_job cross-prepare cross_prepare
fi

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
if [ "$cross" = "1" ]; then
  # Its SDL builds wait for the ones cross-prepare started, and find them done.
  start_job cross-build cross_build
fi
(cd build && ctest -j"$jobs" --output-on-failure)

if [ "$cross" = "0" ]; then
  echo "== the Windows and browser builds: skipped (MAZE_SKIP_CROSS=1)"
  exit 0
fi
join_job cross-prepare
join_job cross-build

# The Windows tests (under Wine, on virtual displays of their own) and the browser's (headless Chromium)
# share nothing: they run side by side.
windows_tests() {
  set -e
  echo "== maze.exe played under Wine from the zip and the installer"
  bash tests/e2e/windows_test.sh build/maze data build-windows/maze-*-windows-x64.zip
  bash tests/e2e/windows_install_test.sh build/maze data build-windows/maze-*-windows-x64-setup.exe
}
start_job windows-tests windows_tests
echo "== the browser build in headless Chromium"
web_status=0
bash tests/web/web_test.sh || web_status=$?
join_job windows-tests
if [ "$web_status" -ne 0 ]; then
  echo "test: the browser tests failed (status $web_status)"
  exit "$web_status"
fi
