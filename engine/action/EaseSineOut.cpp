/*
 * Hands the inner action to ActionEase and supplies only the curve, about 0.71 at half time.
 */
#include "engine/action/EaseSineOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseSineOut* EaseSineOut::create(FiniteTimeAction* action) { return autoreleased(new EaseSineOut(action)); }

float EaseSineOut::ease(float t) const { return ease::sineOut(t); }

}  // namespace engine
