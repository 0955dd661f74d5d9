#!/usr/bin/env bash
# Builds the real game with AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/, beside the
# sanitizer unit tests) and plays the end-to-end play test with it on a virtual display, leak detection on.
# Every sanitizer report goes to a log file; any report fails the run, after the play test's own checks.
# Leaks inside system libraries (the bus library, the OpenGL driver) are suppressed one by one, each
# named and explained in tests/e2e/system-leaks.supp; a leak in the game's own code is never suppressed.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
cmake --build build-asan -j"$(nproc)" --target maze

# The reports of the last run stay in build-asan/e2e-reports for a closer look.
logs=$PWD/build-asan/e2e-reports
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="detect_leaks=1:log_path=$logs/asan"
export LSAN_OPTIONS="suppressions=$PWD/tests/e2e/system-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$logs/ubsan"

# The OpenGL driver is loaded by the game and unloaded at its teardown, before the leak check, which could
# then not name the driver's frames. The game runs through a launcher that keeps the driver loaded to the
# end (the sanitizer runtime must come first among preloaded libraries).
runtime=$(ldd build-asan/maze | awk '/libasan/ { print $3 }')
driver=$(find /usr/lib /usr/lib64 -path '*/dri/swrast_dri.so' 2>/dev/null | head -n 1 || true)
launcher=build-asan/maze-sanitized
printf '#!/usr/bin/env bash\nLD_PRELOAD=%q exec %q "$@"\n' "$runtime${driver:+:$driver}" "$PWD/build-asan/maze" \
  >"$launcher"
chmod +x "$launcher"

status=0
bash tests/e2e/play_test.sh "$launcher" data || status=$?

reports=$(find "$logs" -type f | sort)
if [ -n "$reports" ]; then
  for report in $reports; do
    echo "== sanitizer report $report"
    grep -E '^(==|SUMMARY|(Direct|Indirect) leak| +#[0-9]+ )' "$report" | head -n 60
  done
  echo "asan-e2e: the sanitizers reported the faults above (whole reports in $logs)"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "asan-e2e: the play test failed under the sanitizers"
  exit "$status"
fi
echo "asan-e2e: the play test passed under the sanitizers with no report"
