/*
 * Hands the inner action to ActionEase and supplies only the curve, which touches 1 several times
 * before the end.
 */
#include "engine/action/EaseBounceOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* action) {
  return autoreleased(new EaseBounceOut(action));
}

float EaseBounceOut::ease(float t) const { return ease::bounceOut(t); }

}  // namespace engine
