#pragma once
// Eases another action so that it bounces at both ends.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBounceInOut : public ActionEase {
 public:
  static EaseBounceInOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseBounceInOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
