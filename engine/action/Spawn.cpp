/*
 * Runs a group of actions from one clock, giving each its own local time by dividing the elapsed
 * seconds by its length. Shorter actions are marked finished and skipped; those as long as the
 * spawn are updated to the end and may overshoot with an ease. An action can stop the spawn from
 * its update, which ends the loop.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

std::vector<FiniteTimeAction*> Spawn::untilNull(std::vector<FiniteTimeAction*> list) {
  list.erase(std::find(list.begin(), list.end(), nullptr), list.end());
  return list;
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Spawn(actions));
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
  float longest = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      log("Spawn: left out a null action");
      continue;
    }
    actions_.emplace_back(a);
    longest = std::max(longest, a->getDuration());
  }
  if (actions_.empty()) log("Spawn: created with no actions; it does nothing");
  finished_.assign(actions_.size(), 0);
  duration_ = longest;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  std::fill(finished_.begin(), finished_.end(), 0);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
  for (auto& a : actions_) a->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  if (!target_) return;
  const unsigned run = runId();
  const double now = static_cast<double>(t) * duration_;
  for (size_t i = 0; i < actions_.size(); ++i) {
    // A finished action stays at its end until the next run, even if an ease takes time back.
    if (finished_[i]) continue;
    FiniteTimeAction& a = *actions_[i];
    const float length = a.getDuration();
    float local = 1.0f;
    if (length > 0 && t != 1.0f) {
      // With lengths 1 and 4, t = 0.125 is half a second: the local times are 0.5 and 0.125.
      local = static_cast<float>(now / length);
      if (length < duration_ && local + kTimeSlack / length >= 1.0f) local = 1.0f;
    }
    // A shorter action stops writing once it has ended, so it never fights a later action.
    if (local == 1.0f && length < duration_) finished_[i] = 1;
    a.update(local);
    if (!stillRunning(run)) return;
  }
}

}  // namespace engine
