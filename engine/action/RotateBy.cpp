/*
 * Adds a growing share of the angle to the rotation captured at the start; rotation set by others
 * during the run is overwritten.
 */
#include "engine/action/RotateBy.h"

#include "engine/node/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float angle) {
  return autoreleased(new RotateBy(duration, angle));
}

RotateBy::RotateBy(float duration, float angle) : ActionInterval(duration), angle_(angle) {}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (!target_) return;
  // The angle is not reduced, so 720 makes two turns.
  target_->setRotation(t == 1.0f ? start_ + angle_ : start_ + angle_ * t);
}

}  // namespace engine
