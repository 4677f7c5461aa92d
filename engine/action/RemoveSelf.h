#pragma once
// Removes its node from the parent (with cleanup) at once: the end of a one-shot effect.
#include "engine/action/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create();

 protected:
  RemoveSelf() = default;
  void perform() override;
};

}  // namespace engine
