/*
 * Applies the inverse power with a stored rate: at rate 2, t 0.25 becomes 0.5.
 */
#include "engine/action/EaseOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
  return autoreleased(new EaseOut(action, rate));
}

float EaseOut::ease(float t) const { return ease::powerOut(t, rate_); }

}  // namespace engine
