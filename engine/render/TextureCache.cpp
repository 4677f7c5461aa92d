#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Magenta and white checks: impossible to mistake for real art.
Texture* makePlaceholder(const std::string& name) {
  const int n = TextureCache::kPlaceholderSize;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const bool check = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
      p[0] = 255;
      p[1] = check ? 0 : 255;
      p[2] = 255;
      p[3] = 255;
    }
  }
  Texture* t = Texture::createWithPixels(n, n, std::move(px), name);
  t->markPlaceholder();
  return t;
}

Texture* loadPng(const std::string& path, const std::string& name) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::vector<uint8_t> px(static_cast<size_t>(rgba->w * rgba->h * 4));
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&px[static_cast<size_t>(y * rgba->w * 4)],
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w * 4));
  }
  Texture* t = Texture::createWithPixels(rgba->w, rgba->h, std::move(px), name);
  SDL_FreeSurface(rgba);
  return t;
}

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
  if (Texture* t = find(file)) return t;
  Texture* t = nullptr;
  if (auto path = FileUtils::instance().fullPathFor(file)) {
    t = loadPng(*path, file);
    if (!t) log("picture unreadable, showing a placeholder: %s (%s)", file.c_str(), IMG_GetError());
  } else {
    log("picture missing, showing a placeholder: %s", file.c_str());
  }
  if (!t) t = makePlaceholder(file);
  textures_[file] = t;
  return t;
}

Texture* TextureCache::find(const std::string& file) const {
  auto it = textures_.find(file);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAll() { textures_.clear(); }

}  // namespace engine
