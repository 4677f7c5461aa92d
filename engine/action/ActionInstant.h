#pragma once
// An action with no duration (show, hide, call a function...): it acts once per run, on the first
// update it gets, and is done after its first step.
#include "engine/action/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;
  void update(float t) final;

 protected:
  ActionInstant() = default;
  // The action's one effect, on target_ (never null here).
  virtual void perform() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
