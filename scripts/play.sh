#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in data/ with the default map (extra arguments
# are passed to the game, e.g. -m map1.txt). Without a display it shows the game on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd data
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ../build/maze "$@"
fi

shot=$(pwd)/../build/screenshot.png
echo "No display found: running the game for a few seconds on a virtual display instead."
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  ../build/maze -w 1024x576 "$@" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "My OpenGL Program" | head -1)
  sleep 4
  import -window "$wid" "'"$shot"'"
  kill $pid
  wait $pid
' bash "$@"
echo "The game ran; a screenshot of its window is at $(realpath "$shot")"
