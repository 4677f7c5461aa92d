/*
 * Stores the period as given and passes it to the curve at each call, where a non-positive one is
 * replaced.
 */
#include "engine/action/EaseElasticIn.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseElasticIn* EaseElasticIn::create(FiniteTimeAction* action, float period) {
  return autoreleased(new EaseElasticIn(action, period));
}

float EaseElasticIn::ease(float t) const { return ease::elasticIn(t, period_); }

}  // namespace engine
