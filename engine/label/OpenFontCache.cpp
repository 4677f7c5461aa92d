/*
 * Lends out SDL_ttf fonts it owns: a pointer from open stays good until releaseUnused or the
 * destructor closes it, so it must be fetched again after a release.
 */
#include "engine/label/OpenFontCache.h"

#include "engine/base/Log.h"
#include "engine/label/TextLibraries.h"

namespace engine {

namespace {
const TextLibraries& lib() { return TextLibraries::get(); }
}  // namespace

OpenFontCache::~OpenFontCache() {
  // The empty test comes first because lib() would load the libraries just to destroy an unused
  // cache.
  if (open_.empty() || !lib().TTF_WasInit()) return;
  for (auto& entry : open_) {
    if (entry.second.font) lib().TTF_CloseFont(entry.second.font);
  }
}

_TTF_Font* OpenFontCache::open(const FontFace& face, int pixelSize) {
  auto it = open_.find(FaceAtSize{face, pixelSize});
  if (it != open_.end()) {
    it->second.usedSinceRelease = true;
    return it->second.font;
  }
  TTF_Font* font = lib().TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  if (!font) warn("fonts: cannot open %s: %s", face.file.c_str(), SDL_GetError());
  // A failed open is stored as null too, so later calls find it above and neither retry nor warn.
  open_[std::make_pair(face, pixelSize)] = OpenFont{font, true};
  return font;
}

size_t OpenFontCache::releaseUnused() {
  size_t closed = 0;
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->second.font && !it->second.usedSinceRelease) {
      lib().TTF_CloseFont(it->second.font);
      it = open_.erase(it);
      ++closed;
    } else {
      // A font opened once survives the next release, which clears its mark, and closes at the one
      // after.
      it->second.usedSinceRelease = false;
      ++it;
    }
  }
  return closed;
}

size_t OpenFontCache::openFonts() const {
  size_t count = 0;
  for (const auto& entry : open_) count += entry.second.font ? 1 : 0;
  return count;
}

bool OpenFontCache::provides(_TTF_Font* font, char32_t codepoint) {
  return font && lib().TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint)) != 0;
}

}  // namespace engine
