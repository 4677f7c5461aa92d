#pragma once
// The in-process fixture of the make-up scene's tests: the game fixture (headless director,
// recording services, manual clock, seeded random numbers) with the generated asset set behind the
// test's own folder, so every hit test uses the boxes of the game's real pictures. A test shows the
// scene with showMakeUp() and drives it with the touch helpers below.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/GameFixture.h"
#include "salon/MakeUp.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "support/SceneStandIns.h"
#include "support/SkipUnless.h"
#include "toolkit/KOBImage.h"

namespace makeuptest {

// Where a finger goes for each panel button (button n at index n - 1), and where it rubs.
constexpr float kCream1X = 130, kCream1Y = 570;
constexpr float kCream2X = 130, kCream2Y = 450;
// A rub of cream 1 whose working tip (20 left, 40 up) stays on the coat.
constexpr float kRub1X = 420, kRub1Y = 480;
// A rub of cream 2 on the face.
constexpr float kRub2X = 400, kRub2Y = 600;
// Far from every picture that answers a touch.
constexpr float kOffFaceX = 400, kOffFaceY = 900;

inline bool haveBuiltAssets() {
  return std::filesystem::exists(std::filesystem::path(LUMI_BUILD_RESOURCES) / "vd_makup_i_pad.png");
}

class MakeUpFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    LUMI_SKIP_UNLESS(haveBuiltAssets(), "the generated pictures are not built");
    testsupport::installGameScenes();
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.push_back(LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }
  void TearDown() override {
    testsupport::installGameScenes();
    GameFixture::TearDown();
  }

  // The make-up scene running, as the salon chooser presents it, and its layer in `makeUp`.
  void showMakeUp() {
    engine::Scene* next = MakeUp::scene();
    ASSERT_NE(next, nullptr);
    director()->replaceScene(next);
    stepFrames(1);
    makeUp = layerOf<MakeUp>(director()->getRunningScene());
    ASSERT_NE(makeUp, nullptr);
  }
  // The same, with the first moments past and the records cleared.
  void showMakeUpAtRest() {
    showMakeUp();
    advance(0.5);
    clearRecords();
  }
  void clearRecords() {
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
  }

  // A touch that goes down, lifts in the next frame, and lets the frame after run.
  void tapAt(float x, float y) { tap(x, y); }
  // Item n's button (3..9), tapped where the player sees it.
  void tapItem(int n) {
    const engine::Vec2 at = itemTapPoint(n);
    tapAt(at.x, at.y);
  }
  static engine::Vec2 itemTapPoint(int n) {
    static const engine::Vec2 points[] = {{130, 320}, {130, 165}, {650, 615}, {650, 500},
                                          {650, 375}, {650, 260}, {650, 140}};
    return points[n - MakeUp::kFirstItem];
  }

  // Takes a cream: finger down on its button, one frame.
  void takeCream(int cream) {
    if (cream == 0) {
      touchDown(kCream1X, kCream1Y);
    } else {
      touchDown(kCream2X, kCream2Y);
    }
    stepFrames(1);
  }
  // `moves` moves of the held finger around (x, y), one a frame, every one a different point.
  void rubAround(float x, float y, int moves) {
    for (int i = 0; i < moves; ++i) {
      touchMove(x + 60.0f * std::sin(static_cast<float>(i) * 0.35f),
                y + 40.0f * std::sin(static_cast<float>(i) * 0.13f));
      stepFrames(1);
    }
  }
  void lift(float x, float y) {
    touchUp(x, y);
    stepFrames(1);
  }
  // A cream taken, rubbed to completion and let go (where the job completed, the lift does nothing).
  void finishCream(int cream) {
    takeCream(cream);
    const float x = cream == 0 ? kRub1X : kRub2X, y = cream == 0 ? kRub1Y : kRub2Y;
    rubAround(x, y, kMovesToFinish);
    lift(x, y);
  }
  // Moves that raise a coat from 0 to 250 by 2, and the one that completes it.
  static constexpr int kMovesToFinish = 126;

  void hostMessage() {
    messages.post(HostBridge::kChangeLabelSelector);
    stepFrames(1);
  }

  std::vector<std::string> playedEffects() const { return sound.playedEffects(); }
  size_t countOf(engine::SoundOp op) const { return sound.count(op); }
  size_t hostCalls(const std::string& method) const {
    size_t n = 0;
    for (const std::string& m : host.methodNames()) n += m == method;
    return n;
  }
  bool played(const std::string& file) const {
    for (const std::string& f : playedEffects())
      if (f == file) return true;
    return false;
  }

  MakeUp* makeUp = nullptr;
};

}  // namespace makeuptest
