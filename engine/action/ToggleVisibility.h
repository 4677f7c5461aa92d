#pragma once
// Flips a node's visibility at once.
#include "engine/action/ActionInstant.h"

namespace engine {

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();

 protected:
  ToggleVisibility() = default;
  void perform() override;
};

}  // namespace engine
