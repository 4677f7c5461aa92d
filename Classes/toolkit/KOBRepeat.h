#pragma once
// Builds an action repeated a number of times.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/Repeat.h"

class KOBRepeat {
 public:
  // `action` run `times` times.
  static engine::Repeat* applyRepeat(engine::FiniteTimeAction* action, unsigned int times);
};
