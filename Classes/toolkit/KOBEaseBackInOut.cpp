#include "toolkit/KOBEaseBackInOut.h"

engine::EaseBackInOut* KOBEaseBackInOut::applyAction(engine::FiniteTimeAction* action) {
  return engine::EaseBackInOut::create(action);
}
