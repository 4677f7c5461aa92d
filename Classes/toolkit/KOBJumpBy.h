#pragma once
// Builds a jump by an offset in hops.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/JumpBy.h"

class KOBJumpBy {
 public:
  // Jump by (dx, dy) in `duration` seconds, in `jumps` hops of `height`.
  static engine::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps);
};
