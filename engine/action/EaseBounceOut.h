#pragma once
// Eases another action so that it drops onto its end and bounces to rest.
#include "engine/action/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
 public:
  static EaseBounceOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseBounceOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
