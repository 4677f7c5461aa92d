#pragma once
// A Catmull-Rom curve through offsets from the start position: the cardinal spline of tension 0.5.
#include "engine/action/CardinalSplineBy.h"

namespace engine {

class CatmullRomBy : public CardinalSplineBy {
 public:
  static CatmullRomBy* create(float duration, std::vector<Vec2> offsets);

 protected:
  CatmullRomBy(float duration, std::vector<Vec2> offsets)
      : CardinalSplineBy(duration, std::move(offsets), 0.5f) {}
};

}  // namespace engine
