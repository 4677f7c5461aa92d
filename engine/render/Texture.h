#pragma once
// A picture in memory: RGBA pixels decoded once from a PNG (or made by the engine, for labels and
// placeholders). Backends upload it lazily the first time they draw it, so headless runs that never
// draw never touch a GPU. Shared through the TextureCache.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture : public Ref {
 public:
  // Takes RGBA8 pixels, rows top to bottom, width * height * 4 bytes. Auto-released.
  static Texture* createWithPixels(int width, int height, std::vector<uint8_t> rgba, const std::string& name);
  // A texture whose pixels live only in a backend (transitions draw scenes into it): it keeps no
  // pixels here, and shows nothing on a backend that cannot draw into textures. Auto-released.
  static Texture* createRenderTarget(int width, int height, const std::string& name);

  int width() const { return width_; }
  int height() const { return height_; }
  Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  const std::string& name() const { return name_; }  // the asset name it was loaded from
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }
  // Replaces the pixels (labels re-rendered, render textures); backends re-upload on next draw,
  // seeing the new generation.
  void updatePixels(int width, int height, std::vector<uint8_t> rgba);
  // The same with a copy of `rgba`, made in the storage the texture already has: a render texture
  // publishes its picture after every stroke of a rubbing finger, and a new buffer each time
  // would be megabytes allocated a frame.
  void copyPixels(int width, int height, const std::vector<uint8_t>& rgba);
  // Room for pictures of up to `bytes` without new storage (a label whose text keeps changing).
  void reservePixels(size_t bytes);
  size_t pixelCapacity() const { return pixels_.capacity(); }
  // Counted over every texture of the process, so a texture and one of its generations name one
  // set of pixels for good (a renderer that keeps what it drew can tell it is still current).
  uint64_t generation() const { return generation_; }

  // The rows (top to bottom, `end` past the last) a backend that holds generation `held` must
  // upload again to show the current pixels: none when it is current, the rows changed since when
  // they are known, else all of them. A rubbing finger changes a few rows of a full-screen picture
  // a frame, and uploading all of it each time is most of such a frame's drawing.
  struct Rows {
    int first = 0, end = 0;
    bool empty() const { return end <= first; }
  };
  Rows rowsToUpload(uint64_t held) const;
  // The backend now holds the current pixels: later changes are counted from here.
  void markUploaded() const;
  bool isRenderTarget() const { return renderTarget_; }

  // Backend upload slot: owned by the backend that created it.
  struct BackendData {
    virtual ~BackendData() = default;
  };
  mutable std::unique_ptr<BackendData> backend;

 private:
  Texture() = default;
  static uint64_t nextGeneration();
  // Pads pixels_ to the size `width` and `height` call for and marks the new generation.
  void pixelsReplaced(int width, int height);
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string name_;
  bool placeholder_ = false;
  bool renderTarget_ = false;
  uint64_t generation_ = 0;
  // The rows changed since generation `changedSince_` (a backend's record, so mutable: uploading
  // changes no pixel).
  mutable uint64_t changedSince_ = 0;
  mutable Rows changed_;
};

}  // namespace engine
