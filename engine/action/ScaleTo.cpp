/*
 * Interpolates both axes between the scale captured at the start and the end values, which ScaleBy
 * replaces after that capture.
 */
#include "engine/action/ScaleTo.h"

#include "engine/node/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // Writes an absolute scale, so another action scaling the same node at the same time is
  // overwritten, not combined.
  target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

}  // namespace engine
