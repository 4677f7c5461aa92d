#pragma once
// Builds an action repeated until it is stopped.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/RepeatForever.h"

class KOBRepeatForever {
 public:
  static engine::RepeatForever* applyRepeatForever(engine::FiniteTimeAction* action);
};
