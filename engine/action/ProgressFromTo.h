#pragma once
// Animates a progress timer's percentage from one value to another over a duration (any node that
// is a PercentageTarget; on other nodes it logs once and does nothing).
#include "engine/action/ActionInterval.h"

namespace engine {

class PercentageTarget;

class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercent, float toPercent);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  ProgressFromTo(float duration, float fromPercent, float toPercent);

  float from_, to_;
  PercentageTarget* bar_ = nullptr;  // the target, when it shows a percentage
};

}  // namespace engine
