/*
 * Sums frame times into elapsed_ and hands update() the fraction of duration_ reached, until done_
 * ends the run.
 */
#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) { duration_ = std::max(0.0f, duration); }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

void ActionInterval::step(float dt) {
  if (done_) return;
  elapsed_ += std::max(0.0f, dt);
  float t = 1.0f;
  // A zero duration ends here on its first step, even with dt 0, so the division below never sees
  // zero.
  if (elapsed_ + kTimeSlack >= duration_) {
    done_ = true;
  } else {
    t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  }
  update(t);
}

}  // namespace engine
