#pragma once
// Builds a back ease at both ends.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/Ease.h"

class KOBEaseBackInOut {
 public:
  static engine::Ease* applyAction(engine::FiniteTimeAction* action);
};
