/*
 * Turns the sequence's overall time into local time for one current step, using a running table of
 * end times. An update walks forward over the steps that are over, or back when an ease reverses,
 * and then updates the step it lands on. Steps may stop or restart the sequence from inside their
 * own calls, so the run id is checked after each such call.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

std::vector<FiniteTimeAction*> Sequence::untilNull(std::vector<FiniteTimeAction*> list) {
  // Without a null, find returns the end and nothing is erased.
  list.erase(std::find(list.begin(), list.end(), nullptr), list.end());
  return list;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return autoreleased(new Sequence(actions));
}

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0) {
  double end = 0;
  for (FiniteTimeAction* a : actions) {
    if (!a) {
      log("Sequence: left out a null step");
      continue;
    }
    actions_.emplace_back(a);
    end += a->getDuration();
    ends_.push_back(end);
  }
  if (actions_.empty()) log("Sequence: created with no steps; it does nothing");
  started_.assign(actions_.size(), 0);
  duration_ = static_cast<float>(end);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  std::fill(started_.begin(), started_.end(), 0);
  current_ = 0;
}

void Sequence::stop() {
  // Finished steps are not stopped when they end, so every step started in this run is stopped
  // here.
  for (size_t i = 0; i < actions_.size(); ++i)
    if (started_[i]) actions_[i]->stop();
  ActionInterval::stop();
}

bool Sequence::reach(size_t i, unsigned run) {
  // A step reached again after time ran backwards keeps its captured start; started_ is cleared
  // only by a new run.
  if (!started_[i]) {
    started_[i] = 1;
    actions_[i]->startWithTarget(target_);
  }
  return stillRunning(run);
}

void Sequence::update(float t) {
  if (!target_ || actions_.empty()) return;
  const unsigned run = runId();
  const size_t last = actions_.size() - 1;
  const double now = t == 1.0f ? ends_.back() : static_cast<double>(t) * ends_.back();

  // Finish every step that ends by now, each exactly at its own end.
  while (current_ < last && now + kTimeSlack >= ends_[current_]) {
    if (!reach(current_, run)) return;
    actions_[current_]->update(1.0f);
    if (!stillRunning(run)) return;
    ++current_;
  }
  // An ease may move time backwards: undo the later steps' progress on the way back.
  while (current_ > 0 && now + kTimeSlack < startOf(current_)) {
    if (started_[current_]) {
      actions_[current_]->update(0.0f);
      if (!stillRunning(run)) return;
    }
    --current_;
  }

  if (!reach(current_, run)) return;
  const double length = ends_[current_] - startOf(current_);
  float local = 1.0f;
  if (length > 0 && !(t == 1.0f && current_ == last)) {
    // With steps of 1 and 3 seconds, t = 0.5 is second 2, so the second step gets (2 - 1) / 3,
    // about 0.33.
    local = static_cast<float>((now - startOf(current_)) / length);
    // Only the ends may overshoot (eases with an overshoot); inner steps stay within their range.
    if (current_ > 0) local = std::max(local, 0.0f);
    if (current_ < last) local = std::min(local, 1.0f);
  }
  actions_[current_]->update(local);
}

}  // namespace engine
