#pragma once
// Eases another action so that it winds up with growing oscillations, then goes.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseElasticIn : public ActionEase {
 public:
  static EaseElasticIn* create(FiniteTimeAction* action, float period = 0.3f);

 protected:
  EaseElasticIn(FiniteTimeAction* action, float period) : ActionEase(action), period_(period) {}
  float ease(float t) const override;

 private:
  float period_;
};

}  // namespace engine
