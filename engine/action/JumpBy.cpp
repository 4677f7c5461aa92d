/*
 * Adds a hop to the straight line computed by MoveBy, whose update still does the writing, so only
 * positionAt changes.
 */
#include "engine/action/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return autoreleased(new JumpBy(duration, delta, height, jumps));
}

JumpBy::JumpBy(float duration, Vec2 delta, float height, int jumps)
    : MoveBy(duration, delta), height_(height), jumps_(std::max(1, jumps)) {}

float JumpBy::hopAt(float t) const {
  // An ease may push t outside 0..1; no hop is added there.
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // With height 40 and two jumps, t = 0.25 gives phase 0.5 and the full 40.
  return height_ * 4.0f * phase * (1.0f - phase);
}

Vec2 JumpBy::positionAt(float t) const {
  Vec2 p = MoveBy::positionAt(t);
  p.y += hopAt(t);
  return p;
}

}  // namespace engine
