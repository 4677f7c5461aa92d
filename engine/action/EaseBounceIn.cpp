/*
 * Hands the inner action to ActionEase and supplies only the curve, whose bounces grow towards the
 * end.
 */
#include "engine/action/EaseBounceIn.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBounceIn* EaseBounceIn::create(FiniteTimeAction* action) {
  return autoreleased(new EaseBounceIn(action));
}

float EaseBounceIn::ease(float t) const { return ease::bounceIn(t); }

}  // namespace engine
