// A child plays a mini-game for an hour: frames in which nothing new happens (the river drifting,
// the camera gliding, the clock ticking, the clouds crossing, the host asked every frame to keep
// its more-games button hidden, an idle voice line) must not allocate. Counted with the benchmarks'
// counter (support/AllocationCount.h, included by this one file of the mini-game tests), with the
// host the game ships with and a sound engine that keeps no record (support/SteadyServices.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "minigames/BaseBall.h"
#include "minigames/BasketBall.h"
#include "minigames/ball/BallFixture.h"
#include "minigames/flappy/FlappyFixture.h"
#include "minigames/football/FootballFixture.h"
#include "minigames/frog/FrogFixture.h"
#include "shared/Globals.h"
#include "support/AllocationCount.h"
#include "support/SteadyServices.h"

namespace {

using benchalloc::threadAllocationCount;

// The allocations of `frames` frames stepped by `step`.
template <typename Step>
long allocationsOver(int frames, Step step) {
  const long before = threadAllocationCount();
  for (int i = 0; i < frames; ++i) step();
  return threadAllocationCount() - before;
}

class FrogSteadyFrames : public frogtest::FrogFixture {
 protected:
  void SetUp() override {
    FrogFixture::SetUp();
    steady.emplace();
  }
  void TearDown() override {
    steady.reset();
    FrogFixture::TearDown();
  }
  std::optional<testsupport::SteadyServices> steady;
};

// Before the first jump the river drifts, a new drift every half second, the clouds cross and the
// frog blinks: none of it makes anything.
TEST_F(FrogSteadyFrames, TheRiverDriftingAllocatesNothing) {
  ASSERT_NE(open(), nullptr);
  advance(1.0);  // the first drifts have run
  const std::vector<engine::Sprite*> strips = showing("Frog_river_animtion.png");
  ASSERT_EQ(strips.size(), 3u);
  const float stripX = strips.front()->getPositionX();
  const long allocations = allocationsOver(4 * 60, [&] { stepFrames(1); });
  EXPECT_EQ(allocations, 0) << "allocations in 4 s of the river";
  EXPECT_NE(strips.front()->getPositionX(), stripX) << "the river drifted meanwhile";
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::BeforeFirstJump);
}

class FlappySteadyFrames : public flappytest::FlappyFixture {
 protected:
  void SetUp() override {
    FlappyFixture::SetUp();
    steady.emplace();
  }
  void TearDown() override {
    steady.reset();
    FlappyFixture::TearDown();
  }
  std::optional<testsupport::SteadyServices> steady;
};

// In flight, with nothing to catch: the camera starts a move every frame and the clock shows a new
// number every second. The first bee comes at 8 s, after the frames counted here.
TEST_F(FlappySteadyFrames, TheCameraAndTheClockAllocateNothing) {
  FlappyFruit* game = openStarted();
  ASSERT_NE(game, nullptr);
  flapTap();
  game->fetchBird()->stopAllActions();
  game->fetchBird()->setPositionY(1100);  // above every pillar and item
  advance(1.5);                           // past the clock's first change
  const int timeLeft = game->fetchTimeLeft();
  const float cameraX = game->fetchCamera()->getPositionX();
  const long allocations = allocationsOver(5 * 60, [&] { stepFrames(1); });
  EXPECT_EQ(allocations, 0) << "allocations in 5 s of flight";
  EXPECT_EQ(game->fetchTimeLeft(), timeLeft - 5) << "the clock ticked meanwhile";
  EXPECT_GT(game->fetchCamera()->getPositionX(), cameraX + 1000) << "the camera glided meanwhile";
  EXPECT_EQ(game->fetchBeeCount(), 0);
  EXPECT_FALSE(game->fetchIsGameOver());
}

class FootballSteadyFrames : public footballtest::FootballFixture {
 protected:
  void SetUp() override {
    FootballFixture::SetUp();
    steady.emplace();
  }
  void TearDown() override {
    steady.reset();
    FootballFixture::TearDown();
  }
  std::optional<testsupport::SteadyServices> steady;
};

// Waiting for the player's kick: the keeper pulls faces and each cloud starts its next crossing
// when it reaches the far side.
TEST_F(FootballSteadyFrames, TheCloudsAndTheKeepersFacesAllocateNothing) {
  takeFirstTimeHint(kFootballGestureHint);  // a later visit: the hint hand showed on the first
  ASSERT_NE(startGame(), nullptr);
  stepFrames(3);
  KOBImage* cloud = game->fetchCloud(1);
  ASSERT_NE(cloud, nullptr);
  float furthest = cloud->getPositionX(), restartedAt = -1;
  const long allocations = allocationsOver(60 * 60, [&] {
    const float before = cloud->getPositionX();
    stepFrames(1);
    furthest = std::max(furthest, cloud->getPositionX());
    if (cloud->getPositionX() < before - 100) restartedAt = static_cast<float>(now());
  });
  EXPECT_EQ(allocations, 0) << "allocations in a minute of waiting";
  EXPECT_GT(restartedAt, 0) << "the first cloud started a new crossing meanwhile";
}

class BallSteadyFrames : public balltest::BallFixture {
 protected:
  void SetUp() override {
    BallFixture::SetUp();
    steady.emplace();
  }
  void TearDown() override {
    steady.reset();
    BallFixture::TearDown();
  }

  // A level-5 match with its throwing stopped: the balls already up fall away, the girls blink,
  // the clock shows a new number every second. Returns the allocations of 5 s of that.
  template <typename Game>
  long steadyMatch(const char* name) {
    BallMatch* match = start<Game>(BallMatch::kLastLevel - 1);
    if (!match) return -1;
    waitForPlay(match);
    stopThrowing(match);
    advance(1.5);  // past the clock's first change
    const int clock = match->timeLeft();
    const long allocations = allocationsOver(5 * 60, [&] { stepFrames(1); });
    EXPECT_EQ(match->timeLeft(), clock - 5) << name << ": the clock ticked meanwhile";
    director()->popScene();
    stepFrames(1);
    return allocations;
  }
  std::optional<testsupport::SteadyServices> steady;
};

TEST_F(BallSteadyFrames, AMatchBetweenThrowsAllocatesNothing) {
  EXPECT_EQ(steadyMatch<BaseBall>("baseball"), 0) << "allocations in 5 s of baseball";
  EXPECT_EQ(steadyMatch<BasketBall>("basketball"), 0) << "allocations in 5 s of basketball";
}

}  // namespace
