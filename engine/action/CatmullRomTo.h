#pragma once
// A Catmull-Rom curve through the given points: the cardinal spline of tension 0.5.
#include "engine/action/CardinalSplineTo.h"

namespace engine {

class CatmullRomTo : public CardinalSplineTo {
 public:
  static CatmullRomTo* create(float duration, std::vector<Vec2> points);

 protected:
  CatmullRomTo(float duration, std::vector<Vec2> points)
      : CardinalSplineTo(duration, std::move(points), 0.5f) {}
};

}  // namespace engine
