#include "toolkit/KOBEaseElasticOut.h"

engine::EaseElasticOut* KOBEaseElasticOut::applyEaseElasticOut(engine::FiniteTimeAction* action,
                                                               float period) {
  return engine::EaseElasticOut::create(action, period);
}
