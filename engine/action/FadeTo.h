#pragma once
// Changes a node's opacity (0..255) to a value over a duration, from its opacity when the run starts.
// FadeIn (to 255) and FadeOut (to 0) are factories of it.
#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float duration, uint8_t opacity);

 private:
  uint8_t end_;
  uint8_t start_ = 255;
};

// Fades the node to fully opaque.
struct FadeIn {
  static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
// Fades the node to fully transparent.
struct FadeOut {
  static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

}  // namespace engine
