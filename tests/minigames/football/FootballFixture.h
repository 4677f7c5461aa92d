#pragma once
// The in-process fixture of the football tests: the game fixture (headless director, recording
// services, manual clock) with the generated pictures of the build, so every box the game judges
// has the size a player meets, and helpers that play the game as a finger would: grab the ball,
// drag it a few frames and let go in a direction seen from the kick spot.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "FootballOutcome.h"
#include "engine/audio/SoundEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "minigames/FootballShotTable.h"
#include "minigames/football.h"
#include "support/SkipUnless.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBTimer.h"

namespace footballtest {

inline constexpr float kPi = 3.14159265358979f;

// The point `distance` away from the kick spot in the direction `degrees` (counter-clockwise from
// +x), where a finger would leave the screen for that shot.
inline engine::Vec2 releasePoint(float degrees, float distance = 100) {
  const float radians = degrees * kPi / 180.0f;
  return {footballshots::kKickSpotX + distance * std::cos(radians),
          footballshots::kKickSpotY + distance * std::sin(radians)};
}

// An angle in the middle of a row's range (row 1 and row 20 reach far; these stay inside).
inline float middleAngleOf(const footballshots::Shot& shot) {
  if (shot.row == 1) return 20;
  if (shot.row == 20) return 200;
  return (shot.lowerAngle + shot.upperAngle) / 2;
}

class FootballFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LUMI_SKIP_UNLESS(std::filesystem::exists(std::filesystem::path(LUMI_BUILD_RESOURCES) / "football.png"),
                     "needs the generated assets (-DLUMI_ASSETS=ON)");
    // The generated set behind the test's own folder, so a test can still replace one picture.
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.push_back(LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  // Builds a football game, pushes it over the fixture's scene (as the chooser does) and returns it.
  football* startGame() {
    engine::Scene* next = football::scene();
    EXPECT_NE(next, nullptr);
    if (!next) return nullptr;
    if (director()->getRunningScene() == scene)
      director()->pushScene(next);
    else
      director()->replaceScene(next);
    stepFrames(1);
    game = dynamic_cast<football*>(next->getChildren().front());
    sound.clearCalls();
    host.clearCalls();
    return game;
  }

  // A finger on the ball, a small drag inside the follow box for `dragFrames` frames, and the
  // finger leaving at `release`. The release happens in the last frame stepped here.
  void kick(engine::Vec2 release, int dragFrames = 10) {
    touchDown(footballshots::kKickSpotX, footballshots::kKickSpotY);
    stepFrames(1);
    touchMove(footballshots::kKickSpotX + 1, footballshots::kKickSpotY + 5);
    stepFrames(dragFrames);
    touchUp(release.x, release.y);
    stepFrames(1);
  }
  void kickAt(float degrees, int dragFrames = 10) { kick(releasePoint(degrees), dragFrames); }

  // The files played since the last clearCalls(), in order.
  std::vector<std::string> played() const { return sound.playedEffects(); }
  bool playedFile(const std::string& file) const {
    for (const std::string& f : played())
      if (f == file) return true;
    return false;
  }
  bool playedPrefix(const std::string& prefix) const {
    for (const std::string& f : played())
      if (f.rfind(prefix, 0) == 0) return true;
    return false;
  }

  // What the judging of the shot just kicked did, read from sounds (call within the 2.8 s).
  Outcome outcomeSoFar() const {
    if (playedPrefix("goal miss ")) return playedFile("ball in net.ogg") ? Outcome::Net : Outcome::Save;
    if (playedPrefix("goal ")) return Outcome::Goal;
    return Outcome::Untouched;
  }

  bool checkgoalScheduled() const { return game->isScheduled(KOBTimer::keyOf(&football::checkgoal)); }

  std::string scoreShown() const { return game->fetchScoreValue()->getString(); }

  football* game = nullptr;
};

}  // namespace footballtest
