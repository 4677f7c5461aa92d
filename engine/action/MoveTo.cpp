/*
 * Fits MoveBy to a fixed end point by working out the offset at each start.
 */
#include "engine/action/MoveTo.h"

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) { return autoreleased(new MoveTo(duration, position)); }

MoveTo::MoveTo(float duration, Vec2 position) : MoveBy(duration, Vec2{}), end_(position) {}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Needs origin_, so it follows the base call.
  delta_ = end_ - origin_;
}

void MoveTo::setEnd(Vec2 position) {
  if (isScheduled()) {
    log("MoveTo: a new end refused while the move runs");
    return;
  }
  end_ = position;
}

// Returns end_ itself at 1, free of rounding.
Vec2 MoveTo::positionAt(float t) const { return t == 1.0f ? end_ : origin_ + delta_ * t; }

}  // namespace engine
