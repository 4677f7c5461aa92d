#pragma once
// Eases another action so that it first pulls back a little, then goes.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
 public:
  static EaseBackIn* create(FiniteTimeAction* action);

 protected:
  explicit EaseBackIn(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
