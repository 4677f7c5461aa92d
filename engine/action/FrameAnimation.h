#pragma once
// Shows pictures one after the other on a sprite, each for a fixed time, once: the sprite's texture
// is swapped (its rectangle kept) and it keeps the last picture when the run ends. Pictures load
// through the texture cache when the animation is made, which scenes do while they are built, so
// a face's first blink in play decodes nothing; a missing one shows the cache's placeholder. On a
// node that is not a sprite it logs once and does nothing.
#include <string>
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class Sprite;
class Texture;

class FrameAnimation : public ActionInterval {
 public:
  static FrameAnimation* create(float delayPerFrame, std::vector<std::string> files);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  size_t frameCount() const { return files_.size(); }

 protected:
  FrameAnimation(float delayPerFrame, std::vector<std::string> files);

 private:
  std::vector<std::string> files_;
  std::vector<RefPtr<Texture>> textures_;  // one for each file
  Sprite* sprite_ = nullptr;               // the target, when it is a sprite
  size_t shown_ = 0;                       // frame shown now + 1 (0: none yet this run)
};

}  // namespace engine
