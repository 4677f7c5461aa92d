/*
 * Moves its target opposite to the followed node on each step, holding that node only weakly, so
 * the action ends once the reference is empty.
 */
#include "engine/action/Follow.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"

namespace engine {

Follow* Follow::create(Node* followed, Size viewSize) {
  if (!followed) log("Follow: created without a node to follow; it ends at once");
  return autoreleased(new Follow(followed, viewSize));
}

Follow::Follow(Node* followed, Size viewSize) : followed_(followed), viewSize_(viewSize) {}

void Follow::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  // An empty size is resolved at each start, not at creation.
  const Size view = viewSize_ == Size{} ? Director::getInstance()->getWinSize() : viewSize_;
  centre_ = Vec2{view.width / 2, view.height / 2};
}

bool Follow::isDone() const { return !followed_.get(); }

void Follow::step(float dt) {
  (void)dt;
  Node* followed = followed_.get();
  if (!target_ || !followed) return;
  // With a 480x320 view and the node at (300, 200), the target goes to (-60, -40).
  target_->setPosition(centre_ - followed->getPosition());
}

}  // namespace engine
