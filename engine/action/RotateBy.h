#pragma once
// Turns a node by an angle (degrees, positive clockwise) relative to its rotation when the run
// starts; -360 makes one full counter-clockwise turn.
#include "engine/action/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float angle);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateBy(float duration, float angle);

 private:
  float angle_;
  float start_ = 0;
};

}  // namespace engine
