/*
 * Funnels step and update into one perform() per run, guarded by done_, which startWithTarget
 * re-arms.
 */
#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float dt) {
  (void)dt;
  update(1.0f);
}

void ActionInstant::update(float t) {
  (void)t;
  if (done_ || !target_) return;
  // Set before perform(), so a restart from inside the callback keeps its freshly cleared flag.
  done_ = true;
  perform();
}

}  // namespace engine
