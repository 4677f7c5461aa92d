#pragma once
// Eases another action so that it overshoots its end a little, then settles.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
 public:
  static EaseBackOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseBackOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
