#include "engine/render/Texture.h"

namespace engine {

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba, const std::string& name) {
  auto* t = new Texture();
  t->name_ = name;
  t->updatePixels(width, height, std::move(rgba));
  t->autorelease();
  return t;
}

void Texture::updatePixels(int width, int height, std::vector<uint8_t> rgba) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++generation_;
  backend.reset();
}

}  // namespace engine
