// The action wrappers: the engine action each one means, above all the turn that KOBRotateTo makes.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseBackOut.h"
#include "toolkit/KOBEaseElasticOut.h"
#include "toolkit/KOBFadeIn.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpBy.h"
#include "toolkit/KOBJumpTo.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBRepeat.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBRotateBy.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"
#include "toolkit/KOBSpawn.h"

namespace {

using gametest::GameFixture;

// Gives each test a fresh 20 by 20 sprite at (100, 100); the expected positions below start from
// there.
class KOBActionsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writePng("ball.png", 20, 20);
    sprite = KOBImage::imageAdd(root, "ball.png", 100, 100);
  }
  // Runs `action` and lets `seconds` pass (plus the frame that only starts an action's clock).
  void runFor(engine::Action* action, double seconds) {
    sprite->applyAction(action);
    // The extra frame comes last but makes up for the first one, which moves nothing. An action of
    // `seconds` is therefore complete on return, and further time can be added with advance alone.
    advance(seconds);
    stepFrames(1);
  }
  KOBImage* sprite = nullptr;
};

TEST_F(KOBActionsTest, RotateToTurnsByItsAngleAgainOnEveryRun) {
  // Half of the one-second turn: -360 / 2 = -180.
  runFor(KOBRotateTo::applyRotate(1.0f, -360), 0.5);
  EXPECT_NEAR(sprite->getRotation(), -180, 1e-2);
  advance(0.5);
  EXPECT_NEAR(sprite->getRotation(), -360, 1e-3);
  // A turn to an absolute -360 would stay put now; a turn by -360 goes round once more.
  runFor(KOBRotateTo::applyRotate(1.0f, -360), 1.0);
  EXPECT_NEAR(sprite->getRotation(), -720, 1e-3);
}

// 30 + 50 = 80 after the first turn and 80 + 50 = 130 after the second, so KOBRotateTo and
// KOBRotateBy give the same kind of turn.
TEST_F(KOBActionsTest, RotateToIsRelativeToTheRotationWhenItStarts) {
  sprite->applyRotation(30);
  runFor(KOBRotateTo::applyRotate(0.5f, 50), 0.5);
  EXPECT_NEAR(sprite->getRotation(), 80, 1e-3);
  runFor(KOBRotateBy::applyRotate(0.5f, 50), 0.5);
  EXPECT_NEAR(sprite->getRotation(), 130, 1e-3);
}

TEST_F(KOBActionsTest, MovesAndJumpsEndOnTheirTargets) {
  runFor(KOBMoveTo::applyMove(0.5f, 300, 400), 0.5);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(300, 400));
  runFor(KOBJumpTo::applyJump(1.0f, 384, 500, 300, 1), 1.0);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(384, 500));
  // Relative to where the jump before it ended: 384 - 84 = 300 and 500 + 10 = 510.
  runFor(KOBJumpBy::applyJump(0.5f, -84, 10, 50, 2), 0.5);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(300, 510));
}

// Target and start are the same point, so the height alone moves the sprite: from 100 up by 300 to
// 400 and back down.
TEST_F(KOBActionsTest, JumpRisesByItsHeightOnTheWay) {
  sprite->applyAction(KOBJumpTo::applyJump(1.0f, 100, 100, 300, 1));
  float highest = 0;
  // One frame starts the clock, sixty make the second, and one is to spare.
  for (int i = 0; i < 62; ++i) {
    stepFrames(1);
    highest = std::max(highest, sprite->getPositionY());
  }
  // The tolerance of 2 allows for frames that do not fall exactly on the top of the arc.
  EXPECT_NEAR(highest, 400, 2);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(100, 100));
}

// With one factor both axes get it; with two, the first is for x and the second for y.
TEST_F(KOBActionsTest, ScaleToTakesOneOrTwoAxes) {
  runFor(KOBScaleTo::applyScale(0.3f, 2.0f), 0.3);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 2);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 2);
  runFor(KOBScaleTo::applyScale(0.3f, 1.4f, 0.5f), 0.3);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.4f);
  EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
}

TEST_F(KOBActionsTest, SequenceRunsItsStepsInOrderUpToTheNull) {
  // The null ends the argument list. The move to (0, 0) behind it would pull the sprite away from
  // (200, 300) if it were taken into the sequence.
  runFor(KOBSequence::applySequence(KOBMoveTo::applyMove(0.5f, 200, 100), KOBDelayTime::applyDelayTime(0.5f),
                                    KOBMoveTo::applyMove(0.5f, 200, 300), nullptr,
                                    KOBMoveTo::applyMove(0.5f, 0, 0)),
         0.5);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(200, 100));
  advance(0.5);
  // The delay is running, so the sprite has not yet left the end of the first move.
  EXPECT_NEAR(sprite->getPositionY(), 100, 1e-3);
  advance(0.5);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(200, 300));
  // What came after the null never runs.
  advance(1.0);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(200, 300));
}

// The spawn lasts as long as its longest part. The turn is finished after 0.5 s, while scaling
// from 1 to 1 changes nothing visible and keeps the spawn running for the full second.
TEST_F(KOBActionsTest, SpawnRunsItsPartsTogether) {
  runFor(
      KOBSpawn::applySpawn(KOBScaleTo::applyScale(1.0f, 1.0f), KOBRotateTo::applyRotate(0.5f, 360), nullptr),
      0.5);
  EXPECT_NEAR(sprite->getRotation(), 360, 1e-3);
  EXPECT_GT(sprite->getNumberOfRunningActions(), 0u);
  advance(0.5);
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(KOBActionsTest, RepeatRunsItsActionThatManyTimesAndForeverUntilStopped) {
  runFor(KOBRepeat::applyRepeat(KOBRotateBy::applyRotate(0.5f, 50), 3), 1.5);
  // Three turns of 50 give 150, and the second of waiting after it shows that no fourth one
  // follows.
  EXPECT_NEAR(sprite->getRotation(), 150, 1e-3);
  advance(1.0);
  EXPECT_NEAR(sprite->getRotation(), 150, 1e-3);

  runFor(KOBRepeatForever::applyRepeatForever(KOBRotateBy::applyRotate(0.5f, 50)), 2.0);
  // Two seconds hold four turns of 0.5 s: 150 + 4 * 50 = 350.
  EXPECT_NEAR(sprite->getRotation(), 350, 1e-3);
  // This action does not end by itself, so it is stopped by hand.
  sprite->stopAllActions();
}

TEST_F(KOBActionsTest, FadesAndVisibilitySteps) {
  // Starting at 100 shows that fading in ends at full opacity, 255, whatever the sprite had
  // before.
  sprite->applyAlpha(100);
  runFor(KOBFadeIn::applyFadeIn(0.2f), 0.2);
  EXPECT_EQ(sprite->getOpacity(), 255);
  runFor(KOBFadeOut::applyFadeOut(0.2f), 0.2);
  EXPECT_EQ(sprite->getOpacity(), 0);
  // With 0 seconds the extra frame in runFor is what lets an instant action take effect.
  runFor(KOBHide::create(), 0);
  EXPECT_FALSE(sprite->isVisible());
  runFor(KOBShow::create(), 0);
  EXPECT_TRUE(sprite->isVisible());
}

// Both curves swing past the target on the way, so the exact values here show that the last frame
// settles on it.
TEST_F(KOBActionsTest, EasesEndOnTheTargetOfTheirAction) {
  runFor(KOBEaseBackOut::applyAction(KOBMoveTo::applyMove(0.5f, 500, 100)), 0.5);
  EXPECT_EQ(sprite->getPosition(), engine::Vec2(500, 100));
  runFor(KOBEaseElasticOut::applyEaseElasticOut(KOBScaleTo::applyScale(0.3f, 1.5f), 0.3f), 0.3);
  EXPECT_FLOAT_EQ(sprite->getScaleX(), 1.5f);
}

}  // namespace
