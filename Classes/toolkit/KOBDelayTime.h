#pragma once
// Builds a wait, the pause between the steps of a sequence.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/DelayTime.h"

class KOBDelayTime {
 public:
  // Wait `duration` seconds.
  static engine::DelayTime* applyDelayTime(float duration);
};
