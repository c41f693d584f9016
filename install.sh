#!/usr/bin/env bash
# Builds the game as ./run.sh does and installs it under a prefix (default ~/.local): the
# launcher DIR/bin/vetwick, the game with its module in DIR/lib/vetwick, a desktop entry and
# its icon. Usage: ./install.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")"
prefix="${1:-$HOME/.local}"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release --target vetwick Vetwick
cmake --install build/release --prefix "$prefix"
echo "Installed: $prefix/bin/vetwick"
