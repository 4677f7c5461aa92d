#pragma once
// Eases another action so that it starts and ends slowly (a half sine).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(FiniteTimeAction* action);

 protected:
  explicit EaseSineInOut(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
