/*
 * Both overloads forward their values unchanged to the engine's ScaleTo factory.
 */
#include "toolkit/KOBScaleTo.h"

engine::ScaleTo* KOBScaleTo::applyScale(float duration, float scale) {
  return engine::ScaleTo::create(duration, scale);
}

engine::ScaleTo* KOBScaleTo::applyScale(float duration, float scaleX, float scaleY) {
  return engine::ScaleTo::create(duration, scaleX, scaleY);
}
