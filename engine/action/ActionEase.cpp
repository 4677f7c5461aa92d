#include "engine/action/ActionEase.h"

#include "engine/action/DelayTime.h"
#include "engine/base/Log.h"

namespace engine {

ActionEase::ActionEase(FiniteTimeAction* action) : ActionInterval(0), inner_(action) {
  if (!inner_) {
    log("ease: created without an action; it only waits");
    inner_ = DelayTime::create(0);
  }
  duration_ = inner_->getDuration();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  if (!target_) return;
  // Every curve ends at 1; passing it exactly keeps the inner action's exact end.
  inner_->update(t == 1.0f ? 1.0f : ease(t));
}

}  // namespace engine
