/*
 * Keeps a picture's pixels together with a record of which version they are and which rows
 * changed, so a backend can refresh its upload cheaply. Every change of pixels takes a new
 * generation number. A full replacement also restarts the row record, while a same-shaped copy
 * widens it. A backend passes the generation it holds to rowsToUpload, uploads those rows, then
 * calls markUploaded to start the record afresh.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_generations{0};
}  // namespace

// Numbers start at 1, so 0 is left to textures that never received pixels, such as render targets.
uint64_t Texture::nextGeneration() { return ++g_generations; }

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

// This room serves copyPixels; updatePixels moves in the caller's buffer, and that buffer's
// capacity with it.
void Texture::reservePixels(size_t bytes) {
  if (bytes > pixels_.capacity()) pixels_.reserve(bytes);
}

void Texture::copyPixels(int width, int height, const std::vector<uint8_t>& rgba) {
  const size_t rowBytes = static_cast<size_t>(std::max(width, 0)) * 4;
  const bool sameShape = width == width_ && height == height_ && width > 0 && height > 0 &&
                         rgba.size() == pixels_.size() &&
                         rgba.size() == rowBytes * static_cast<size_t>(height);
  if (!sameShape) {
    pixels_.assign(rgba.begin(), rgba.end());
    pixelsReplaced(width, height);
    return;
  }
  // Only the rows that differ are copied, and only they are uploaded again.
  auto rowDiffers = [&](int y) {
    const size_t at = rowBytes * static_cast<size_t>(y);
    return std::memcmp(pixels_.data() + at, rgba.data() + at, rowBytes) != 0;
  };
  int first = 0;
  while (first < height && !rowDiffers(first)) ++first;
  int end = height;
  while (end > first && !rowDiffers(end - 1)) --end;
  if (first < end) {
    std::copy(rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(first)),
              rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(end)),
              pixels_.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(first)));
    if (changed_.empty()) {
      changed_ = {first, end};
    } else {
      // One range covers all changes since the last upload: row 1 and later row 3 give {1, 4}, so
      // unchanged row 2 is uploaded too.
      changed_.first = std::min(changed_.first, first);
      changed_.end = std::max(changed_.end, end);
    }
  }
  // Advances even when no row differed; rowsToUpload may then return an empty range for an older
  // generation.
  generation_ = nextGeneration();
}

Texture::Rows Texture::rowsToUpload(uint64_t held) const {
  if (held == generation_) return {};
  // A generation older than changedSince_ predates the record, so it falls through to all rows.
  if (held >= changedSince_ && held < generation_) return changed_;
  return {0, height_};
}

void Texture::markUploaded() const {
  changedSince_ = generation_;
  changed_ = {};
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
  // The backend keeps its upload and refreshes it when it sees the new generation; every row is new.
  generation_ = nextGeneration();
  // Puts every earlier generation before the record, which makes rowsToUpload answer with the
  // whole height.
  changedSince_ = generation_;
  changed_ = {};
}

}  // namespace engine
