#!/usr/bin/env bash
# Builds SDL2 for another platform from Debian's source package of the version the Linux build uses, as a
# static library (with SDL2_image beside it for Windows, where the map tools write PNG pictures), and
# prints the folder it is installed in as the last line; the rest goes to standard error.
# Usage: scripts/build-sdl.sh windows|web. Called by scripts/build-windows.sh and scripts/build-web.sh.
# The result is kept in ~/.cache/maze/ (MAZE_CACHE instead of ~/.cache/maze) in a folder named after the
# platform, the libraries' and the compiler's versions and a digest of the options below, so that a changed
# option, library or compiler builds it anew and everything else reuses it. MAZE_JOBS sets the parallel
# jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
target=${1:-}

# What differs between the platforms, and only that: the cross compiler's packages, how CMake runs it, its
# version, and the options. Audio and gamepads (SDL's joystick and game controller parts) are built in;
# the 2D renderer, haptics, sensors and what else the game does not use are left out.
case "$target" in
  windows)
    compiler_packages=(g++-mingw-w64-x86-64-posix)
    toolchain_file=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
    run_cmake=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain_file")
    compiler_version() { echo "gcc-$(x86_64-w64-mingw32-gcc-posix -dumpversion)"; }
    sdl_options=(
      # Sound through winmm, DirectSound (found among DirectX's headers) or WASAPI; the disk driver
      # (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE) records it to a file and the dummy one discards it,
      # which is how the tests under Wine hear the game without a sound card.
      -DSDL_AUDIO=ON -DSDL_DIRECTX=ON -DSDL_WASAPI=ON -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON
      # Gamepads through XInput, DirectInput and raw input, HID pads through SDL's own drivers; virtual
      # pads let tests under Wine press buttons without a device.
      -DSDL_JOYSTICK=ON -DSDL_XINPUT=ON -DSDL_HIDAPI=ON -DSDL_VIRTUAL_JOYSTICK=ON
      -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF
      -DSDL_RENDER=OFF -DSDL_RENDER_D3D=OFF -DSDL_VULKAN=OFF
    )
    # SDL_image only to write PNG pictures (the map checker's): its own PNG code, no image libraries.
    image_options=(
      -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF
      -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
      -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG_SAVE=OFF
    )
    ;;
  web)
    compiler_packages=(emscripten nodejs)
    source scripts/emscripten-env.sh
    toolchain_file=""
    run_cmake=(emcmake cmake)
    compiler_version() { echo "emscripten-$(emcc -dumpversion)"; }
    # Configuring runs every check through the compiler and node, so it is slow.
    sdl_options=(
      -DSDL_AUDIO=ON -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF  # sound through the browser's Web Audio
      -DSDL_JOYSTICK=ON -DSDL_HIDAPI=OFF                       # gamepads through its Gamepad API
      -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF
      -DSDL_MISC=OFF -DSDL_RENDER=OFF -DSDL_LOADSO=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
      -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
    )
    image_options=()
    ;;
  *)
    echo "usage: scripts/build-sdl.sh windows|web" >&2
    exit 1
    ;;
esac

# The Linux build's libraries give the source packages and their versions; the cross compiler is
# installed first, its version being part of the cache's key.
libraries=(libsdl2-dev)
[ ${#image_options[@]} -eq 0 ] || libraries+=(libsdl2-image-dev)
bash scripts/setup.sh --play "${compiler_packages[@]}" "${libraries[@]}" >&2
sources=()
names=""
for library in "${libraries[@]}"; do
  source=$(dpkg-query -W -f='${source:Package}=${source:Version}' "$library")
  sources+=("$source")
  version=${source#*=}
  names+="-${source%=*}-${version#*:}"
done

digest=$( (printf '%s\n' "${sdl_options[@]}" -- "${image_options[@]}"
  [ -z "$toolchain_file" ] || cat "$toolchain_file") | sha256sum | cut -c1-12)
cache=${MAZE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/maze}
prefix=$cache/$target$names-$(compiler_version)-$digest
mkdir -p "$cache"
# One build per folder at a time: a second run waits for the first, then finds the folder complete.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/recipe.txt" ]; then
  echo "$prefix"
  exit 0
fi

echo "build-sdl: building ${sources[*]} for $target into $prefix (once; it takes several minutes)" >&2
started=$SECONDS
work=$(mktemp -d "${TMPDIR:-/tmp}/maze-sdl-$target.XXXXXX")
log=$work/log
staging=$prefix.partial
rm -rf "$staging"
trap 'rm -rf "$work" "$staging"' EXIT
# Runs a step with its output in the log; when it fails, shows the log's end and stops.
step() {
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "build-sdl: failed: $*" >&2
    exit 1
  fi
}

# apt-get can fetch the source packages: a deb-src entry is added when it cannot. Builds for both
# platforms may run at once: they take turns here, as two updates of apt's lists at once fail.
exec 8>"$cache/sources.lock"
flock 8
for source in "${sources[@]}"; do
  if ! apt-cache showsrc "${source%=*}" 2>/dev/null | grep -qx "Version: ${source#*=}"; then
    bash scripts/debian-source.sh >&2
    break
  fi
done
cd "$work"
step apt-get source --download-only "${sources[@]}"
flock -u 8
for source in "${sources[@]}"; do
  version=${source#*=}
  step dpkg-source --no-check -x "${source%=*}_${version#*:}.dsc" "${source%=*}"
done

jobs=${MAZE_JOBS:-2}
# Builds and installs the unpacked source folder $1 into the staging folder with the options that follow.
build() {
  local name=$1
  shift
  step nice -n 10 "${run_cmake[@]}" -S "$name" -B "$name-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$staging" "$@"
  step nice -n 10 cmake --build "$name-build" -j"$jobs"
  step cmake --install "$name-build"
}
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF "${sdl_options[@]}"
if [ ${#image_options[@]} -gt 0 ]; then
  build libsdl2-image -DCMAKE_FIND_ROOT_PATH="$staging" "${image_options[@]}"
  # Its package file asks for libpng whenever PNG is on, even when the library reads and writes PNG with
  # its own code and links no libpng, as here.
  config=$staging/lib/cmake/SDL2_image/SDL2_imageConfig.cmake
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)$/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' "$config"
  grep -q 'SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB' "$config"
fi

# What the folder holds, for a reader; its presence marks the folder complete.
printf '%s\n' "$target" "${sources[@]}" "$(compiler_version)" "${sdl_options[@]}" "${image_options[@]}" \
  >"$staging/recipe.txt"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "build-sdl: built in $((SECONDS - started)) s" >&2
echo "$prefix"
