#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ (index.html and what it loads: the game's
# WebAssembly, its script and the preloaded data files). Installs what is missing from Debian's archive
# and builds SDL2 for the web once from Debian's own source package, cached under ~/.cache/maze/ by
# its version and the compiler's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

sdl_version=2.26.5
cache_root="${MAZE_CACHE:-$HOME/.cache/maze}"

bash scripts/setup.sh emscripten nodejs

# Debian's emscripten finds its JavaScript parser among Debian's node modules and must run under the
# system Python; its sanity check is skipped, it would run on every compiler call.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
export EMCC_SKIP_SANITY_CHECK=1
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

# The cached SDL2 is kept per SDL version and per compiler version: a newer emscripten builds it anew.
sdl_prefix="$cache_root/sdl2-web-$sdl_version-emscripten-$(emcc -dumpversion)"

# SDL2 for the web: configuring runs every check through the compiler and node, so it is slow; only the
# subsystems the game uses (video, events, timer, files, BMP images) are built.
build_sdl() {
  local work="$cache_root/sdl2-web-$sdl_version-work"
  rm -rf "$work" "$sdl_prefix"
  mkdir -p "$work"
  local version
  find_version() {
    apt-cache showsrc libsdl2 2>/dev/null | awk -v want="$sdl_version" \
      '$1 == "Version:" && index($2, want "+") == 1 { print $2; exit }'
  }
  version=$(find_version)
  if [ -z "$version" ]; then
    bash scripts/debian-source.sh
    version=$(find_version)
  fi
  if [ -z "$version" ]; then
    echo "build-web: Debian's archive offers no libsdl2 $sdl_version source package" >&2
    exit 1
  fi
  (cd "$work" && apt-get source --download-only "libsdl2=$version" >/dev/null &&
    dpkg-source --no-check -x ./libsdl2_*.dsc src >/dev/null)
  emcmake cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$sdl_prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_RENDER=OFF \
    -DSDL_LOADSO=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF >"$work/configure.log" 2>&1 ||
    { tail -n 40 "$work/configure.log"; echo "build-web: configuring SDL2 failed" >&2; exit 1; }
  nice -n 10 cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; echo "build-web: building SDL2 failed" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
  echo "$version" >"$sdl_prefix/.complete"
  rm -rf "$work"
}

if [ ! -f "$sdl_prefix/.complete" ]; then
  echo "build-web: building SDL2 $sdl_version for the web into $sdl_prefix (once; it takes several minutes)"
  start=$(date +%s)
  build_sdl
  echo "build-web: SDL2 built in $(( $(date +%s) - start )) s"
fi

emcmake cmake --preset web -DSDL2_DIR="$sdl_prefix/lib/cmake/SDL2" >/dev/null
nice -n 10 cmake --build build-web -j"$jobs"
echo "build-web: the site is in $root/build-web/site/"
