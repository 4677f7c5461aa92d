#pragma once
// Makes a node visible at once (a step of a sequence, typically).
#include "engine/action/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Show* create();

 protected:
  Show() = default;
  void perform() override;
};

}  // namespace engine
