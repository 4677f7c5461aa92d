#pragma once
// Animates a progress timer's percentage to a value over a duration, from its percentage when the
// run starts.
#include "engine/action/ProgressFromTo.h"

namespace engine {

class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float percent);

  void startWithTarget(Node* target) override;

 protected:
  ProgressTo(float duration, float percent) : ProgressFromTo(duration, 0, percent) {}
};

}  // namespace engine
