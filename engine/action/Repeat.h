#pragma once
// Runs an action a number of times, restarting it (so it captures its start afresh) at the start of
// each cycle. Ends after exactly that many cycles; a long frame may finish several cycles at once.
#include "engine/action/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
 public:
  // A null action is replaced by an empty wait (with a log line).
  static Repeat* create(FiniteTimeAction* action, unsigned int times);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  Repeat(FiniteTimeAction* action, unsigned int times);

 private:
  // Ends the current cycle and starts the next; false when the repeat stopped meanwhile.
  bool nextCycle(unsigned run);

  RefPtr<FiniteTimeAction> inner_;
  unsigned int times_;
  unsigned int cycle_ = 0;  // the cycle running now, from 0
};

}  // namespace engine
