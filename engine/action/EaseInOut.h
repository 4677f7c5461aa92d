#pragma once
// Eases another action so that it accelerates, then decelerates (power `rate` at both ends).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(FiniteTimeAction* action, float rate);

 protected:
  EaseInOut(FiniteTimeAction* action, float rate) : ActionEase(action), rate_(rate) {}
  float ease(float t) const override;

 private:
  float rate_;
};

}  // namespace engine
