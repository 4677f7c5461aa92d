/*
 * Cancels a match's timed throws, left and right.
 */
#include "BallFixture.h"

#include "toolkit/KOBTimer.h"

namespace balltest {

void BallFixture::stopThrowing(BallMatch* match) {
  // Only the timers go; throwSlot still calls these methods directly.
  KOBTimer::KOBUnschedule(match, &BallMatch::Throw_Ball_and_Bomb_Left);
  KOBTimer::KOBUnschedule(match, &BallMatch::Throw_Ball_and_Bomb_Right);
}

}  // namespace balltest
