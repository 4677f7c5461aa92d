/*
 * Picks the shorter direction once, when the run starts, and then interpolates along it.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/node/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
  return autoreleased(new RotateTo(duration, angle));
}

RotateTo::RotateTo(float duration, float angle) : ActionInterval(duration), end_(angle) {}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // The shortest signed difference; a half turn goes clockwise.
  float turn = std::remainder(end_ - start_, 360.0f);
  // std::remainder gives either sign for a half turn: a difference of 180 stays 180, but 540
  // becomes -180.
  if (turn == -180.0f) turn = 180.0f;
  turn_ = turn;
}

void RotateTo::update(float t) {
  if (!target_) return;
  target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

}  // namespace engine
