/*
 * Hands the inner action to ActionEase and supplies only the curve, about 0.29 at half time.
 */
#include "engine/action/EaseSineIn.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseSineIn* EaseSineIn::create(FiniteTimeAction* action) { return autoreleased(new EaseSineIn(action)); }

float EaseSineIn::ease(float t) const { return ease::sineIn(t); }

}  // namespace engine
