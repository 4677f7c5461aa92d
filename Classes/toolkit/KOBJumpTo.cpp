/*
 * Packs the target point into a vector and calls the engine's factory.
 */
#include "toolkit/KOBJumpTo.h"

engine::JumpTo* KOBJumpTo::applyJump(float duration, float x, float y, float height, int jumps) {
  return engine::JumpTo::create(duration, {x, y}, height, jumps);
}
