#!/usr/bin/env bash
# Builds the game and starts it: a window where there is a display, otherwise the headless
# autoplay with its trace. Extra arguments go to the game (e.g. --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release --target vetwick Vetwick
exec build/release/bin/vetwick "$@"
