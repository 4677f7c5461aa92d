#pragma once
// Eases another action so that it pulls back at the start and overshoots at the end.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackInOut : public ActionEase {
 public:
  static EaseBackInOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseBackInOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
