#pragma once
// Builds a back ease at both ends.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/EaseBackInOut.h"

class KOBEaseBackInOut {
 public:
  static engine::EaseBackInOut* applyAction(engine::FiniteTimeAction* action);
};
