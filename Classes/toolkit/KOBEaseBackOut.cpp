/*
 * Wraps an action in the engine's back-out ease, keeping no state.
 */
#include "toolkit/KOBEaseBackOut.h"

engine::Ease* KOBEaseBackOut::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackOut::create(action);
}
