/*
 * Drives an inner action from step with its own clock, since there is no total duration to take a
 * fraction of. Each finished cycle is brought to its exact end and restarted, unless the inner
 * action stopped this one meanwhile.
 */
#include "engine/action/RepeatForever.h"

#include <algorithm>

#include "engine/action/ActionInterval.h"
#include "engine/action/DelayTime.h"
#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {
  if (!inner_) {
    log("RepeatForever: created without an action; it only waits");
    inner_ = DelayTime::create(0);
  }
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  const unsigned run = runId();
  const double length = inner_->getDuration();
  Node* target = target_;
  auto restart = [&] {
    inner_->stop();
    inner_->startWithTarget(target);
  };
  // A zero length would keep the loop below from ending and would be divided by.
  if (length <= 0) {
    inner_->update(1.0f);
    if (stillRunning(run)) restart();
    return;
  }
  elapsed_ += std::max(0.0f, dt);
  while (elapsed_ + ActionInterval::kTimeSlack >= length) {
    inner_->update(1.0f);
    if (!stillRunning(run)) return;
    // With length 1 and 2.3 seconds elapsed, two cycles finish and 0.3 remains; the clamp covers a
    // cycle ended slightly early by the slack.
    elapsed_ = std::max(0.0, elapsed_ - length);
    restart();
  }
  inner_->update(static_cast<float>(elapsed_ / length));
}

}  // namespace engine
