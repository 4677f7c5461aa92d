/*
 * Hands the inner action to ActionEase and supplies only the curve, which passes through 0.5 at
 * half time.
 */
#include "engine/action/EaseBounceInOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBounceInOut* EaseBounceInOut::create(FiniteTimeAction* action) {
  return autoreleased(new EaseBounceInOut(action));
}

float EaseBounceInOut::ease(float t) const { return ease::bounceInOut(t); }

}  // namespace engine
