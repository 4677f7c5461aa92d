/*
 * Hands the inner action to ActionEase and supplies only the curve, which leaves 0..1 on both
 * sides.
 */
#include "engine/action/EaseBackInOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBackInOut* EaseBackInOut::create(FiniteTimeAction* action) {
  return autoreleased(new EaseBackInOut(action));
}

float EaseBackInOut::ease(float t) const { return ease::backInOut(t); }

}  // namespace engine
