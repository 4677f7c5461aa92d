#pragma once
// Eases another action so that it decelerates (progress to the power 1 / `rate`).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseOut : public ActionEase {
 public:
  static EaseOut* create(FiniteTimeAction* action, float rate);

 protected:
  EaseOut(FiniteTimeAction* action, float rate) : ActionEase(action), rate_(rate) {}
  float ease(float t) const override;

 private:
  float rate_;
};

}  // namespace engine
