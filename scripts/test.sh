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
log="$build/Testing/last-run.log"
mkdir -p "$build/Testing"
status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" 2>&1 | tee "$log" || status=$?
# A green run says how many tests did not run. CI has a renderer and builds the assets, so every
# skip there is a test silently missing from the run: it fails the run.
skipped=$(grep -c '(Skipped)$' "$log" || true)
echo "Skipped tests: $skipped"
[ "$status" -eq 0 ] || exit "$status"
case "${CI:-}" in
  "" | false | 0) ;;
  *) if [ "$skipped" -gt 0 ]; then
       echo "CI has everything the tests need, so no test may skip (see $log)" >&2
       exit 1
     fi ;;
esac
# The browser build and its browser test (scripts/web.sh; its libraries are built once and cached).
# LUMI_WEB=0 leaves them out.
if [ "${LUMI_SANITIZE:-0}" != 1 ] && [ "${LUMI_WEB:-1}" != 0 ]; then
  scripts/web.sh --test
fi
