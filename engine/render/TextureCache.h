#pragma once
// Loads each picture once (through the asset search path) and shares it. A missing or unreadable
// picture gives one log line naming it and a visible placeholder of a fixed size, never a crash.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  static constexpr int kPlaceholderSize = 64;
  // No picture larger than this on a side is decoded, whatever the renderer could hold.
  static constexpr int kMaxSide = 8192;

  static TextureCache& instance();

  // The texture of asset `file` (retained by the cache); never null.
  Texture* addImage(const std::string& file);
  Texture* find(const std::string& file) const;
  void removeAll();
  // Drops every picture nothing holds but the cache (a scene change leaves the old scene's
  // pictures so); placeholders stay, so a missing picture still logs once. Returns how many went.
  size_t removeUnused();
  // The pictures held now with the bytes of their pixels, largest first (memory reports).
  std::vector<std::pair<std::string, size_t>> heldPictures() const;

  // The largest side the renderer can hold (kMaxSide stays the ceiling). A larger picture is
  // refused from its header, before a byte of it is decoded, with the placeholder in its place.
  void setMaxTextureSide(int side) { maxSide_ = side < kMaxSide ? side : kMaxSide; }
  int maxTextureSide() const { return maxSide_; }

 private:
  int maxSide_ = kMaxSide;
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
