#!/usr/bin/env bash
# Installs from Debian's archive whatever the game, its tests and its tools need and is not yet installed,
# and the packages named as arguments (the Windows build asks for its cross compiler this way).
# Safe to run again: it installs nothing when everything is present.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libglm-dev python3-glad
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick libgl1-mesa-dri xfonts-base
  clang-14 libclang-rt-14-dev
  dpkg-dev file lintian desktop-file-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed."
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may hold apt's lock for a while: wait for it.
$sudo apt-get -o DPkg::Lock::Timeout=600 update
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
