/*
 * Keeps the period as passed in; a value of 0 or less is replaced inside the curve function.
 */
#include "engine/action/EaseElasticOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseElasticOut* EaseElasticOut::create(FiniteTimeAction* action, float period) {
  return autoreleased(new EaseElasticOut(action, period));
}

float EaseElasticOut::ease(float t) const { return ease::elasticOut(t, period_); }

}  // namespace engine
