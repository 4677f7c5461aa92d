#pragma once
// Loads each picture once (through the asset search path) and shares it. A missing or unreadable
// picture gives one log line naming it and a visible placeholder of a fixed size, never a crash.
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
 public:
  static constexpr int kPlaceholderSize = 64;

  static TextureCache& instance();

  // The texture of asset `file` (retained by the cache); never null.
  Texture* addImage(const std::string& file);
  Texture* find(const std::string& file) const;
  void removeAll();

 private:
  std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
