/*
 * Passes the action and the spring period unchanged to the engine.
 */
#include "toolkit/KOBEaseElasticOut.h"

engine::Ease* KOBEaseElasticOut::applyEaseElasticOut(engine::FiniteTimeAction* action, float period) {
  return engine::EaseElasticOut::create(action, period);
}
