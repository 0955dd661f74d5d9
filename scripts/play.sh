#!/usr/bin/env bash
# Installs what is missing to build and show the game, builds the game alone and starts it in data/ with
# the default map (extra arguments are passed to the game, e.g. -m map1.txt). Without a display it runs the
# game for a few seconds on a virtual one and saves a screenshot of its window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  bash scripts/setup.sh --play
else
  bash scripts/setup.sh --play --display
fi
# Only the game: no tests, benchmarks or tools, which need more packages and most of the build time. The
# default preset turns them on again for scripts/build.sh and scripts/test.sh.
cmake --preset default -DMAZE_TESTS=OFF -DMAZE_E2E=OFF -DMAZE_BENCH=OFF -DMAZE_TOOLS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target maze
cd data
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ../build/maze "$@"
fi

shot=$(realpath ../build)/screenshot.png
echo "No display found: running the game for a few seconds on a virtual display instead."
source ../scripts/virtual-display.sh
virtual_display_start 1280x720x24
../build/maze -w 1024x576 "$@" &
pid=$!
window=""
for ((i = 0; i < 200; i++)); do
  window=$(xdotool search --onlyvisible --name "My OpenGL Program" 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  if kill "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "The game showed no window within 20 seconds." >&2
    exit 1
  fi
  # The game ended by itself (a wrong option, a missing map): its message and status stand.
  status=0
  wait "$pid" || status=$?
  exit "$status"
fi
sleep 4
import -window "$window" "$shot"
kill "$pid"
wait "$pid" || true
echo "The game ran; a screenshot of its window is at $shot"
