#!/usr/bin/env bash
# Builds the Debian package (build/lumisalon_<version>_<arch>.deb), then checks it the way a
# parent's machine and Debian's tools would meet it: lintian finds no error, the software-centre
# entry validates, its dependencies are run-time packages only, and the game unpacked into an
# empty root starts from the installed files, draws its title and has nothing to warn about.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target lumisalon assets desktop-icons package-docs
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/lumisalon_*.deb | head -1)
echo "package: $deb"

version=$(dpkg-deb -f "$deb" Version)
logged=$(sed -n '1s/^lumisalon (\([^)]*\)).*/\1/p' packaging/changelog)
if [ "$logged" != "$version" ]; then
  echo "package: packaging/changelog starts with version '$logged', the package is $version: add an entry" >&2
  exit 1
fi
# Default level: errors and warnings. An error fails the package; a warning is shown.
echo "lintian: checking $deb"
lintian --fail-on error "$deb" || { echo "package: lintian found errors" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
if grep -q -- '-dev\b' <<<"$depends"; then
  echo "package: a development package among the dependencies" >&2
  exit 1
fi
# What the game opens at run time without linking (FFmpeg, curl, SDL_ttf, fontconfig) is invisible
# to dpkg-shlibdeps: CPACK_DEBIAN_PACKAGE_DEPENDS in CMakeLists.txt names it, and the package
# must carry it.
for opened in libavformat59 libavcodec59 libswresample4 libavutil57 libcurl4 libsdl2-ttf-2.0-0 libfontconfig1; do
  if ! grep -Eq "(^|, )$opened( |,|$)" <<<"$depends"; then
    echo "package: $opened (opened at run time) is not among the dependencies" >&2
    exit 1
  fi
done

root=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$root" "$data"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/games/lumisalon usr/share/applications/lumisalon.desktop \
         usr/share/metainfo/com.velmora.LumiSalon.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/lumisalon.png \
         usr/share/lumisalon/Resources/fonts/fontmap.txt \
         usr/share/man/man6/lumisalon.6.gz usr/share/doc/lumisalon/copyright \
         usr/share/doc/lumisalon/changelog.gz; do
  [ -e "$root/$f" ] || { echo "package: $f is missing" >&2; exit 1; }
done
appstreamcli validate --no-net "$root/usr/share/metainfo/com.velmora.LumiSalon.metainfo.xml" ||
  { echo "package: the software-centre entry does not validate" >&2; exit 1; }
# The manual page tells every script command that --help does.
if ! zcat "$root/usr/share/man/man6/lumisalon.6.gz" | grep -q 'http STATUS'; then
  echo "package: the manual page lacks what --help says" >&2
  exit 1
fi
# Run from the unpacked root, with the build tree out of reach: the game must find its assets
# beside its own folder.
shot="$data/title.png"
(cd "$data" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/usr/games/lumisalon" --headless --frames 60 --data-dir "$data/store" --screenshot "$shot" \
  >"$data/run.log" 2>&1) || { cat "$data/run.log" >&2; echo "package: the installed game failed" >&2; exit 1; }
# Standard error carries warnings only (a missing picture, sound or font among them): there must be none.
if [ -s "$data/run.log" ]; then
  cat "$data/run.log" >&2
  echo "package: the installed game warned" >&2
  exit 1
fi
[ -s "$shot" ] || { echo "package: no screenshot" >&2; exit 1; }
cp "$shot" "$build/package-title.png"
echo "package: installed into an empty root and ran; its title is in $build/package-title.png"
