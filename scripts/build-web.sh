#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ (index.html and what it loads: the game's
# WebAssembly, its script and the preloaded data files). Installs what is missing from Debian's archive
# and builds SDL2 for the web once from Debian's own source package (scripts/build-sdl.sh, which installs
# emscripten and keeps the library under ~/.cache/maze/); builds makeassets for this machine, which draws
# the page's icons (scripts/build-host-makeassets.sh: MAZE_MAKEASSETS names one already built instead).
# MAZE_JOBS sets the parallel jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${MAZE_JOBS:-2}
export MAZE_JOBS=$jobs

bash scripts/setup.sh --play
prefix=$(bash scripts/build-sdl.sh web | tail -n 1)
echo "build-web: SDL2 for the web in $prefix"

makeassets=$(bash scripts/build-host-makeassets.sh | tail -n 1)

source scripts/emscripten-env.sh
emcmake cmake --preset web -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DMAZE_MAKEASSETS="$makeassets" >/dev/null
nice -n 10 cmake --build build-web -j"$jobs"
echo "build-web: the site is in $root/build-web/site/"
