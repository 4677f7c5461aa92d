#pragma once
// A cardinal spline whose points are offsets from the node's position when the run starts.
// Stackable like MoveBy.
#include "engine/action/CardinalSplineTo.h"

namespace engine {

class CardinalSplineBy : public CardinalSplineTo {
 public:
  static CardinalSplineBy* create(float duration, std::vector<Vec2> offsets, float tension);

 protected:
  CardinalSplineBy(float duration, std::vector<Vec2> offsets, float tension)
      : CardinalSplineTo(duration, std::move(offsets), tension) {}
  Vec2 place(Vec2 onCurve) const override { return origin_ + onCurve; }
};

}  // namespace engine
