/*
 * Hands the inner action to ActionEase and supplies only the curve, symmetric about 0.5 at half
 * time.
 */
#include "engine/action/EaseSineInOut.h"

#include "engine/action/EaseCurve.h"

namespace engine {

EaseSineInOut* EaseSineInOut::create(FiniteTimeAction* action) {
  return autoreleased(new EaseSineInOut(action));
}

float EaseSineInOut::ease(float t) const { return ease::sineInOut(t); }

}  // namespace engine
