/*
 * Replaces the placeholder start of 0 with the target's current percentage at each start, then
 * leaves the animating to ProgressFromTo.
 */
#include "engine/action/ProgressTo.h"

#include "engine/action/PercentageTarget.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
  return autoreleased(new ProgressTo(duration, percent));
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  if (bar_) from_ = bar_->getPercentage();
}

}  // namespace engine
