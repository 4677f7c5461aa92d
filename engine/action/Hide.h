#pragma once
// Hides a node at once; hiding does not stop the node's other actions.
#include "engine/action/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
 public:
  static Hide* create();

 protected:
  Hide() = default;
  void perform() override;
};

}  // namespace engine
