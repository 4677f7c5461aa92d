/*
 * Runs a hint hand through a wait and then an endless loop of engine actions, steered by the
 * phase. Both show calls go through start(), which runs the delay as an action on the hand; show()
 * then builds the loop. build() must come first, since without a hand the requests do nothing. The
 * callbacks hold a plain `this`, so the hint must outlive the actions that call it.
 */
#include "toolkit/KOBGestureHint.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"

namespace {
constexpr float kPressedScale = 0.85f;
}  // namespace

void KOBGestureHint::build(engine::Node* parent, const std::string& handFile, int z, float scale,
                           float rotation) {
  if (!parent) {
    engine::warn("KOBGestureHint: no scene to put the hand in; the hint is left out");
    return;
  }
  hand_ = KOBImage::imageAdd(handFile);
  parent->addChild(hand_.get(), z);
  hand_->applyHidden(true);
  hand_->applyScale(scale);
  hand_->applyRotation(rotation);
  scale_ = scale;
  phase_ = Phase::Idle;
}

void KOBGestureHint::addTapMark(const std::string& file, engine::Vec2 at, int z, float scale) {
  // Marks go to the hand's own parent, so without a hand in a scene there is nowhere to put them.
  if (!hand_ || !hand_->getParent()) return;
  engine::RefPtr<KOBImage> mark = KOBImage::imageAdd(file);
  hand_->getParent()->addChild(mark.get(), z);
  mark->applyHidden(true);
  mark->applyPosition(at.x, at.y);
  mark->applyScale(scale);
  // The place in this list is the tap number, so marks must be added in the order of the points.
  marks_.push_back(mark);
}

void KOBGestureHint::showDrag(engine::Vec2 from, engine::Vec2 to, float delay) {
  start(delay, {from, to}, true);
}

void KOBGestureHint::showTaps(const std::vector<engine::Vec2>& points, float delay) {
  start(delay, points, false);
}

void KOBGestureHint::start(float delay, const std::vector<engine::Vec2>& points, bool drag) {
  if (!hand_ || phase_ == Phase::Done || points.empty()) return;
  // A new request replaces the earlier one: its pending delay or running loop ends here, so two
  // never move the hand together.
  hand_->stopAllActions();
  phase_ = Phase::Waiting;
  hand_->applyAction(KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(delay),
      engine::CallFunc::create([this, points, drag] { show(points, drag); }), nullptr));
}

void KOBGestureHint::show(const std::vector<engine::Vec2>& points, bool drag) {
  if (!hand_ || phase_ != Phase::Waiting) return;
  phase_ = Phase::Showing;
  hand_->applyHidden(false);
  hand_->applyPosition(points.front().x, points.front().y);
  std::vector<engine::FiniteTimeAction*> steps;
  if (drag) {
    const engine::Vec2 from = points.front(), to = points.back();
    // A move of zero seconds puts the hand back at the start on each repeat. One round takes 0.25
    // + 1.2 + 0.25 + 0.6 = 2.3 s.
    steps.push_back(KOBMoveTo::applyMove(0, from.x, from.y));
    steps.push_back(KOBScaleTo::applyScale(kPress, kPressedScale * scale_));
    steps.push_back(KOBMoveTo::applyMove(kGlide, to.x, to.y));
    steps.push_back(KOBScaleTo::applyScale(kPress, scale_));
    steps.push_back(KOBDelayTime::applyDelayTime(kRest));
  } else {
    for (size_t tap = 0; tap < points.size(); ++tap) {
      const engine::Vec2 point = points[tap];
      // The mark changes before the hand jumps to its point. Each tap takes 0.125 + 0.125 + 0.6 =
      // 0.85 s, so three points repeat every 2.55 s.
      steps.push_back(engine::CallFunc::create([this, tap] { showMarkOf(tap); }));
      steps.push_back(KOBMoveTo::applyMove(0, point.x, point.y));
      steps.push_back(KOBScaleTo::applyScale(kPress / 2, kPressedScale * scale_));
      steps.push_back(KOBScaleTo::applyScale(kPress / 2, scale_));
      steps.push_back(KOBDelayTime::applyDelayTime(kRest));
    }
  }
  hand_->applyAction(KOBRepeatForever::applyRepeatForever(engine::Sequence::create(steps)));
}

void KOBGestureHint::showMarkOf(size_t tap) {
  // One pass shows this tap's mark and hides the others. A tap with no mark, say the third when
  // two were added, hides them all.
  for (size_t i = 0; i < marks_.size(); ++i) marks_[i]->applyHidden(i != tap);
}

void KOBGestureHint::dismiss() {
  if (phase_ == Phase::Done) return;
  phase_ = Phase::Done;
  for (const engine::RefPtr<KOBImage>& mark : marks_) mark->applyHidden(true);
  if (!hand_) return;
  hand_->stopAllActions();
  hand_->applyHidden(true);
}

void KOBGestureHint::dismissAndRemove() {
  // This returns early if the hint was already dismissed, but the removal below still runs. The
  // hint keeps its references, so fetchHand() still returns the removed hand.
  dismiss();
  for (const engine::RefPtr<KOBImage>& mark : marks_)
    if (mark->getParent()) mark->removeFromParent();
  if (hand_ && hand_->getParent()) hand_->removeFromParent();
}

KOBImage* KOBGestureHint::fetchHand() const { return hand_.get(); }

KOBImage* KOBGestureHint::fetchTapMark(size_t tap) const {
  return tap < marks_.size() ? marks_[tap].get() : nullptr;
}
