#pragma once
// The in-process fixture of the ball-game tests: the game fixture (headless director, recording
// services, manual clock, seeded random numbers) with the game's generated pictures, sounds and
// particle files on the search path, so boxes have the sizes a player meets. A match is pushed over
// the fixture's own scene, as the mini-game chooser pushes it, so leaving it pops back there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/files/FileUtils.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "minigames/BallMatch.h"
#include "shared/Globals.h"
#include "support/SkipUnless.h"
#include "toolkit/KOBImage.h"

namespace balltest {

class BallFixture : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    LUMI_SKIP_UNLESS(std::filesystem::exists(std::filesystem::path(LUMI_BUILD_RESOURCES) / "baseball_bg.png"),
                     "the generated assets are not built");
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  // Pushes a match of `Game` at level `levelNo` + 1 and runs its first frame.
  template <typename Game>
  BallMatch* start(int levelNo) {
    level_no = levelNo;
    engine::Scene* game = Game::scene();
    EXPECT_NE(game, nullptr);
    if (!game) return nullptr;
    director()->pushScene(game);
    stepFrames(1);
    return layerOf<BallMatch>();
  }

  // Level 1 waits for the hint ball: tap it where it lands, then let the countdown run out.
  void tapHintAndCountDown(BallMatch* match) {
    advance(1.1);
    const engine::Vec2 at = match->hintBall()->getPosition();
    tap(at.x, at.y);
    waitForPlay(match);
  }
  // Until the countdown's last step has started play.
  void waitForPlay(BallMatch* match) {
    for (int frame = 0; frame < 600 && match->phase() == BallMatch::Phase::Countdown; ++frame) stepFrames(1);
    ASSERT_EQ(match->phase(), BallMatch::Phase::Playing) << "the countdown never ended";
  }

  // Stops the match's own throwing, so a test throws what it wants when it wants.
  static void stopThrowing(BallMatch* match);

  // Throws from `side` now, with the next random numbers choosing slot `slot`: n = 1 makes
  // Complexity_Calculator take the fresh draw, which is the slot.
  void throwSlot(BallMatch* match, int side, int slot) {
    device.queueRandomNumbers({0u, static_cast<uint32_t>(slot)});
    if (side == BallMatch::kLeftSet) {
      match->Throw_Ball_and_Bomb_Left();
    } else {
      match->Throw_Ball_and_Bomb_Right();
    }
    ASSERT_TRUE(match->isBusy(side, slot));
  }

  // A touch at an object's centre, with nothing else under the finger.
  void tapObject(const engine::Node* object) {
    const engine::Vec2 at = object->getPosition();
    tap(at.x, at.y);
  }

  engine::Scene* running() const { return director()->getRunningScene(); }

  size_t played(const std::string& file) const {
    const std::vector<std::string> effects = sound.playedEffects();
    return static_cast<size_t>(std::count(effects.begin(), effects.end(), file));
  }
};

}  // namespace balltest
