#pragma once
// Fades a node to fully transparent (0) over a duration, from its opacity when the run starts.
#include "engine/action/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

 protected:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
