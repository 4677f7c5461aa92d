#pragma once
// Runs an action again and again until it is stopped, restarting it at the start of each cycle (time
// left over from one cycle carries into the next). A zero-length action runs once a frame.
#include "engine/action/Action.h"

namespace engine {

class RepeatForever : public Action {
 public:
  // A null action is replaced by an empty wait (with a log line).
  static RepeatForever* create(FiniteTimeAction* action);

  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return false; }
  void step(float dt) override;
  void update(float t) override { (void)t; }

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  explicit RepeatForever(FiniteTimeAction* action);

 private:
  RefPtr<FiniteTimeAction> inner_;
  double elapsed_ = 0;  // within the current cycle
};

}  // namespace engine
