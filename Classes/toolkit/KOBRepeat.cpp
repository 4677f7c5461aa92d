/*
 * Forwards the action and its count unchanged to the engine's factory.
 */
#include "toolkit/KOBRepeat.h"

engine::Repeat* KOBRepeat::applyRepeat(engine::FiniteTimeAction* action, unsigned int times) {
  return engine::Repeat::create(action, times);
}
