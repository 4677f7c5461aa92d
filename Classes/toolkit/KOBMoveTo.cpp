/*
 * Packs the target point into a vector and calls the engine's factory.
 */
#include "toolkit/KOBMoveTo.h"

engine::MoveTo* KOBMoveTo::applyMove(float duration, float x, float y) {
  return engine::MoveTo::create(duration, {x, y});
}
