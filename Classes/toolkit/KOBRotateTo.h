#pragma once
// Builds a turn. Despite its name it turns BY the angle, relative to the node's rotation when the
// run starts: the scenes' spins (a -360 that turns once more on every run) are written for that.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/RotateBy.h"

class KOBRotateTo {
 public:
  // Turn by `angle` degrees (clockwise positive) in `duration` seconds; -360 is one full
  // counter-clockwise turn, and running it again turns once more.
  static engine::RotateBy* applyRotate(float duration, float angle);
};
