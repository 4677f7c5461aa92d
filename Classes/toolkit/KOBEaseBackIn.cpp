#include "toolkit/KOBEaseBackIn.h"

engine::EaseBackIn* KOBEaseBackIn::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackIn::create(action);
}
