#pragma once
// Builds a jump to a point in hops.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/JumpTo.h"

class KOBJumpTo {
 public:
  // Jump to (x, y) in `duration` seconds, in `jumps` hops of `height`.
  static engine::JumpTo* applyJump(float duration, float x, float y, float height, int jumps);
};
