#pragma once
// Changes a node's colour to a colour over a duration, from its colour when the run starts.
#include "engine/action/ActionInterval.h"

namespace engine {

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, Color3B color);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  TintTo(float duration, Color3B color);

  // Per channel, 0..255 at the end of the run.
  float endR_, endG_, endB_;
  Color3B start_;
};

}  // namespace engine
