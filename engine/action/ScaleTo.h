#pragma once
// Scales a node to a scale (uniform or per axis) over a duration, from the scale it has when the run
// starts.
#include "engine/action/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo(float duration, float scaleX, float scaleY);

  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

}  // namespace engine
