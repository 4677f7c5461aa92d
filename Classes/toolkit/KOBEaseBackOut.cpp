#include "toolkit/KOBEaseBackOut.h"

engine::EaseBackOut* KOBEaseBackOut::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackOut::create(action);
}
