#!/usr/bin/env bash
# By hand, not in CI: plays the game in a real window under Xvfb with a small window manager,
# makes the window fill screens of a few shapes, presses F11, and saves what the screen shows.
#   scripts/window-check.sh OUT_DIR [WIDTHxHEIGHT ...]   (default 1280x720 1920x1080 768x1024)
# Needs xvfb, xdotool, x11-apps (xwd), openbox and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?output folder}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 1920x1080 768x1024)
mkdir -p "$out"
display=:57
pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null || true; }
trap cleanup EXIT
for size in "${sizes[@]}"; do
  Xvfb $display -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  pids+=($xvfb)
  sleep 1
  DISPLAY=$display openbox >/dev/null 2>&1 &
  wm=$!
  pids+=($wm)
  sleep 1
  data=$(mktemp -d)
  DISPLAY=$display SDL_AUDIODRIVER=dummy build/lumisalon --data-dir "$data" --frames 600 >/dev/null 2>&1 &
  game=$!
  pids+=($game)
  sleep 3
  win=$(DISPLAY=$display xdotool search --sync --name "Lumi Salon" | head -n 1)
  # Fill the screen the way a maximised window would.
  DISPLAY=$display xdotool windowmove "$win" 0 0 windowsize "$win" "${size%x*}" "${size#*x}"
  sleep 1.5
  DISPLAY=$display xwd -root -silent | convert xwd:- "$out/window-$size.png"
  # F11: full screen through the window manager, then back.
  DISPLAY=$display xdotool windowactivate --sync "$win" key F11
  sleep 1.5
  DISPLAY=$display xwd -root -silent | convert xwd:- "$out/fullscreen-$size.png"
  DISPLAY=$display xwininfo -id "$win" | grep -E "Width|Height" | tr -s ' ' >"$out/fullscreen-$size.txt"
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
  kill $wm $xvfb 2>/dev/null || true
  wait $wm $xvfb 2>/dev/null || true
  rm -rf "$data"
done
echo "window-check: pictures in $out"
