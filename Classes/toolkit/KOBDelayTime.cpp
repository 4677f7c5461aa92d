/*
 * Passes the seconds unchanged to the engine's wait factory.
 */
#include "toolkit/KOBDelayTime.h"

engine::DelayTime* KOBDelayTime::applyDelayTime(float duration) {
  return engine::DelayTime::create(duration);
}
