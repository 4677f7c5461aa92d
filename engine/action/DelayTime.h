#pragma once
// Waits: a pause between the steps of a sequence.
#include "engine/action/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float t) override { (void)t; }

 protected:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
