#!/usr/bin/env bash
# Installs every Debian package the game, its asset generator, its tests, benchmarks and package
# need, on Debian bookworm. Safe to run again: it asks apt only for what is missing and stays quiet
# when nothing is. As root it runs apt itself; otherwise through sudo. apt's own output goes to a
# log file, named when something fails, so a slow install still shows where it is (scripts/apt.sh,
# which scripts/web.sh shares).
set -euo pipefail
cd "$(dirname "$0")/.."

# One package a line, so additions from several branches merge cleanly.
packages=(
  # compilers and build tools (build-essential brings dpkg-dev, which the package's
  # dependencies are read with)
  build-essential
  cmake
  pkg-config
  ninja-build
  clang-format
  # window, input, audio, renderer, pictures, text
  libsdl2-dev
  libsdl2-image-dev
  libsdl2-ttf-dev
  libharfbuzz-dev
  libfontconfig-dev
  # screenshots are deflated with zlib
  zlib1g-dev
  # headless accelerated drawing through Mesa (llvmpipe) over EGL
  libegl-mesa0
  libegl1
  libgl1-mesa-dri
  libgles2
  libegl-dev
  # audio decoding and encoding
  libavformat-dev
  libavcodec-dev
  libswresample-dev
  libavutil-dev
  # property lists, HTTP (TLS verification needs the certificate authorities)
  libpugixml-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev
  ca-certificates
  # asset generator
  libcairo2-dev
  libpango1.0-dev
  libvorbis-dev
  # the voice lines: Festival with its HTS voice, levelled by loudness (EBU R128)
  festival
  festvox-us-slt-hts
  libebur128-dev
  # fonts that cover all eleven interface languages
  fonts-dejavu-core
  fonts-noto-core
  fonts-noto-cjk
  fonts-noto-ui-core
  fonts-freefont-ttf
  # the rounded face of the generated button and title lettering
  fonts-comfortaa
  # the rounded bold face of scores, pop-ups and feedback words
  fonts-quicksand
  # tests, benchmarks, fuzzing
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  clang
  libclang-rt-14-dev
  # driver tests read the JSON-lines trace back; the start-up figure is timed with hyperfine
  nlohmann-json3-dev
  hyperfine
  # the Debian package: CPack asks `file` about every file; lintian and appstreamcli check it
  file
  lintian
  appstream
  # the manual page is made from --help
  help2man
)

# shellcheck source=scripts/apt.sh
source scripts/apt.sh
mapfile -t missing < <(apt_missing "${packages[@]}")
[ ${#missing[@]} -eq 0 ] && exit 0
apt_install setup "$PWD/build/setup.log" "${missing[@]}"
