/*
 * Finds the target's percentage interface at the start of a run, then writes an interpolated value
 * to it on each update until stop.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/action/PercentageTarget.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
  return autoreleased(new ProgressFromTo(duration, fromPercent, toPercent));
}

ProgressFromTo::ProgressFromTo(float duration, float fromPercent, float toPercent)
    : ActionInterval(duration), from_(fromPercent), to_(toPercent) {}

void ProgressFromTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Stays null for other nodes, and update then returns early, so the run still lasts its full
  // duration.
  bar_ = dynamic_cast<PercentageTarget*>(target);
  if (!bar_)
    log("progress action: %s is not a progress timer; nothing to animate", target->className().c_str());
}

void ProgressFromTo::stop() {
  // A plain pointer into the target, so it is not kept past the run.
  bar_ = nullptr;
  ActionInterval::stop();
}

void ProgressFromTo::update(float t) {
  if (!target_ || !bar_) return;
  bar_->setPercentage(lerp(from_, to_, t));
}

}  // namespace engine
