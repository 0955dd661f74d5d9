#!/usr/bin/env bash
# Configures and builds the game, its tests and its tools into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build build -j"$(nproc)"
