/*
 * Packs the offset into a vector and calls the engine's factory.
 */
#include "toolkit/KOBJumpBy.h"

engine::JumpBy* KOBJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps) {
  return engine::JumpBy::create(duration, {dx, dy}, height, jumps);
}
