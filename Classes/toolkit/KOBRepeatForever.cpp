/*
 * Passes the action unchanged to the engine's factory for endless repeats.
 */
#include "toolkit/KOBRepeatForever.h"

engine::RepeatForever* KOBRepeatForever::applyRepeatForever(engine::FiniteTimeAction* action) {
  return engine::RepeatForever::create(action);
}
