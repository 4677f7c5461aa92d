#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                   const std::string& name) {
  auto* t = new Texture();
  t->name_ = name;
  t->updatePixels(width, height, std::move(rgba));
  t->autorelease();
  return t;
}

Texture* Texture::createRenderTarget(int width, int height, const std::string& name) {
  auto* t = new Texture();
  t->name_ = name;
  t->width_ = width;
  t->height_ = height;
  t->renderTarget_ = true;
  t->autorelease();
  return t;
}

void Texture::updatePixels(int width, int height, std::vector<uint8_t> rgba) {
  pixels_ = std::move(rgba);
  pixelsReplaced(width, height);
}

void Texture::copyPixels(int width, int height, const std::vector<uint8_t>& rgba) {
  pixels_.assign(rgba.begin(), rgba.end());
  pixelsReplaced(width, height);
}

void Texture::pixelsReplaced(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // A short buffer would make every backend read past its end: pad it (transparent) instead.
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  if (pixels_.size() != expected) {
    log("texture %s: %zu bytes of pixels for %d x %d, padded", name_.c_str(), pixels_.size(), width_,
        height_);
    pixels_.resize(expected, 0);
  }
  // The backend keeps its upload and refreshes it when it sees the new generation.
  ++generation_;
}

}  // namespace engine
