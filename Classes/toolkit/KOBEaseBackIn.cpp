/*
 * Hands the action to the engine's back-in ease and returns the result.
 */
#include "toolkit/KOBEaseBackIn.h"

engine::Ease* KOBEaseBackIn::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackIn::create(action);
}
