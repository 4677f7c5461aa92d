#pragma once
// Eases another action so that it oscillates at both ends.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseElasticInOut : public ActionEase {
 public:
  static EaseElasticInOut* create(FiniteTimeAction* action, float period = 0.3f);

 protected:
  EaseElasticInOut(FiniteTimeAction* action, float period) : ActionEase(action), period_(period) {}
  float ease(float t) const override;

 private:
  float period_;
};

}  // namespace engine
