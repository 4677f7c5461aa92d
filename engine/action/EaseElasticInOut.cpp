/*
 * Stores the period unchecked; the curve function swaps a non-positive one for its default at each
 * call.
 */
#include "engine/action/EaseElasticInOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseElasticInOut* EaseElasticInOut::create(FiniteTimeAction* action, float period) {
  return autoreleased(new EaseElasticInOut(action, period));
}

float EaseElasticInOut::ease(float t) const { return ease::elasticInOut(t, period_); }

}  // namespace engine
