#!/usr/bin/env bash
# Prints, as its last line, the path of a makeassets for this machine, which the Windows and browser builds
# run to draw their icons; the rest goes to standard error. MAZE_MAKEASSETS names one already built (the
# test command passes the plain build's); otherwise one is built into build-host/, a folder both builds
# share, so that building both builds it once. Called by scripts/build-windows.sh and scripts/build-web.sh.
# MAZE_JOBS sets the parallel jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${MAZE_MAKEASSETS:-}" ]; then
  if [ ! -x "$MAZE_MAKEASSETS" ]; then
    echo "build-host-makeassets: MAZE_MAKEASSETS names no program: $MAZE_MAKEASSETS" >&2
    exit 1
  fi
  realpath "$MAZE_MAKEASSETS"
  exit 0
fi

host=$PWD/build-host
mkdir -p "$host"
# The two builds may run at once: one builds, the other waits and finds it built.
exec 9>"$host/.lock"
flock 9
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DMAZE_TESTS=OFF -DMAZE_BENCH=OFF -DMAZE_E2E=OFF \
  -DMAZE_TOOL_NAMES=makeassets >/dev/null
nice -n 10 cmake --build "$host" -j"${MAZE_JOBS:-2}" --target makeassets >&2
echo "$host/tools/makeassets/makeassets"
