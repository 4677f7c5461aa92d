#pragma once
// The in-process fixture of the find-the-jelly tests: the game fixture (headless director,
// recording services, manual clock) with the generated asset set behind the test's own folder, so
// every picture has the size the game is played with, while a test can still replace one with
// writePng(). A test starts the game with start() and then plays it: stepping frames, tapping the
// glasses, waiting for the shuffle to end.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/GameFixture.h"
#include "minigames/Boo_Mini.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBPausePanel.h"

namespace bootest {

// Design points the scene places things at (from the game's layout).
constexpr float kLeftX = 244, kRightX = 558, kRestY = 552, kLiftedY = 762;
constexpr float kNextX = 384, kReplayX = 564, kMenuX = 204, kBoardButtonY = 412;
constexpr float kPauseX = 630, kPauseY = 900;
constexpr float kPanelMenuX = 200, kPanelResumeX = 390, kPanelReplayX = 580, kPanelY = 500;

class BooFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  // Pushes a fresh game over the fixture's scene, as the mini-game chooser does (it takes effect in
  // the frame stepped here).
  void start() {
    engine::Scene* next = Boo_Mini::scene();
    ASSERT_NE(next, nullptr);
    director()->pushScene(next);
    stepFrames(1);
    game = gameIn(director()->getRunningScene());
    ASSERT_NE(game, nullptr);
  }
  static Boo_Mini* gameIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<Boo_Mini*>(node)) return found;
    for (engine::Node* child : node->getChildren())
      if (Boo_Mini* found = gameIn(child)) return found;
    return nullptr;
  }

  // Steps frames until `done` holds (at most `limit` seconds); false when it never did.
  template <typename Condition>
  bool stepUntil(Condition done, double limit = 30) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return true;
      stepFrames(1);
    }
    return done();
  }
  // Until the shuffle has ended and the glasses may be picked.
  bool waitForPick() {
    return stepUntil([this] { return game->fetchPickAllowed() && game->isTouchEnabled(); });
  }
  // Until the board has grown and takes touches again.
  bool waitForBoard() {
    return stepUntil([this] {
      return game->fetchResultBoard()->getScaleX() == 1 && game->isTouchEnabled() &&
             !game->fetchPickAllowed();
    });
  }
  // Host methods called so far, without the every-frame "hideMore".
  std::vector<std::string> hostCalls() const {
    std::vector<std::string> out;
    for (const std::string& m : host.methodNames())
      if (m != "hideMore") out.push_back(m);
    return out;
  }
  // How often `file` has been played so far.
  size_t played(const std::string& file) const {
    size_t n = 0;
    for (const std::string& f : sound.playedEffects()) n += f == file;
    return n;
  }

  void tapGlass(const engine::Sprite* glass) { tap(glass->getPositionX(), glass->getPositionY()); }
  // Wins the level being picked: a tap on jellyGlass, the board, Next.
  void winLevel() {
    ASSERT_TRUE(waitForPick());
    tapGlass(game->fetchJellyGlass());
    ASSERT_TRUE(waitForBoard());
    tap(kNextX, kBoardButtonY);
  }

  // Plays (winning) until the shuffle of `level` is about to start at the showing asked for.
  void reachLevel(int level, bool repeat) {
    const auto there = [&] {
      return game->fetchCurrentLevel() == level &&
             (level < Boo_Mini::kFirstRepeatingLevel || (game->fetchFirstPlayFlag(level) == 2) == repeat);
    };
    for (int i = 0; i < 40 && !there(); ++i) {
      winLevel();
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(there());
  }

  Boo_Mini* game = nullptr;
};

}  // namespace bootest
