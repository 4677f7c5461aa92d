/*
 * Applies a two-sided power curve with a stored rate; t 0.5 stays 0.5 at any finite rate.
 */
#include "engine/action/EaseInOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
  return autoreleased(new EaseInOut(action, rate));
}

float EaseInOut::ease(float t) const { return ease::powerInOut(t, rate_); }

}  // namespace engine
