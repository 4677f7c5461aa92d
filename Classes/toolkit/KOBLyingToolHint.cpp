/*
 * Runs a timed hint on one hand sprite, whose own actions carry both the wait and the bobbing.
 * watch() starts the wait, its callback calls show(), and cancel() ends either stage by stopping
 * the hand's actions. Until build() has made the hand, these calls do nothing.
 */
#include "toolkit/KOBLyingToolHint.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseBackInOut.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpBy.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBSequence.h"

void KOBLyingToolHint::build(engine::Node* parent, const std::string& handFile, int z, float rotation,
                             float scale, float bobHeight) {
  if (!parent) {
    engine::warn("KOBLyingToolHint: no scene to put the hand in; the hint is left out");
    return;
  }
  hand_ = KOBImage::imageAdd(handFile);
  parent->addChild(hand_.get(), z);
  hand_->applyHidden(true);
  hand_->applyRotation(rotation);
  hand_->applyScale(scale);
  bobHeight_ = bobHeight;
  phase_ = Phase::Hidden;
}

void KOBLyingToolHint::watch(engine::Vec2 at) {
  if (!hand_) return;
  // Drops a wait or bob still running, so a second call starts the full wait again instead of
  // leaving two timers.
  cancel();
  hand_->applyPosition(at.x, at.y);
  phase_ = Phase::Waiting;
  hand_->applyAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kWait),
                                                engine::CallFunc::create([this] { show(); }), nullptr));
}

void KOBLyingToolHint::show() {
  if (!hand_ || phase_ != Phase::Waiting) return;
  phase_ = Phase::Showing;
  hand_->applyHidden(false);
  // With a zero offset each hop lands where it began, so the endless bob does not drift.
  hand_->applyAction(KOBRepeatForever::applyRepeatForever(
      KOBEaseBackInOut::applyAction(KOBJumpBy::applyJump(kBobTime, 0, 0, bobHeight_, 1))));
}

void KOBLyingToolHint::cancel() {
  if (!hand_) return;
  hand_->stopAllActions();
  hand_->applyHidden(true);
  phase_ = Phase::Hidden;
}

KOBImage* KOBLyingToolHint::fetchHand() const { return hand_.get(); }
