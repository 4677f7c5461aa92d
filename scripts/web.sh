#!/usr/bin/env bash
# Builds the game for the browser and writes the static site to build-web/site/ (index.html at its
# root; any static file server can serve it).
#   scripts/web.sh           set up, build the libraries once (cached), build the game, write the site
#   scripts/web.sh --serve   the same, then serve the site on http://127.0.0.1:8080/
#   scripts/web.sh --test    the same, then the browser test (web/test/browser-test.mjs)
# The libraries (SDL2, FreeType, HarfBuzz, SDL_ttf, libpng, zlib, pugixml) are built from
# Debian's source packages with Debian's emscripten into ~/.cache/lumisalon-web/ (or
# $LUMI_WEB_CACHE), keyed by their versions, the compiler and the build script, so only the
# first run pays for them. Nothing is downloaded but Debian's packages and the test's npm lock.
# LUMI_ANALYTICS_ENDPOINT=URL names where the app-view hit goes (by default the page sends none).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
case "$mode" in build | --serve | --test) ;; *)
  echo "usage: scripts/web.sh [--serve | --test]" >&2
  exit 2
  ;;
esac

# --- set up -------------------------------------------------------------------------------------
scripts/setup.sh
# shellcheck source=scripts/apt.sh
source scripts/apt.sh
log=$PWD/build-web/setup.log
mkdir -p build-web
mapfile -t missing < <(apt_missing emscripten dpkg-dev libharfbuzz-bin fontconfig python3 chromium nodejs)
command -v npm >/dev/null || missing+=(npm)
apt_install web "$log" "${missing[@]}"
# Source packages need deb-src entries beside the deb ones.
if ! grep -q '^Version:' <<<"$(apt-cache showsrc zlib 2>/dev/null)"; then
  echo "web: adding deb-src entries beside the deb ones, then reading the package lists (log: $log)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q '^Types: deb$' "$f" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" |
      apt_privileged web tee "/etc/apt/sources.list.d/lumisalon-src-$(basename "$f")" >/dev/null
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      apt_privileged web tee /etc/apt/sources.list.d/lumisalon-src.list >/dev/null
  fi
  apt_update web "$log"
fi
# Debian's emscripten runs its JavaScript optimiser with the system's node modules.
export NODE_PATH=/usr/share/nodejs

# --- the libraries, once ------------------------------------------------------------------------
sources=(zlib libpng1.6 pugixml libsdl2 freetype harfbuzz libsdl2-ttf fontconfig)
cache=${LUMI_WEB_CACHE:-$HOME/.cache/lumisalon-web}
versions=""
for p in "${sources[@]}"; do
  # The newest, which is what apt-get source fetches.
  v=$(apt-cache showsrc "$p" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1)
  [ -n "$v" ] || { echo "web: no source package $p" >&2; exit 1; }
  versions+="$p=$v "
done
key=$( (echo "$versions"; emcc --version | head -n 1; cat scripts/web/build-libs.sh) | sha256sum | cut -c1-16)
libs="$cache/libs-$key"
if [ ! -f "$libs/.complete" ]; then
  src="$cache/src-$key"
  rm -rf "$src" "$libs"
  mkdir -p "$src"
  echo "web: fetching the source packages ($versions)"
  (cd "$src" && apt-get source "${sources[@]}" >>"$log" 2>&1) || apt_fail web "apt-get source" "$log"
  started=$(date +%s)
  scripts/web/build-libs.sh "$src" "$libs"
  # Only the header of fontconfig: the page has no fontconfig, but the text code's table of
  # functions is declared with its types.
  mkdir -p "$libs/include/fontconfig"
  cp "$(ls -d "$src"/fontconfig-[0-9]* | head -n 1)"/fontconfig/fontconfig.h "$libs/include/fontconfig/"
  rm -rf "$src"
  touch "$libs/.complete"
  echo "web: libraries built in $(($(date +%s) - started)) s into $libs"
fi

# --- the assets: the desktop build's, with the fonts the page bundles -------------------------
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f build/CMakeCache.txt ] || cmake -S . -B build "${generator[@]}" >/dev/null
cmake --build build --target assets desktop-icons -j "$(nproc)" >/dev/null
mkdir -p build-web
rm -rf build-web/Resources.new
cp -r build/Resources build-web/Resources.new
rm -rf build-web/Resources.new/.assetgen-stamps build-web/Resources.new/.keep
python3 scripts/web/fonts.py --fontmap Resources/fonts/fontmap.txt --texts Resources/MultiLanguage.plist \
  --out build-web/Resources.new
# Only a changed set is swapped in, so the preloaded package is remade only when it changed.
if [ -d build-web/Resources ] && diff -rq build-web/Resources build-web/Resources.new >/dev/null; then
  rm -rf build-web/Resources.new
else
  rm -rf build-web/Resources
  mv build-web/Resources.new build-web/Resources
fi

# --- the game -----------------------------------------------------------------------------------
endpoint=${LUMI_ANALYTICS_ENDPOINT:-}
emcmake cmake -S web -B build-web/game "${generator[@]}" -DLUMI_WEB_LIBS="$libs" \
  -DLUMI_WEB_ASSETS="$PWD/build-web/Resources" -DLUMI_ANALYTICS_ENDPOINT="$endpoint" >/dev/null
# The preloaded package is made by the link: a changed asset set must relink.
if [ build-web/Resources -nt build-web/game/lumisalon.data ] 2>/dev/null; then rm -f build-web/game/lumisalon.js; fi
cmake --build build-web/game -j "$(nproc)"

# --- the site -----------------------------------------------------------------------------------
site=build-web/site
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp web/site/lumi.css web/site/lumi.js web/site/manifest.webmanifest "$site.new/"
cp build-web/game/lumisalon.js build-web/game/lumisalon.wasm build-web/game/lumisalon.data "$site.new/"
for n in 128 256 512; do cp "build/icons/hicolor/${n}x${n}/apps/lumisalon.png" "$site.new/icons/icon-$n.png"; done
connect=""
if [ -n "$endpoint" ]; then
  # The content policy lets the page reach its own origin and the endpoint's, nothing else.
  connect=" $(printf '%s' "$endpoint" | sed -E 's|^(https?://[^/]+).*|\1|')"
fi
sed "s|@CONNECT@|$connect|" web/site/index.html >"$site.new/index.html"
files=$(cd "$site.new" && find . -type f | sed 's|^\./||' | sort)
version=$( (cd "$site.new" && echo "$files" | xargs sha256sum) | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed "s|@VERSION@|$version|; s|@FILES@|[$list]|" web/site/sw.js >"$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "web: site written to $site (version $version)"

case "$mode" in
  --serve)
    exec node web/test/serve.mjs "$site" 8080
    ;;
  --test)
    (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
    exec node web/test/browser-test.mjs "$site"
    ;;
esac
