#pragma once
// Fades a node to fully opaque (255) over a duration, from its opacity when the run starts.
#include "engine/action/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

 protected:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
