/*
 * Applies a power curve with a stored rate: at rate 2, t 0.5 becomes 0.25.
 */
#include "engine/action/EaseIn.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseIn* EaseIn::create(FiniteTimeAction* action, float rate) {
  return autoreleased(new EaseIn(action, rate));
}

float EaseIn::ease(float t) const { return ease::powerIn(t, rate_); }

}  // namespace engine
