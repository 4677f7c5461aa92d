/*
 * Turns an end point into the offset that JumpBy needs, once the run's start position is known.
 */
#include "engine/action/JumpTo.h"

#include "engine/node/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  return autoreleased(new JumpTo(duration, position, height, jumps));
}

JumpTo::JumpTo(float duration, Vec2 position, float height, int jumps)
    : JumpBy(duration, Vec2{}, height, jumps), end_(position) {}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - origin_;
}

Vec2 JumpTo::positionAt(float t) const {
  // The end point is returned as given, free of the rounding in origin_ plus delta_.
  if (t == 1.0f) return end_;
  Vec2 p = origin_ + delta_ * t;
  p.y += hopAt(t);
  return p;
}

}  // namespace engine
