#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly, from Debian's source packages, with
# Debian's emscripten, into PREFIX/include and PREFIX/lib (static archives only).
#   scripts/web/build-libs.sh SOURCES PREFIX
# SOURCES holds the unpacked source packages (apt-get source). Nothing is downloaded here:
# emscripten's ports would reach for the internet, so every library is built from its source.
# The small ones are compiled file by file (their own build systems only add configure time);
# SDL2 and FreeType go through their CMake builds.
set -euo pipefail
src=$(realpath "$1")
prefix=$2
mkdir -p "$prefix/include" "$prefix/lib"
prefix=$(realpath "$prefix")
work=$(mktemp -d "${TMPDIR:-/tmp}/lumisalon-weblibs.XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
cflags=(-O2)

one() { ls -d "$src"/"$1"-[0-9]* | head -n 1; }

# Compiles C or C++ files in parallel into PREFIX/lib/lib$1.a; the rest: flags then "--" files.
archive() {
  local name=$1; shift
  local flags=() files=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  files=("$@")
  local out="$work/$name"
  mkdir -p "$out"
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'f="$1"; shift; case "$f" in *.c) c=emcc;; *) c=em++;; esac; $c "$@" -c "$f" -o "'"$out"'/$(basename "$f").o"' \
    _ {} "${cflags[@]}" "${flags[@]}"
  emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
}

echo "web libraries: zlib"
z=$(one zlib)
cp "$z"/zlib.h "$prefix/include/"
# What zlib's configure does: everyone who includes zconf.h then agrees on the size of z_off_t.
sed 's|^#ifdef HAVE_UNISTD_H .*|#if 1|' "$z"/zconf.h >"$prefix/include/zconf.h"
archive z -DHAVE_UNISTD_H -- "$z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c


echo "web libraries: libpng"
p=$(one libpng1.6)
cp "$p"/scripts/pnglibconf.h.prebuilt "$prefix/include/pnglibconf.h"
archive png -I"$prefix/include" -DPNG_ARM_NEON_OPT=0 -- \
  "$p"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$p"/png.h "$p"/pngconf.h "$prefix/include/"

echo "web libraries: pugixml"
x=$(one pugixml)
archive pugixml -- "$x"/src/pugixml.cpp
cp "$x"/src/pugixml.hpp "$x"/src/pugiconfig.hpp "$prefix/include/"

echo "web libraries: SDL2"
s=$(one libsdl2)
emcmake cmake -S "$s" -B "$work/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >"$work/sdl2.log" 2>&1 ||
  { tail -n 30 "$work/sdl2.log"; exit 1; }
cmake --build "$work/sdl2" -j "$jobs" >>"$work/sdl2.log" 2>&1 || { tail -n 30 "$work/sdl2.log"; exit 1; }
cmake --install "$work/sdl2" >>"$work/sdl2.log" 2>&1

echo "web libraries: FreeType"
f=$(one freetype)
emcmake cmake -S "$f" -B "$work/freetype" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$work/freetype.log" 2>&1 ||
  { tail -n 30 "$work/freetype.log"; exit 1; }
cmake --build "$work/freetype" -j "$jobs" >>"$work/freetype.log" 2>&1 || { tail -n 30 "$work/freetype.log"; exit 1; }
cmake --install "$work/freetype" >>"$work/freetype.log" 2>&1

echo "web libraries: HarfBuzz"
h=$(one harfbuzz)
# One amalgamated unit; no threads in the page, so no locking either.
archive harfbuzz -DHAVE_FREETYPE=1 -DHB_NO_MT -I"$prefix/include/freetype2" -- "$h"/src/harfbuzz.cc
mkdir -p "$prefix/include/harfbuzz"
cp "$h"/src/hb*.h "$prefix/include/harfbuzz/"

echo "web libraries: SDL_ttf"
t=$(one libsdl2-ttf)
archive SDL2_ttf -DTTF_USE_HARFBUZZ=1 -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" \
  -I"$prefix/include/harfbuzz" -- "$t"/SDL_ttf.c
cp "$t"/SDL_ttf.h "$prefix/include/SDL2/"
echo "web libraries: done in $prefix"
