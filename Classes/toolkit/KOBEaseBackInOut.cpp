/*
 * Hands the action to the engine's two-ended back ease, keeping nothing.
 */
#include "toolkit/KOBEaseBackInOut.h"

engine::Ease* KOBEaseBackInOut::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackInOut::create(action);
}
