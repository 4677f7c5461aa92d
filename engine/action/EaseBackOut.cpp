/*
 * Hands the inner action to ActionEase and supplies only the curve, which rises above 1 before the
 * end.
 */
#include "engine/action/EaseBackOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBackOut* EaseBackOut::create(FiniteTimeAction* action) { return autoreleased(new EaseBackOut(action)); }

float EaseBackOut::ease(float t) const { return ease::backOut(t); }

}  // namespace engine
