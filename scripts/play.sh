#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in a window. Extra arguments go to the game
# (for example: scripts/play.sh --lang fr).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f build/CMakeCache.txt ] || cmake -S . -B build "${generator[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target lumisalon assets
exec build/lumisalon "$@"
