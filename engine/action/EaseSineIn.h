#pragma once
// Eases another action so that it starts slowly (a quarter sine).
#include "engine/action/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(FiniteTimeAction* action);

 protected:
  explicit EaseSineIn(FiniteTimeAction* action) : ActionEase(action) {}
  float ease(float t) const override;
};

}  // namespace engine
