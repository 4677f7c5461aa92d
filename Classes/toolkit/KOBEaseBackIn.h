#pragma once
// Builds a back-in ease (a small pull back before the motion).
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/Ease.h"

class KOBEaseBackIn {
 public:
  static engine::Ease* applyAction(engine::FiniteTimeAction* action);
};
