#include "engine/render/TextureCache.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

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

// Width and height from a PNG's signature and IHDR chunk; false when the file is not a PNG.
bool readPngSize(const std::string& path, uint32_t& width, uint32_t& height) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char header[24];
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const size_t got = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0)
    return false;
  const auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
           uint32_t{header[at + 3]};
  };
  width = be32(16);
  height = be32(20);
  return true;
}

// The picture as straight-alpha RGBA bytes; null with `error` set (libpng's reason) when the file
// is damaged. libpng's whole-picture reader converts every PNG colour type and depth to that.
Texture* loadPng(const std::string& path, const std::string& name, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = image.message;
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  return Texture::createWithPixels(static_cast<int>(image.width), static_cast<int>(image.height),
                                   std::move(px), name);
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
    uint32_t width = 0, height = 0;
    if (!readPngSize(*path, width, height)) {
      log("picture unreadable, showing a placeholder: %s (not a PNG file)", file.c_str());
    } else if (width > static_cast<uint32_t>(maxSide_) || height > static_cast<uint32_t>(maxSide_)) {
      // Decoding first would cost width x height x 4 bytes (gigabytes for a 20000-pixel side).
      log("picture too large, showing a placeholder: %s (%u x %u, at most %d on a side)", file.c_str(), width,
          height, maxSide_);
    } else {
      std::string error;
      t = loadPng(*path, file, error);
      if (!t) log("picture unreadable, showing a placeholder: %s (%s)", file.c_str(), error.c_str());
    }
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

std::vector<std::pair<std::string, size_t>> TextureCache::heldPictures() const {
  std::vector<std::pair<std::string, size_t>> held;
  for (const auto& [file, texture] : textures_)
    held.emplace_back(file, texture ? texture->pixels().size() : 0);
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return held;
}

size_t TextureCache::removeUnused() {
  size_t removed = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const Texture* t = it->second.get();
    if (t && t->referenceCount() == 1 && !t->isPlaceholder()) {
      it = textures_.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

}  // namespace engine
