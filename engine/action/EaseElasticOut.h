#pragma once
// Eases another action so that it springs past its end and settles with decaying oscillations.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
 public:
  static EaseElasticOut* create(FiniteTimeAction* action, float period = 0.3f);

 protected:
  EaseElasticOut(FiniteTimeAction* action, float period) : ActionEase(action), period_(period) {}
  float ease(float t) const override;

 private:
  float period_;
};

}  // namespace engine
