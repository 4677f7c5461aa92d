/*
 * Reuses the base spline's path and differs in place(), which adds origin_ to the curve point.
 */
#include "engine/action/CardinalSplineBy.h"

namespace engine {

CardinalSplineBy* CardinalSplineBy::create(float duration, std::vector<Vec2> offsets, float tension) {
  return autoreleased(new CardinalSplineBy(duration, std::move(offsets), tension));
}

}  // namespace engine
