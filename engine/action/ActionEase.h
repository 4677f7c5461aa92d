#pragma once
// Base of the ease actions: runs another action over the same duration with its progress reshaped
// by a curve (see EaseCurve.h). The inner action starts when the ease starts.
#include "engine/action/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }

 protected:
  // A null action is replaced by an empty wait (with a log line).
  explicit ActionEase(FiniteTimeAction* action);
  virtual float ease(float t) const = 0;

 private:
  RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
