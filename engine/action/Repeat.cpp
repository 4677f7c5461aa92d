/*
 * Maps the repeat's overall time onto one cycle of an inner action. Each update first completes
 * the cycles that are already due, one by one, then passes the remaining time to the running
 * cycle. The inner action may stop or restart this repeat from its own update, so the run id is
 * checked before going on.
 */
#include "engine/action/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(0), inner_(action), times_(times) {
  if (!inner_) {
    log("Repeat: created without an action; it only waits");
    inner_ = DelayTime::create(0);
  }
  duration_ = inner_->getDuration() * static_cast<float>(times_);
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  cycle_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  inner_->stop();
  ActionInterval::stop();
}

bool Repeat::nextCycle(unsigned run) {
  // The inner action gets its exact end before it is stopped, so the next cycle captures a
  // finished state.
  inner_->update(1.0f);
  if (!stillRunning(run)) return false;
  inner_->stop();
  ++cycle_;
  inner_->startWithTarget(target_);
  return stillRunning(run);
}

void Repeat::update(float t) {
  if (!target_ || times_ == 0) return;
  const unsigned run = runId();
  const double length = inner_->getDuration();
  const unsigned int lastCycle = times_ - 1;

  unsigned int due = lastCycle;  // the cycle that `t` falls in
  if (t != 1.0f && length > 0) {
    const double now = static_cast<double>(t) * duration_;
    // With a 2 second action repeated 3 times, t = 0.5 is second 3: cycle 1 is due and its local
    // time is 0.5.
    const double cycles = std::floor((now + kTimeSlack) / length);
    due = static_cast<unsigned int>(std::clamp(cycles, 0.0, static_cast<double>(lastCycle)));
  } else if (t != 1.0f) {
    due = 0;  // a zero-length action repeats all at once, at the end
  }
  while (cycle_ < due)
    if (!nextCycle(run)) return;

  float local = 1.0f;
  if (t != 1.0f && length > 0) {
    local = static_cast<float>((static_cast<double>(t) * duration_ - cycle_ * length) / length);
    // Cycles are not rewound when an ease runs backwards; only the first may go below 0 and only
    // the last above 1.
    if (cycle_ > 0) local = std::max(local, 0.0f);
    if (cycle_ < lastCycle) local = std::min(local, 1.0f);
  } else if (t != 1.0f) {
    return;
  }
  inner_->update(local);
}

}  // namespace engine
