#include "engine/render/TextureCache.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/PictureReader.h"

namespace engine {

namespace {

// Magenta and white checks: impossible to mistake for real art.
Texture* makePlaceholder(const std::string& name) {
  const int n = TextureCache::kPlaceholderSize;
  std::vector<uint8_t> px(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Checks are 8 pixels wide: at x = 8, y = 0 the sum is 1, odd, so white; at x = 8, y = 8 it
      // is 2, so magenta again.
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
  // The signature fills bytes 0 to 7 and the first chunk's length 8 to 11, so its type sits at 12,
  // the width at 16 and the height at 20. A file shorter than 24 bytes fails here too.
  if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0 ||
      std::memcmp(header + 12, "IHDR", 4) != 0)
    return false;
  // PNG stores integers high byte first: bytes 0, 0, 1, 0 give 256 whatever the host's byte order.
  const auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
           uint32_t{header[at + 3]};
  };
  width = be32(16);
  height = be32(20);
  return true;
}

// The picture as straight-alpha RGBA bytes into `out` (Pixels), or Damaged with libpng's reason.
// libpng's whole-picture reader converts every PNG colour type and depth to that.
void loadPng(const std::string& path, TextureCache::Decoded& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    out.outcome = TextureCache::Decoded::Outcome::Damaged;
    out.error = image.message;
    return;
  }
  image.format = PNG_FORMAT_RGBA;
  try {
    out.rgba.resize(PNG_IMAGE_SIZE(image));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    out.outcome = TextureCache::Decoded::Outcome::OutOfMemory;
    return;
  }
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    out.outcome = TextureCache::Decoded::Outcome::Damaged;
    out.error = image.message;
    out.rgba = {};
    png_image_free(&image);
    return;
  }
  out.outcome = TextureCache::Decoded::Outcome::Pixels;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
}

size_t bytesOf(uint64_t width, uint64_t height) { return static_cast<size_t>(width * height * 4); }

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

namespace {
// A WebAssembly build without pthreads has no second thread to decode on: std::thread cannot start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHaveThreads = false;
#else
constexpr bool kHaveThreads = true;
#endif
}  // namespace

TextureCache::TextureCache() : reader_(std::make_unique<PictureReader>(kHaveThreads)) {}

TextureCache::~TextureCache() = default;

void TextureCache::setPreloading(bool on) {
  on = on && kHaveThreads;
  if (on == reader_->threaded()) return;
  reader_ = std::make_unique<PictureReader>(on);
  readAheadMark_ = 0;
}

bool TextureCache::preloading() const { return reader_->threaded(); }

size_t TextureCache::preloadedBytes() const { return reader_->outstandingBytes(); }

void TextureCache::finishPreloads() { reader_->waitUntilIdle(); }

bool TextureCache::readingAhead() const { return reader_->working(); }

void TextureCache::forgetPreloads() { reader_->clear(); }

void TextureCache::preload(const std::vector<std::string>& files) {
  if (!reader_->threaded()) return;
  for (const std::string& file : files) {
    // A picture only the cache holds goes at the next scene change (the one that opens the scene
    // it is read for, or the one the asker is entering now), so it is read again.
    if (auto held = textures_.find(file);
        held != textures_.end() && held->second.texture->referenceCount() > 1)
      continue;
    if (reader_->holds(file)) continue;
    // The path is found here, on the engine thread: the search path is the engine thread's.
    auto path = FileUtils::instance().fullPathFor(file);
    if (!path) continue;
    uint32_t width = 0, height = 0;
    if (!readPngSize(*path, width, height) || width > static_cast<uint32_t>(maxSide_) ||
        height > static_cast<uint32_t>(maxSide_))
      continue;
    reader_->read(file, *path, maxSide_, bytesOf(width, height), kPreloadBytes);
  }
}

TextureCache::Decoded TextureCache::decode(const std::string& path, int maxSide) {
  Decoded out;
  out.path = path;
  uint32_t width = 0, height = 0;
  if (!readPngSize(path, width, height)) return out;  // NotPng
  out.width = static_cast<int>(std::min<uint32_t>(width, INT32_MAX));
  out.height = static_cast<int>(std::min<uint32_t>(height, INT32_MAX));
  if (width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide)) {
    // Decoding first would cost width x height x 4 bytes (gigabytes for a 20000-pixel side).
    out.outcome = Decoded::Outcome::TooLarge;
    return out;
  }
  loadPng(path, out);
  return out;
}

void TextureCache::startRecording() {
  recording_ = true;
  recorded_.clear();
}

std::vector<std::string> TextureCache::stopRecording() {
  recording_ = false;
  return std::move(recorded_);
}

Texture* TextureCache::addImage(const std::string& file) {
  if (recording_ && std::find(recorded_.begin(), recorded_.end(), file) == recorded_.end())
    recorded_.push_back(file);
  if (auto it = textures_.find(file); it != textures_.end()) {
    it->second.lastUse = ++clock_;
    if (keepingPixels_ > 0) it->second.texture->keepPixels();
    return it->second.texture.get();
  }
  auto path = FileUtils::instance().fullPathFor(file);
  if (!path) {
    warn("picture missing, showing a placeholder: %s", file.c_str());
    return keep(file, nullptr, 0, false);
  }
  // Room is made from the header's size before the pixels are decoded, so that a picture that
  // cannot be kept costs no decode and what is let go for it goes first.
  uint32_t width = 0, height = 0;
  if (readPngSize(*path, width, height) && width <= static_cast<uint32_t>(maxSide_) &&
      height <= static_cast<uint32_t>(maxSide_) && !makeRoom(bytesOf(width, height))) {
    Decoded refused;
    refused.outcome = Decoded::Outcome::Pixels;
    refused.width = static_cast<int>(width);
    refused.height = static_cast<int>(height);
    reader_->take(file, *path);  // not kept, so what was read ahead goes too
    return adopt(file, std::move(refused));
  }
  if (auto ahead = reader_->take(file, *path)) return adopt(file, std::move(*ahead));
  return adopt(file, decode(*path, maxSide_));
}

Texture* TextureCache::adopt(const std::string& file, Decoded decoded) {
  if (auto it = textures_.find(file); it != textures_.end()) {
    it->second.lastUse = ++clock_;
    if (keepingPixels_ > 0) it->second.texture->keepPixels();
    return it->second.texture.get();
  }
  switch (decoded.outcome) {
    case Decoded::Outcome::NotPng:
      warn("picture unreadable, showing a placeholder: %s (not a PNG file)", file.c_str());
      return keep(file, nullptr, 0, false);
    case Decoded::Outcome::TooLarge:
      warn("picture too large, showing a placeholder: %s (%d x %d, at most %d on a side)", file.c_str(),
           decoded.width, decoded.height, maxSide_);
      return keep(file, nullptr, 0, false);
    case Decoded::Outcome::Damaged:
      warn("picture unreadable, showing a placeholder: %s (%s)", file.c_str(), decoded.error.c_str());
      return keep(file, nullptr, 0, false);
    case Decoded::Outcome::OutOfMemory:
      warn("picture not decoded, out of memory, showing a placeholder: %s (%d x %d)", file.c_str(),
           decoded.width, decoded.height);
      return keep(file, nullptr, 0, true);
    case Decoded::Outcome::Pixels:
      break;
  }
  const size_t bytes = bytesOf(static_cast<uint64_t>(decoded.width), static_cast<uint64_t>(decoded.height));
  if (decoded.rgba.size() != bytes || !makeRoom(bytes)) {
    warn(
        "picture budget spent, showing a placeholder: %s (%d x %d is %zu KiB; %zu of %zu KiB are held by "
        "pictures on screen)",
        file.c_str(), decoded.width, decoded.height, bytes >> 10, heldBytes_ >> 10, budget_ >> 10);
    return keep(file, nullptr, 0, true);
  }
  Texture* texture = nullptr;
  try {
    texture = Texture::createWithPixels(decoded.width, decoded.height, std::move(decoded.rgba), file);
    texture->setSourceFile(std::move(decoded.path));
  } catch (const std::bad_alloc&) {
    warn("picture not decoded, out of memory, showing a placeholder: %s (%d x %d)", file.c_str(),
         decoded.width, decoded.height);
    return keep(file, nullptr, 0, true);
  }
  if (keepingPixels_ > 0) {
    texture->keepPixels();
  } else if (pixelRelease_ == PixelRelease::AtOnce) {
    texture->releasePixels();
  }
  return keep(file, texture, bytes, false);
}

Texture* TextureCache::keep(const std::string& file, Texture* texture, size_t bytes, bool retry) {
  if (!texture) texture = makePlaceholder(file);
  Entry& entry = textures_[file];
  entry.texture = texture;
  entry.lastUse = ++clock_;
  entry.bytes = bytes;
  entry.retry = retry;
  heldBytes_ += bytes;
  return texture;
}

bool TextureCache::makeRoom(size_t bytes) {
  if (bytes > budget_) return false;
  if (heldBytes_ + bytes <= budget_) return true;
  // Only what nothing but the cache holds may go: a picture a scene shows stays, whatever it costs.
  std::vector<std::pair<uint64_t, const std::string*>> unshown;
  size_t unshownBytes = 0;
  for (const auto& [file, entry] : textures_) {
    if (entry.bytes > 0 && entry.texture->referenceCount() == 1) {
      unshown.emplace_back(entry.lastUse, &file);
      unshownBytes += entry.bytes;
    }
  }
  if (heldBytes_ - unshownBytes + bytes > budget_) return false;
  std::sort(unshown.begin(), unshown.end());
  size_t dropped = 0, droppedBytes = 0;
  for (const auto& [lastUse, file] : unshown) {
    if (heldBytes_ + bytes <= budget_) break;
    auto it = textures_.find(*file);
    heldBytes_ -= it->second.bytes;
    droppedBytes += it->second.bytes;
    ++dropped;
    textures_.erase(it);
  }
  log("picture budget reached: let go of %zu picture(s) no scene shows (%zu KiB) to keep %zu KiB more",
      dropped, droppedBytes >> 10, bytes >> 10);
  return true;
}

Texture* TextureCache::find(const std::string& file) const {
  auto it = textures_.find(file);
  return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeAll() {
  reader_->clear();
  textures_.clear();
  heldBytes_ = 0;
}

std::vector<std::pair<std::string, size_t>> TextureCache::heldPictures() const {
  std::vector<std::pair<std::string, size_t>> held;
  for (const auto& [file, entry] : textures_) held.emplace_back(file, entry.texture->heldPixelBytes());
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return held;
}

size_t TextureCache::removeUnused() {
  // A picture read ahead before the last scene change and still not asked for was for a scene that
  // did not open (a match left before its result, a frog that never fell): it goes at this one.
  reader_->forgetBefore(readAheadMark_);
  readAheadMark_ = reader_->nextMark();
  size_t removed = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    const Entry& entry = it->second;
    // A placeholder for want of room goes too: the next scene may have the room.
    if (entry.texture->referenceCount() == 1 && (!entry.texture->isPlaceholder() || entry.retry)) {
      heldBytes_ -= entry.bytes;
      it = textures_.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

}  // namespace engine
