#pragma once
// Builds a move to a point, the way every scene states a slide.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/MoveTo.h"

class KOBMoveTo {
 public:
  // Move to (x, y) in `duration` seconds.
  static engine::MoveTo* applyMove(float duration, float x, float y);
};
