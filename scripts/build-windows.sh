#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows and packs the zip players unpack and the installer, leaving
# them at build-windows/maze-<version>-windows-x64.zip and build-windows/maze-<version>-windows-x64-setup.exe:
# maze.exe (one program, no DLLs of its own), the map tools mapcheck.exe, mapgen.exe and autoplay.exe,
# the data beside them, README.txt and LICENSE.txt; the installer is made by Debian's makensis.
# Installs what it needs; builds SDL2 and SDL2_image for Windows once with the cross compiler
# (scripts/build-sdl.sh installs it and keeps the libraries under ~/.cache/maze/); builds makeassets for
# this machine, which draws maze.exe's icon (scripts/build-host-makeassets.sh: MAZE_MAKEASSETS names one
# already built instead); then the game with the "windows" preset. MAZE_JOBS sets the parallel jobs
# (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${MAZE_JOBS:-2}
export MAZE_JOBS=$jobs

bash scripts/setup.sh --play --tools nsis

started=$SECONDS
prefix=$(bash scripts/build-sdl.sh windows | tail -n 1)
echo "build-windows: SDL2 and SDL2_image for Windows in $prefix ($((SECONDS - started)) s)"

# glm is headers only: Debian's, copied once per version into a folder of its own, so that the cross
# build finds it without searching the build machine's own /usr/include.
glm=$root/build-windows/glm-$(dpkg-query -W -f='${Version}' libglm-dev)
if [ ! -d "$glm" ]; then
  rm -rf "$glm.partial"
  mkdir -p "$glm.partial/include" "$glm.partial/share/cmake"
  cp -r /usr/include/glm "$glm.partial/include/"
  cp -r "$(dirname "$(dpkg -L libglm-dev | grep '/glmConfig.cmake$' | head -n 1)")" "$glm.partial/share/cmake/"
  mv "$glm.partial" "$glm"
fi

started=$SECONDS
makeassets=$(bash scripts/build-host-makeassets.sh | tail -n 1)
# The package folders are named, not only searched for: a build folder keeps the ones it found first,
# which would leave it on an older SDL after the recipe changed.
cmake --preset windows -DCMAKE_FIND_ROOT_PATH="$prefix;$glm" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
  -DSDL2_image_DIR="$prefix/lib/cmake/SDL2_image" -DMAZE_MAKEASSETS="$makeassets" >/dev/null
nice -n 10 cmake --build build-windows/game -j"$jobs"
rm -f build-windows/game/maze-*-windows-x64* build-windows/maze-*-windows-x64*
(cd build-windows/game && cpack >/dev/null)
echo "build-windows: built in $((SECONDS - started)) s:"
for package in build-windows/game/maze-*-windows-x64.zip build-windows/game/maze-*-windows-x64-setup.exe; do
  cp "$package" build-windows/
  echo "  build-windows/$(basename "$package") ($(stat -c %s "$package") bytes)"
done
