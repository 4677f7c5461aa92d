#!/usr/bin/env bash
# Sets up the machine, builds everything (game, assets, tests, benchmarks) and runs the tests.
# LUMI_SANITIZE=1 builds into build-asan with address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build
flags=()
if [ "${LUMI_SANITIZE:-0}" = 1 ]; then build=build-asan; flags+=(-DLUMI_SANITIZE=ON); fi
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" "${generator[@]}" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
# Tests never open a window or an audio device.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
# The browser build and its browser test (scripts/web.sh; its libraries are built once and cached).
# LUMI_WEB=0 leaves them out.
if [ "${LUMI_SANITIZE:-0}" != 1 ] && [ "${LUMI_WEB:-1}" != 0 ]; then
  scripts/web.sh --test
fi
