/*
 * Turns a run's progress into a picture index and swaps the sprite's texture when that index
 * changes. The constructor loads the textures, startWithTarget finds the sprite and forgets what
 * was shown, and update does the swap.
 */
#include "engine/action/FrameAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

FrameAnimation* FrameAnimation::create(float delayPerFrame, std::vector<std::string> files) {
  return autoreleased(new FrameAnimation(delayPerFrame, std::move(files)));
}

// The base is initialised first, so files.size() is read before the vector is moved into files_.
FrameAnimation::FrameAnimation(float delayPerFrame, std::vector<std::string> files)
    : ActionInterval(std::max(0.0f, delayPerFrame) * static_cast<float>(files.size())),
      files_(std::move(files)) {
  if (files_.empty()) log("FrameAnimation: created without pictures; it changes nothing");
  textures_.reserve(files_.size());
  for (const std::string& file : files_) textures_.emplace_back(TextureCache::instance().addImage(file));
}

void FrameAnimation::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  shown_ = 0;
  sprite_ = dynamic_cast<Sprite*>(target);
  if (!sprite_) {
    log("FrameAnimation: %s is not a sprite; nothing to animate", target->className().c_str());
    return;
  }
}

void FrameAnimation::stop() {
  sprite_ = nullptr;
  ActionInterval::stop();
}

void FrameAnimation::update(float t) {
  if (!target_ || !sprite_ || textures_.empty()) return;
  const size_t count = textures_.size();
  // With 4 pictures, t = 0.5 gives frame 2. At t = 1 the product would be 4, one past the end, so
  // the last is taken directly.
  size_t frame = count - 1;
  if (t < 1.0f)
    frame = std::min(count - 1, static_cast<size_t>(std::max(0.0f, t) * static_cast<float>(count)));
  if (shown_ == frame + 1) return;
  shown_ = frame + 1;
  sprite_->setTexture(textures_[frame].get());
}

}  // namespace engine
