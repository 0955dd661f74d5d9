#!/usr/bin/env bash
# Builds SDL2 and SDL2_image for 64-bit Windows from Debian's source packages of the versions the Linux
# build uses, as static libraries with only what the game and its tools use, and prints the folder they
# are installed in. The result is kept under ~/.cache/maze/windows/ (MAZE_CACHE instead of ~/.cache/maze),
# keyed by both versions, so later runs reuse it. Called by scripts/build-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake

# Raise this when the way the libraries are built changes, so that cached builds are made again.
recipe=1
sdl=$(dpkg-query -W -f='${source:Package}=${source:Version}' libsdl2-dev)
image=$(dpkg-query -W -f='${source:Package}=${source:Version}' libsdl2-image-dev)
cache=${MAZE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/maze}/windows
prefix=$cache/${sdl#*=}-image-${image#*=}-r$recipe
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi

# Whether apt can fetch the source package named by `$1` (package=version).
source_known() {
  apt-cache showsrc "${1%=*}" 2>/dev/null | grep -qx "Version: ${1#*=}"
}

if ! source_known "$sdl" || ! source_known "$image"; then
  bash scripts/debian-source.sh >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/maze-windows-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
staging=$prefix.partial
rm -rf "$staging"
cd "$work"
apt-get source --download-only "$sdl" "$image" >&2
for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >&2; done
# dpkg-source unpacks into PACKAGE-UPSTREAMVERSION.
unpacked() {
  local version=${1#*=}
  version=${version#*:}
  echo "$work/${1%=*}-${version%-*}"
}

jobs=${MAZE_JOBS:-2}
# Only the video, events, timer, threads and file parts of SDL: no audio, joysticks, haptics, sensors,
# 2D renderer back-ends or shared library.
nice -n 10 cmake -S "$(unpacked "$sdl")" -B sdl-build -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$staging" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_LOCALE=OFF -DSDL_RENDER=OFF -DSDL_DIRECTX=OFF -DSDL_RENDER_D3D=OFF -DSDL_VULKAN=OFF \
  -DSDL_WASAPI=OFF -DSDL_VIRTUAL_JOYSTICK=OFF >&2
nice -n 10 cmake --build sdl-build -j"$jobs" >&2
cmake --install sdl-build >&2

# SDL_image only to write PNG pictures (the map checker's): its own PNG code, no image libraries.
nice -n 10 cmake -S "$(unpacked "$image")" -B image-build -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DCMAKE_FIND_ROOT_PATH="$staging" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=OFF >&2
nice -n 10 cmake --build image-build -j"$jobs" >&2
cmake --install image-build >&2
# Its package file asks for libpng whenever PNG is on, even when the library reads and writes PNG with its
# own code and links no libpng, as here.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)$/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' \
  "$staging/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
grep -q 'SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB' "$staging/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

printf '%s\n%s\n' "$sdl" "$image" >"$staging/complete"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
