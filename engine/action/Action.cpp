/*
 * Each start sets both targets and renumbers the run; stop clears only target_.
 */
#include "engine/action/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
  ++runId_;
}

void Action::stop() { target_ = nullptr; }

}  // namespace engine
