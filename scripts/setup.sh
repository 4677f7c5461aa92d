#!/usr/bin/env bash
# Installs every Debian package the game, its asset generator, its tests and benchmarks need.
# Safe to run again: it asks apt only for what is missing and stays quiet when nothing is.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build clang-format
  # window, input, audio, renderer, pictures, text
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libharfbuzz-dev libfontconfig-dev
  # screenshots are deflated with zlib
  zlib1g-dev
  # headless accelerated drawing through Mesa (llvmpipe) over EGL
  libegl-mesa0 libegl1 libgl1-mesa-dri libgles2 libegl-dev
  # audio decoding and encoding
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  # property lists, HTTP
  libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev
  # asset generator
  libcairo2-dev libpango1.0-dev libvorbis-dev
  # the voice lines: Festival with its HTS voice, levelled by loudness (EBU R128)
  festival festvox-us-slt-hts libebur128-dev
  # fonts that cover all eleven interface languages
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-noto-ui-core fonts-freefont-ttf
  # the rounded face of the generated button and title lettering
  fonts-comfortaa
  # tests, benchmarks, fuzzing
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # driver tests read the JSON-lines trace back; the start-up figure is timed with hyperfine
  nlohmann-json3-dev hyperfine
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
