/*
 * Steps a sprite frame by frame through the effects of KOBEntryAction and compares its position
 * and scale with the expected path. Enter effects move the sprite away at the call and bring it
 * home; leave effects wait and then carry it off by the window size of 768 by 1024. Pulse, Squash
 * and Shake are checked at the border of each step. Time moves only when a test steps the
 * director, and one frame has to pass before an action's clock runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameFixture.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBImage.h"

namespace {

using gametest::GameFixture;

class KOBActionEffectsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writePng("button.png", 100, 60);
    sprite = KOBImage::imageAdd(root, "button.png", home.x, home.y);
  }
  // The label is printed on failure, since one test calls these helpers at several moments.
  void expectAt(engine::Vec2 expected, const char* when) {
    EXPECT_NEAR(sprite->getPositionX(), expected.x, 1e-3) << when;
    EXPECT_NEAR(sprite->getPositionY(), expected.y, 1e-3) << when;
  }
  void expectScale(float sx, float sy, const char* when) {
    EXPECT_NEAR(sprite->getScaleX(), sx, 1e-4) << when;
    EXPECT_NEAR(sprite->getScaleY(), sy, 1e-4) << when;
  }
  // An action's first frame only starts its clock.
  void startClock() { stepFrames(1); }

  // The resting place from which the enter and leave offsets are measured.
  const engine::Vec2 home{300, 400};
  KOBImage* sprite = nullptr;
};

struct EnterCase {
  ActionEffects effect;
  engine::Vec2 offset;
  bool overshoots;  // back-out passes the target; bounce-out never does
};

class EnterEffectTest : public KOBActionEffectsTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterEffectTest, JumpsAwayAtOnceThenComesBackToWhereItWas) {
  const EnterCase c = GetParam();
  KOBActionEffects::KOBEntryAction(sprite, 0.5f, 0.0f, c.effect);
  // No frame has run yet, so the jump must happen inside the call; otherwise the sprite would show
  // at home for a moment.
  expectAt(home + c.offset, "at the call");
  startClock();
  float passedBy = 0;    // furthest the sprite went beyond its home, against the way it came
  bool bounced = false;  // moved away from home again on the way
  float previous = c.offset.length();
  // Thirty frames of 1/60 s make up the duration of 0.5 s.
  for (int frame = 0; frame < 30; ++frame) {
    stepFrames(1);
    const engine::Vec2 d = sprite->getPosition() - home;
    // Projects the distance from home onto the direction the sprite came from: the full offset at
    // the start, 0 at home, negative beyond it. Entering from the left with offset (-768, 0), a
    // sprite 20 to the right of home gives -20, so passedBy becomes 20.
    const float along = (d.x * c.offset.x + d.y * c.offset.y) / c.offset.length();
    passedBy = std::max(passedBy, -along);
    // The margins of 1 keep rounding and the last tiny movements near home from counting as a
    // bounce.
    if (along > 1.0f && along > previous + 1.0f) bounced = true;
    previous = along;
  }
  expectAt(home, "at the end");
  if (c.overshoots) {
    EXPECT_GT(passedBy, 5.0f) << "back-out overshoots its target";
    EXPECT_FALSE(bounced) << "back-out comes in once";
  } else {
    EXPECT_LT(passedBy, 1e-3f) << "bounce-out never passes its target";
    EXPECT_TRUE(bounced) << "bounce-out lands early and bounces";
  }
}

// Entering from the right is the one direction that bounces; the other three overshoot.
INSTANTIATE_TEST_SUITE_P(Directions, EnterEffectTest,
                         ::testing::Values(EnterCase{KOBActionEffects::EnterFromTop, {0, 1024}, true},
                                           EnterCase{KOBActionEffects::EnterFromBottom, {0, -1024}, true},
                                           EnterCase{KOBActionEffects::EnterFromLeft, {-768, 0}, true},
                                           EnterCase{KOBActionEffects::EnterFromRight, {768, 0}, false}));

TEST_F(KOBActionEffectsTest, EnterFromTopWaitsAboveTheScreenForItsDelayThenDropsWithAnOvershoot) {
  KOBActionEffects::KOBEntryAction(sprite, 0.5f, 0.5f, KOBActionEffects::EnterFromTop);
  startClock();
  // These thirty frames are the delay of 0.5 s. The lower edge of the sprite is tested, so no part
  // of it may show while it waits.
  for (int frame = 0; frame < 30; ++frame) {
    stepFrames(1);
    ASSERT_GT(sprite->getBoundingBox().minY(), 1024)
        << "still above the screen after " << frame + 1 << " frames";
  }
  float lowest = sprite->getPositionY();
  for (int frame = 0; frame < 30; ++frame) {
    stepFrames(1);
    lowest = std::min(lowest, sprite->getPositionY());
  }
  // Going at least 5 below home shows the overshoot of a sprite that arrives from above.
  EXPECT_LT(lowest, home.y - 5);
  expectAt(home, "in place");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

struct LeaveCase {
  ActionEffects effect;
  engine::Vec2 offset;
};

class LeaveEffectTest : public KOBActionEffectsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveEffectTest, WaitsThenLeavesByTheWindowSizeWithABackIn) {
  const LeaveCase c = GetParam();
  KOBActionEffects::KOBEntryAction(sprite, 0.5f, 0.25f, c.effect);
  startClock();
  // Uses up the delay exactly, so the next thirty frames cover the movement itself.
  advance(0.25);
  expectAt(home, "after the delay");
  float pulledBack = 0;
  for (int frame = 0; frame < 30; ++frame) {
    stepFrames(1);
    const engine::Vec2 d = sprite->getPosition() - home;
    // The projection is negated, so movement against the leaving direction counts as positive.
    // Leaving to the top, a sprite 10 below home gives 10.
    pulledBack = std::max(pulledBack, -(d.x * c.offset.x + d.y * c.offset.y) / c.offset.length());
  }
  EXPECT_GT(pulledBack, 5.0f) << "back-in first pulls the other way";
  expectAt(home + c.offset, "gone");
}

INSTANTIATE_TEST_SUITE_P(Directions, LeaveEffectTest,
                         ::testing::Values(LeaveCase{KOBActionEffects::LeaveToTop, {0, 1024}},
                                           LeaveCase{KOBActionEffects::LeaveToBottom, {0, -1024}},
                                           LeaveCase{KOBActionEffects::LeaveToLeft, {-768, 0}},
                                           LeaveCase{KOBActionEffects::LeaveToRight, {768, 0}}));

// The duration applies to each half, so the pulse takes 0.2 s after its delay. Both scales are
// absolute: from 0.5 the first half actually grows the sprite to 0.8, and the second ends at 1
// instead of returning to 0.5.
TEST_F(KOBActionEffectsTest, PulseWaitsShrinksAndEndsAtScaleOneWhateverTheScaleBefore) {
  sprite->applyScale(0.5f);
  KOBActionEffects::KOBEntryAction(sprite, 0.1f, 0.2f, KOBActionEffects::Pulse);
  startClock();
  advance(0.2);
  expectScale(0.5f, 0.5f, "after the delay");
  advance(0.1);
  expectScale(0.8f, 0.8f, "shrunk");
  advance(0.1);
  expectScale(1, 1, "done");
}

// A delay of 5 s is passed, yet the first step is complete after 0.1 s. Each of the three steps
// lasts the full duration, 0.3 s in total.
TEST_F(KOBActionEffectsTest, SquashIgnoresTheDelayAndEndsAtScaleOne) {
  sprite->applyScale(0.5f);
  KOBActionEffects::KOBEntryAction(sprite, 0.1f, 5.0f, KOBActionEffects::Squash);
  startClock();
  advance(0.1);
  expectScale(0.9f, 1, "first step");
  advance(0.1);
  expectScale(1, 0.9f, "second step");
  advance(0.1);
  expectScale(1, 1, "third step");
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(KOBActionEffectsTest, SquashThenScaleZeroInTheSameFrameGrowsFromNothing) {
  KOBActionEffects::KOBEntryAction(sprite, 0.1f, 0.1f, KOBActionEffects::Squash);
  // Comes after the action was created but before its first frame. The action takes its starting
  // scale when it starts, so it grows from 0: half way to (0.9, 1) is (0.45, 0.5).
  sprite->applyScale(0);
  startClock();
  advance(0.05);
  expectScale(0.45f, 0.5f, "half way through the first step");
  advance(0.25);
  expectScale(1, 1, "done");
}

TEST_F(KOBActionEffectsTest, ShakeVisitsItsOffsetsAndEndsWhereItStartedEvenAwayFromHome) {
  const engine::Vec2 start{250, 320};  // not the sprite's resting place
  sprite->applyPosition(start.x, start.y);
  KOBActionEffects::KOBEntryAction(sprite, 3.0f, 0.12f, KOBActionEffects::Shake);
  // Each entry is measured from the starting point, not from the entry before: going from (3, 3)
  // to (0, -4) moves the sprite by (-3, -7). The closing (0, 0) brings it back.
  const engine::Vec2 offsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                  {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};
  // Stepping by exactly one shake step makes each frame end on an offset, where frames of 1/60 s
  // would fall in between. Four steps make the delay of 0.12 s, so one step is 0.03 s.
  const float step = KOBActionEffects::kShakeStep;
  director()->step(step);                              // starts the clock
  for (int i = 0; i < 4; ++i) director()->step(step);  // the delay, 0.12 s
  expectAt(start, "after the delay");
  for (const engine::Vec2& offset : offsets) {
    director()->step(step);
    expectAt(start + offset, "shake step");
  }
  // `duration` is not used: the shake is over after sixteen steps.
  EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
  expectAt(start, "after the shake");
}

TEST_F(KOBActionEffectsTest, ValuesOutsideTheEnumerationChangeNothing) {
  // 11 and 12 are tried along with far and negative values. For each, no action may be started, so
  // position and scale must still be untouched after half a second.
  for (int value : {11, 12, 100, -1}) {
    KOBActionEffects::KOBEntryAction(sprite, 0.3f, 0.1f, static_cast<ActionEffects>(value));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << value;
    advance(0.5);
    expectAt(home, "unknown effect");
    expectScale(1, 1, "unknown effect");
  }
}

// The effect stands where the delay would be, and 0.8 is reached after one duration with no
// waiting.
TEST_F(KOBActionEffectsTest, TheShortFormHasNoDelay) {
  KOBActionEffects::KOBEntryAction(sprite, 0.1f, KOBActionEffects::Pulse);
  startClock();
  advance(0.1);
  expectScale(0.8f, 0.8f, "no delay");
}

}  // namespace
