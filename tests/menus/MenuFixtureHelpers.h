#pragma once
// Small lookups the menu tests share: sprites by the picture they show, and sound calls by kind.
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

namespace menutest {

// The sprites in `node`'s tree that show `file` now, in tree order.
inline void collectSpritesShowing(engine::Node* node, const std::string& file,
                                  std::vector<engine::Sprite*>& out) {
  if (!node) return;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
    if (sprite->getFile() == file) out.push_back(sprite);
  for (engine::Node* child : node->getChildren()) collectSpritesShowing(child, file, out);
}

inline std::vector<engine::Sprite*> spritesShowing(engine::Node* node, const std::string& file) {
  std::vector<engine::Sprite*> out;
  collectSpritesShowing(node, file, out);
  return out;
}

// The first sprite in `node`'s tree showing `file`, or null.
inline engine::Sprite* spriteShowing(engine::Node* node, const std::string& file) {
  const std::vector<engine::Sprite*> all = spritesShowing(node, file);
  return all.empty() ? nullptr : all.front();
}

// The sound calls of kind `op`, in order.
inline std::vector<engine::SoundEvent> soundCalls(const engine::RecordingSoundEngine& sound,
                                                  engine::SoundOp op) {
  std::vector<engine::SoundEvent> out;
  for (const engine::SoundEvent& call : sound.calls())
    if (call.op == op) out.push_back(call);
  return out;
}

}  // namespace menutest
