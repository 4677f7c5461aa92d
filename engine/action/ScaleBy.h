#pragma once
// Multiplies a node's scale (uniform or per axis) over a duration: the end is the start scale times
// the factors.
#include "engine/action/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);

  void startWithTarget(Node* target) override;

 protected:
  ScaleBy(float duration, float factorX, float factorY);

 private:
  float factorX_, factorY_;
};

}  // namespace engine
