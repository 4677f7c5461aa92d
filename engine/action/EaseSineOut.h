#pragma once
// Eases another action so that it ends slowly (a quarter sine).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseSineOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
