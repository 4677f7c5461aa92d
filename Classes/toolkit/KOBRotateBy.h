#pragma once
// Builds a turn by an angle (the same action as KOBRotateTo).
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/RotateBy.h"

class KOBRotateBy {
 public:
  // Turn by `angle` degrees (clockwise positive) in `duration` seconds.
  static engine::RotateBy* applyRotate(float duration, float angle);
};
