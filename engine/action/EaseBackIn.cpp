/*
 * Hands the inner action to ActionEase and supplies only the curve, which dips below 0 early on.
 */
#include "engine/action/EaseBackIn.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseBackIn* EaseBackIn::create(FiniteTimeAction* action) { return autoreleased(new EaseBackIn(action)); }

float EaseBackIn::ease(float t) const { return ease::backIn(t); }

}  // namespace engine
