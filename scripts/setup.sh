#!/usr/bin/env bash
# Installs from Debian's archive what is not yet installed of the package groups named and of any package
# named (the cross builds ask for their compilers this way). Usage: setup.sh [--GROUP ...] [PACKAGE ...].
#   --play     build the game
#   --display  run it on a virtual display and drive it (the end-to-end tests, scripts/play.sh without a
#              display)
#   --tools    build the map and asset tools
#   --test     the unit tests and benchmarks, the fuzzing and sanitizer compiler, the packaging checkers
# With no group, every group: all that the game, its tools and every test need.
# Safe to run again: it installs nothing when everything is present.
set -euo pipefail

group_names=(play display tools test)
declare -A groups=(
  [play]="g++ cmake make pkg-config libsdl2-dev libglm-dev python3-glad"
  [display]="xvfb x11-utils xdotool imagemagick libgl1-mesa-dri xfonts-base"
  [tools]="libsdl2-image-dev"
  [test]="libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev dpkg-dev file lintian desktop-file-utils"
)

chosen=()
packages=()
for argument in "$@"; do
  case "$argument" in
    --*)
      if [ -z "${groups[${argument#--}]+set}" ]; then
        echo "setup: no package group ${argument}; the groups are: ${group_names[*]/#/--}" >&2
        exit 1
      fi
      chosen+=("${argument#--}")
      ;;
    *) packages+=("$argument") ;;
  esac
done
if [ ${#chosen[@]} -eq 0 ]; then
  chosen=("${group_names[@]}")
fi
for group in "${chosen[@]}"; do
  read -r -a members <<<"${groups[$group]}"
  packages+=("${members[@]}")
done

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
