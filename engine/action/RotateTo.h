#pragma once
// Turns a node to an absolute angle (degrees clockwise) the short way round: from 350 to 10 it turns
// 20 degrees clockwise. The run ends with the rotation exactly at the given angle.
#include "engine/action/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateTo(float duration, float angle);

 private:
  float end_;
  float start_ = 0;
  float turn_ = 0;  // signed, within -180..180
};

}  // namespace engine
