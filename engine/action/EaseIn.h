#pragma once
// Eases another action so that it accelerates (progress to the power `rate`).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseIn : public ActionEase {
 public:
  static EaseIn* create(FiniteTimeAction* action, float rate);

 protected:
  EaseIn(FiniteTimeAction* action, float rate) : ActionEase(action), rate_(rate) {}
  float ease(float t) const override;

 private:
  float rate_;
};

}  // namespace engine
