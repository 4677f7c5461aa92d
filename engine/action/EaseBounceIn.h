#pragma once
// Eases another action so that it bounces off the start before leaving it.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
 public:
  static EaseBounceIn* create(FiniteTimeAction* action);

 protected:
  explicit EaseBounceIn(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
