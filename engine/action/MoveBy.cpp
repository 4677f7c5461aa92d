/*
 * Computes a path from the run's start and writes it to the node with everybody else's moves added
 * on top.
 */
#include "engine/action/MoveBy.h"

#include "engine/node/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return autoreleased(new MoveBy(duration, delta)); }

MoveBy::MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  origin_ = previous_ = target->getPosition();
  drift_ = {};
}

Vec2 MoveBy::positionAt(float t) const { return t == 1.0f ? origin_ + delta_ : origin_ + delta_ * t; }

void MoveBy::update(float t) {
  if (!target_) return;
  // Must be read before the new position is written: if this action left x at 10 and finds 13,
  // drift_ grows by 3.
  drift_ += target_->getPosition() - previous_;
  const Vec2 p = positionAt(t) + drift_;
  target_->setPosition(p);
  previous_ = p;
}

}  // namespace engine
