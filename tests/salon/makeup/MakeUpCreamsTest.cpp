// The two creams of the make-up scene: taking one, rubbing it over the face until its coat is
// complete, the still picture that cream 1 rubs away, the looping sounds, putting a cream back or
// leaving it lying on the face, the hint hand and the reward.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/effects/RenderTexture.h"
#include "engine/particle/ParticleSystem.h"
#include "salon/MakeUp.h"
#include "salon/makeup/MakeUpFixture.h"
#include "toolkit/KOBImage.h"

namespace {

using makeuptest::kCream1X;
using makeuptest::kCream1Y;
using makeuptest::kCream2X;
using makeuptest::kCream2Y;
using makeuptest::kOffFaceX;
using makeuptest::kOffFaceY;
using makeuptest::kRub1X;
using makeuptest::kRub1Y;
using makeuptest::kRub2X;
using makeuptest::kRub2Y;
using makeuptest::MakeUpFixture;

// The tests drive the scene through the fixture's touch helpers and read the result back from the
// scene and the recording sound engine. Their numbers hang together: while a job is open, a move
// on the face adds 2 to the coat's opacity, so 125 moves reach 250 and the 126th finds the coat
// complete. Recorded sound calls add up until they are cleared, so a count covers everything since
// the last clearing.
class MakeUpCreamsTest : public MakeUpFixture {
 protected:
  // Not the negation of topButtonsHidden: with some buttons shown and others hidden both return
  // false, so expecting either one also catches a mixed state.
  bool topButtonsShown() const {
    return makeUp->fetchSettingButton()->isVisible() && makeUp->fetchMenuButton()->isVisible() &&
           makeUp->fetchSoundButton()->isVisible() && makeUp->fetchMiniGameButton()->isVisible();
  }
  bool topButtonsHidden() const {
    return !makeUp->fetchSettingButton()->isVisible() && !makeUp->fetchMenuButton()->isVisible() &&
           !makeUp->fetchSoundButton()->isVisible() && !makeUp->fetchMiniGameButton()->isVisible();
  }
  // Takes the particle systems at z-order 10 among the scene's direct children as rewards; one at
  // another z-order is left out. The vector holds plain pointers into the current child list, so
  // fetch it anew for each check.
  std::vector<engine::ParticleSystem*> rewards() const {
    std::vector<engine::ParticleSystem*> out;
    for (engine::Node* child : makeUp->getChildren())
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(child))
        if (p->getLocalZOrder() == 10) out.push_back(p);
    return out;
  }
  // Counts the looping starts of one file since the calls were last cleared. A one-shot play does
  // not count and a stop does not lower the number, so 2 means started twice, not two sounding at
  // once.
  size_t loopsOf(const std::string& file) const {
    size_t n = 0;
    for (const engine::SoundEvent& call : sound.calls())
      n += call.op == engine::SoundOp::PlayEffect && call.file == file && call.loop;
    return n;
  }
  // The alpha of the still picture at a design point.
  int stillAlphaAt(float x, float y) const {
    // Design coordinates serve directly as pixel indices; the cast cuts off the fraction.
    return makeUp->fetchSnapshotTexture()->pixelAt(static_cast<int>(x), static_cast<int>(y)).a;
  }
};

// Follows one job from pick-up to fade-out with 1 + 60 + 64 + 1 moves: opacity 2, then 122, then
// 250, then the move that turns Open into Done. Changing the number of moves in one step shifts
// the values expected after it.
TEST_F(MakeUpCreamsTest, Cream1RubbedToCompletionRevealsItsCoatThenIsCelebrated) {
  showMakeUpAtRest();
  takeCream(0);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Held);
  EXPECT_TRUE(makeUp->fetchMakeupHand()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchMakeupHand()->getPositionX(), 549);
  EXPECT_TRUE(topButtonsHidden());
  EXPECT_FALSE(makeUp->fetchPanelButton(0)->isVisible());
  EXPECT_TRUE(makeUp->fetchStickImage()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchStickImage()->getPositionX(), kCream1X);
  EXPECT_TRUE(played("other button.ogg"));
  // The still picture covers the whole window, opaque.
  engine::RenderTexture* still = makeUp->fetchSnapshotTexture();
  EXPECT_FLOAT_EQ(still->coverage(254), 1.0f);
  EXPECT_TRUE(makeUp->fetchFaceCoat()->isVisible());

  // The first move of rubAround lands exactly on the given point, because both sines are 0 there.
  // That makes the tip checked below exact: a finger at (420, 480) puts it at (400, 520).
  rubAround(kRub1X, kRub1Y, 1);
  EXPECT_EQ(makeUp->fetchFaceTouched(), 1);
  EXPECT_FALSE(makeUp->fetchMakeupHand()->isVisible()) << "the first face contact hides the hand";
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 2);
  EXPECT_EQ(loopsOf("Single Spray.ogg"), 1u);
  // The eraser cut the picture under the working tip only.
  const engine::Vec2 tip = makeUp->fetchEraserBrush()->getPosition();
  EXPECT_FLOAT_EQ(tip.x, kRub1X - 20);
  EXPECT_FLOAT_EQ(tip.y, kRub1Y + 40);
  EXPECT_LT(stillAlphaAt(tip.x, tip.y), 255);
  EXPECT_EQ(stillAlphaAt(60, 960), 255);
  // Kept for comparison after 60 more moves. The point lies well outside the rubbed area.
  const engine::Color4B colourBefore = still->pixelAt(60, 960);

  rubAround(kRub1X, kRub1Y, 60);
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 122);
  EXPECT_LT(still->coverage(254), 1.0f);
  EXPECT_EQ(still->pixelAt(60, 960).r, colourBefore.r) << "the eraser writes alpha only";

  // 122 + 64 x 2 = 250. Reaching the full value does not finish the job yet; it stays Open until
  // one more move on the face.
  rubAround(kRub1X, kRub1Y, 64);
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 250);
  EXPECT_EQ(makeUp->fetchCreamDone(0), MakeUp::Job::Open);
  rubAround(kRub1X, kRub1Y, 1);  // the move that finds the coat complete
  EXPECT_EQ(makeUp->fetchCreamDone(0), MakeUp::Job::Done);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  EXPECT_EQ(makeUp->fetchFaceTouched(), 0);
  EXPECT_FLOAT_EQ(still->coverage(), 0.0f) << "the still picture is cleared";
  EXPECT_TRUE(topButtonsShown());
  EXPECT_EQ(countOf(engine::SoundOp::StopEffect) > 0, true);

  lift(kRub1X, kRub1Y);  // the lift after a completing move does nothing
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  advance(0.25);
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 250) << "the coat shows for half a second";
  // Cleared before the stick arrives, so the two effects checked below are the ones played on
  // arrival: one of two praise files, then the blush sound.
  sound.clearCalls();
  advance(0.2);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  EXPECT_EQ(makeUp->fetchCreamDone(0), MakeUp::Job::Celebrated);
  EXPECT_FALSE(makeUp->fetchStickImage()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchStickImage()->getPositionX(), -300);
  EXPECT_TRUE(makeUp->fetchPanelButton(0)->isVisible());
  const std::vector<std::string> effects = playedEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_TRUE(effects[0] == "1good job.ogg" || effects[0] == "1you did a great job.ogg");
  EXPECT_EQ(effects[1], "blush.ogg");
  ASSERT_EQ(rewards().size(), 1u);
  EXPECT_FLOAT_EQ(rewards()[0]->getPositionX(), kCream1X);
  EXPECT_FLOAT_EQ(rewards()[0]->getPositionY(), kCream1Y);

  // 0.25 + 0.2 + 0.6 s is 1.05 s after completion, just past the half second of showing plus the
  // half second of fading.
  advance(0.6);
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 0) << "then fades out over half a second";
}

// Cream 2 works without the still picture, so the snapshot is empty from the pick-up on. The moves
// on the face add up to 1 + 23 + 1 + 15 + 1 + 85 = 126, and the one move off the face in between
// adds nothing.
TEST_F(MakeUpCreamsTest, Cream2CoatBuildsUpWhileRubbedAndItsSoundStopsAfterEachMove) {
  showMakeUpAtRest();
  takeCream(1);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream2Held);
  EXPECT_TRUE(makeUp->fetchMakeupHand()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchMakeupHand()->getPositionX(), 549);
  EXPECT_FLOAT_EQ(makeUp->fetchSnapshotTexture()->coverage(), 0.0f);

  rubAround(kRub2X, kRub2Y, 1);
  EXPECT_EQ(loopsOf("mask.ogg"), 1u);
  // A check is pending from the first move on and later moves do not postpone it, so the sound
  // stops 0.4 s after it started and the next move on the face starts it again.
  rubAround(kRub2X, kRub2Y, 23);
  // 24 moves at one a frame, 60 frames a second, span 0.4 s, so the stop is still due and comes
  // with the 25th.
  EXPECT_EQ(countOf(engine::SoundOp::StopEffect), 0u);
  rubAround(kRub2X, kRub2Y, 1);
  EXPECT_EQ(countOf(engine::SoundOp::StopEffect), 1u);
  // These moves start the sound a second time and bring the total on the face to 40, hence opacity
  // 80.
  rubAround(kRub2X, kRub2Y, 15);
  EXPECT_EQ(loopsOf("mask.ogg"), 2u);
  EXPECT_EQ(makeUp->fetchFaceCoat2()->getOpacity(), 80);
  EXPECT_FALSE(makeUp->fetchMakeupHand()->isVisible());

  // Off the face: no coat, and the sound stops 0.4 s after the move.
  touchMove(kOffFaceX, kOffFaceY);
  stepFrames(1);
  // The counts begin anew here: the one stop and the one loop start expected below are not running
  // totals.
  sound.clearCalls();
  advance(0.45);
  EXPECT_EQ(countOf(engine::SoundOp::StopEffect), 1u);
  EXPECT_EQ(makeUp->fetchFaceCoat2()->getOpacity(), 80);
  // Back on the face, it starts again.
  rubAround(kRub2X, kRub2Y, 1);
  EXPECT_EQ(loopsOf("mask.ogg"), 1u);

  // 41 moves have landed and the coat stands at 82; 84 more bring it to 250 and the 85th completes
  // the job.
  rubAround(kRub2X, kRub2Y, 85);
  EXPECT_EQ(makeUp->fetchCreamDone(1), MakeUp::Job::Done);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  EXPECT_EQ(makeUp->fetchFaceCoat2()->getOpacity(), 250);
  // There is no lift before this: the applicator goes back with the finger still down, because the
  // completing move has already ended the hold.
  advance(0.45);
  EXPECT_EQ(makeUp->fetchCreamDone(1), MakeUp::Job::Celebrated);
  EXPECT_TRUE(played("blush.ogg"));
  ASSERT_EQ(rewards().size(), 1u);
  EXPECT_FLOAT_EQ(rewards()[0]->getPositionY(), kCream2Y);
  advance(0.7);
  EXPECT_EQ(makeUp->fetchFaceCoat2()->getOpacity(), 0);
}

// Whether the face was touched decides what a release does. Without a contact the pick-up is
// undone: coat hidden, still picture cleared, top buttons back. After a contact the same release
// leaves the cream lying.
TEST_F(MakeUpCreamsTest, ACreamLetGoBeforeTouchingTheFaceGoesBack) {
  showMakeUpAtRest();
  takeCream(0);
  touchMove(kOffFaceX, kOffFaceY);
  stepFrames(1);
  lift(kOffFaceX, kOffFaceY);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  EXPECT_FALSE(makeUp->fetchFaceCoat()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchSnapshotTexture()->coverage(), 0.0f);
  // A parking place far outside the window, where the brush has no picture under it.
  EXPECT_FLOAT_EQ(makeUp->fetchEraserBrush()->getPositionX(), 100000);
  EXPECT_FALSE(makeUp->fetchMakeupHand()->isVisible());
  EXPECT_TRUE(topButtonsShown());
  advance(0.45);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  EXPECT_EQ(makeUp->fetchCreamDone(0), MakeUp::Job::Open);
  EXPECT_TRUE(rewards().empty());

  // Taken again: the coat shows and a new picture is taken.
  takeCream(0);
  EXPECT_TRUE(makeUp->fetchFaceCoat()->isVisible());
  EXPECT_FLOAT_EQ(makeUp->fetchSnapshotTexture()->coverage(), 1.0f);
  // Lifted on its own button without reaching the face, so it goes back again; the wait lets it
  // arrive before the other cream is taken.
  lift(kCream1X, kCream1Y);

  advance(0.45);
  takeCream(1);
  lift(kCream2X, kCream2Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  advance(0.45);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  EXPECT_TRUE(makeUp->fetchPanelButton(1)->isVisible());
}

TEST_F(MakeUpCreamsTest, AFirstVisitHandDragsACreamToHerFaceUntilTheFirstTouch) {
  using Phase = KOBGestureHint::Phase;
  showMakeUpAtRest();  // 0.5 s in
  const KOBGestureHint& hint = makeUp->fetchGestureHint();
  KOBImage* hand = hint.fetchHand();
  ASSERT_NE(hand, nullptr);
  // 0.5 s has passed already, so this stops at 4.9 s and the next step at 5.1 s: the hand is due
  // about 5 s after the scene starts.
  advance(4.4);
  EXPECT_EQ(hint.fetchPhase(), Phase::Waiting);
  EXPECT_FALSE(hand->isVisible());
  advance(0.2);
  ASSERT_EQ(hint.fetchPhase(), Phase::Showing);
  EXPECT_TRUE(hand->isVisible());
  // Any touch once it shows ends it; this one also takes the cream.
  takeCream(0);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Held);
  EXPECT_EQ(hint.fetchPhase(), Phase::Done);
  EXPECT_FALSE(hand->isVisible());
}

// Both creams go through the same scene in turn, so the second pass also shows that the hint waits
// and appears anew after the first cream's job has ended.
TEST_F(MakeUpCreamsTest, AHandBobsBesideALyingCreamAfterThreeSecondsWithoutATouch) {
  using Phase = KOBLyingToolHint::Phase;
  showMakeUpAtRest();
  const KOBLyingToolHint& hint = makeUp->fetchLyingToolHint();
  ASSERT_NE(hint.fetchHand(), nullptr);
  for (int cream = 0; cream < 2; ++cream) {
    SCOPED_TRACE(cream == 0 ? "cream 1" : "cream 2");
    takeCream(cream);
    const float x = cream == 0 ? kRub1X : kRub2X, y = cream == 0 ? kRub1Y : kRub2Y;
    rubAround(x, y, 3);
    lift(x, y);
    ASSERT_EQ(makeUp->fetchToolState(), cream == 0 ? MakeUp::ToolState::Cream1Lying : MakeUp::ToolState::Cream2Lying);
    KOBImage* lying = cream == 0 ? makeUp->fetchStickImage() : makeUp->fetchCreamApplicator();
    // This check and the next fall just before and just after the three seconds, 2.9 s and 3.1 s,
    // counted from the release.
    advance(2.9);
    EXPECT_EQ(hint.fetchPhase(), Phase::Waiting);
    EXPECT_FALSE(hint.fetchHand()->isVisible());
    advance(0.2);
    EXPECT_EQ(hint.fetchPhase(), Phase::Showing);
    EXPECT_TRUE(hint.fetchHand()->isVisible());
    EXPECT_NEAR(hint.fetchHand()->getPositionX(), lying->getPositionX() + 50, 0.01);
    // Any touch hides it.
    touchDown(700, 60);
    stepFrames(1);
    EXPECT_FALSE(hint.fetchHand()->isVisible());
    touchUp(700, 60);
    stepFrames(1);
    // Finished: the cream goes back and the hand stays away.
    const engine::Vec2 at = lying->getPosition();
    // The two pictures are anchored differently: the stick is hit at its own position, the
    // applicator 40 left and 40 up from it.
    touchDown(cream == 0 ? at.x : at.x - 40, cream == 0 ? at.y : at.y + 40);
    stepFrames(1);
    EXPECT_EQ(hint.fetchPhase(), Phase::Hidden);
    // Three moves are on the coat already, so the 123rd of these 126 completes the job; the rest
    // of them and the lift change nothing.
    rubAround(x, y, kMovesToFinish);
    lift(x, y);
    // Longer than the three-second wait, so a hint that was still armed would show itself here.
    advance(4);
    EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
    EXPECT_FALSE(hint.fetchHand()->isVisible());
  }
}

// Goes through lying, picking up and rubbing more than once. The coat keeps its value across
// releases: 10 + 5 moves give opacity 30, and 126 - 15 = 111 more complete the job, so neither
// lying nor picking up adds or loses anything.
TEST_F(MakeUpCreamsTest, ACreamLetGoAfterTouchingTheFaceLiesThereUntilItsJobIsDone) {
  showMakeUpAtRest();
  takeCream(0);
  rubAround(kRub1X, kRub1Y, 10);
  lift(kRub1X, kRub1Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Lying);
  const engine::Vec2 lying = makeUp->fetchStickImage()->getPosition();
  EXPECT_TRUE(topButtonsHidden());
  EXPECT_FLOAT_EQ(makeUp->fetchSnapshotTexture()->coverage() > 0.5f, true) << "the still picture stays";

  // Nothing else answers: not the items, not the other cream, not the top buttons.
  tapItem(5);
  tapAt(kCream2X, kCream2Y);
  // This is the place of the mini-game button, hidden while a cream is out; had it answered,
  // isOpenMore would be 1.
  tapAt(600, 920);
  advance(0.5);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Lying);
  EXPECT_EQ(makeUp->fetchVariant(5), 1);
  EXPECT_EQ(isOpenMore, 0);

  // A touch on the lying stick takes it again; the job goes on.
  touchDown(lying.x, lying.y);
  stepFrames(1);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Held);
  rubAround(kRub1X, kRub1Y, 5);
  lift(kRub1X, kRub1Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Lying) << "every release leaves it lying";
  // Read again because the stick lies where the latest release left it, which need not be the
  // earlier spot.
  const engine::Vec2 lyingAgain = makeUp->fetchStickImage()->getPosition();
  touchDown(lyingAgain.x, lyingAgain.y);
  stepFrames(1);
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 30);
  rubAround(kRub1X, kRub1Y, kMovesToFinish - 15);
  EXPECT_EQ(makeUp->fetchCreamDone(0), MakeUp::Job::Done);
  EXPECT_TRUE(topButtonsShown());

  // Cream 2 the same, lying in state 22.
  lift(kRub1X, kRub1Y);
  // Gives cream 1 time to get back to the panel before cream 2 is taken.
  advance(0.5);
  takeCream(1);
  rubAround(kRub2X, kRub2Y, 3);
  lift(kRub2X, kRub2Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream2Lying);
  EXPECT_TRUE(topButtonsHidden());
  const engine::Vec2 applicator = makeUp->fetchCreamApplicator()->getPosition();
  // Its anchor is near the bottom-right corner: the box lies up and to the left of its position.
  touchDown(applicator.x - 40, applicator.y + 40);
  stepFrames(1);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream2Held);
}

TEST_F(MakeUpCreamsTest, AFinishedCreamCanBeMovedButItsCoatNoLongerReacts) {
  showMakeUpAtRest();
  finishCream(1);
  advance(1.5);
  ASSERT_EQ(makeUp->fetchCreamDone(1), MakeUp::Job::Celebrated);
  // Cleared after the first celebration, so the check at the end can only find a second one.
  sound.clearCalls();
  takeCream(1);
  EXPECT_FALSE(makeUp->fetchMakeupHand()->isVisible()) << "no hand once the job is done";
  rubAround(kRub2X, kRub2Y, 20);
  EXPECT_EQ(makeUp->fetchFaceCoat2()->getOpacity(), 0);
  // Rubbing with a finished cream does not count as touching the face, so the lift below sends it
  // back instead of leaving it lying.
  EXPECT_EQ(makeUp->fetchFaceTouched(), 0);
  EXPECT_EQ(loopsOf("mask.ogg"), 0u);
  lift(kRub2X, kRub2Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Returning);
  advance(0.45);
  EXPECT_EQ(makeUp->fetchCreamDone(1), MakeUp::Job::Celebrated);
  EXPECT_FALSE(played("blush.ogg")) << "celebrated once";
}

// Fingers 1 and 2 press cream 2's button and item 6 while the first finger holds cream 1. Neither
// their presses nor their releases may change the held cream, the other cream or the item's
// variant.
TEST_F(MakeUpCreamsTest, ASecondFingerNeitherPicksNorBreaksTheHeldCream) {
  showMakeUpAtRest();
  takeCream(0);
  touchDown(kCream2X, kCream2Y, 1);
  stepFrames(1);
  touchDown(650, 500, 2);
  stepFrames(1);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Cream1Held);
  EXPECT_EQ(makeUp->fetchVariant(6), 1);
  touchUp(kCream2X, kCream2Y, 1);
  touchUp(650, 500, 2);
  stepFrames(1);
  // The holding finger lifts last. The face was not touched, so the cream goes back and the scene
  // is at rest again.
  lift(kCream1X, kCream1Y);
  advance(0.5);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  EXPECT_TRUE(makeUp->fetchPanelButton(0)->isVisible());
  EXPECT_TRUE(makeUp->fetchPanelButton(1)->isVisible());
  EXPECT_TRUE(topButtonsShown());
}

// What a touch can take is settled where it goes down. The path crosses a button and the face and
// ends on an item, and lifting there must not count as a tap on it.
TEST_F(MakeUpCreamsTest, ATouchThatBeginsOffTheButtonsTakesNothingWhereverItEnds) {
  showMakeUpAtRest();
  // Begins on the empty background, slides over cream 1's button and the face, lifts on item 6.
  touchDown(kOffFaceX, kOffFaceY);
  stepFrames(1);
  for (const auto& at :
       {std::pair{kCream1X, kCream1Y}, std::pair{kRub1X, kRub1Y}, std::pair{650.0f, 500.0f}}) {
    touchMove(at.first, at.second);
    stepFrames(1);
  }
  lift(650, 500);
  advance(0.5);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  EXPECT_EQ(makeUp->fetchVariant(6), 1);
  EXPECT_TRUE(makeUp->fetchPanelButton(0)->isVisible());
  EXPECT_EQ(makeUp->fetchFaceCoat()->getOpacity(), 0);
  EXPECT_TRUE(topButtonsShown());
  // No effect has been played since the records were cleared, which also rules out a button sound
  // along the way.
  EXPECT_TRUE(playedEffects().empty());
}

}  // namespace
