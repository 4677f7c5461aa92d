#pragma once
// The in-process fixture of the salon tests: the game fixture (headless director, recording
// services, manual clock) plus every picture of the asset set written at its size from the
// generator's size table, so every box is the box a player meets. The particle files come from the
// build's assets when they were generated (without them an effect logs and stays empty).
//
// showSpa() presents the spa scene; the helpers touch, drag and release the way a finger does,
// one event a frame.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/render/Texture.h"
#include "game/GameFixture.h"
#include "salon/Phase1.h"
#include "salon/SpaLayout.h"
#include "shared/Globals.h"
#include "support/SceneStandIns.h"
#include "support/TempFolder.h"
#include "toolkit/KOBImage.h"
#include "tools/assetgen/Sizes.h"

namespace salontest {

class SalonFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    testsupport::installGameScenes();
    // Behind the test's own folder, so a test can still replace one picture with writePng().
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, sharedPictures().scratch.str());
    paths.push_back(LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  void TearDown() override {
    spa = nullptr;
    testsupport::installGameScenes();
    GameFixture::TearDown();
  }

  engine::Scene* running() const { return director()->getRunningScene(); }

  // Presents a fresh spa scene (it runs from the frame stepped here on).
  void showSpa() {
    engine::Scene* next = Phase1::scene();
    ASSERT_NE(next, nullptr);
    director()->replaceScene(next);
    stepFrames(1);
    spa = layerOf<Phase1>();
    ASSERT_NE(spa, nullptr);
  }
  // The spa with every icon grown in, and the records of the build cleared.
  void showSpaAtRest() {
    showSpa();
    advance(2.0);
    clearRecords();
  }
  void clearRecords() {
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
  }

  // A finger down on tool k's icon, delivered.
  void pick(int tool, int finger = 0) {
    const spa::Point at = spa::kTools[tool].iconPosition;
    touchDown(at.x, at.y, finger);
    stepFrames(1);
  }
  // `moves` moves of finger 0 around (x, y), one a frame (alternating one point sideways, so each
  // is a real move).
  void drag(float x, float y, int moves, int finger = 0) {
    for (int i = 0; i < moves; ++i) {
      touchMove(x + static_cast<float>(i % 2), y, finger);
      stepFrames(1);
    }
  }
  // Moves the finger so that the tool's working tip lands on (x, y).
  void dragTipTo(int tool, float x, float y, int moves) {
    drag(x - spa::kTools[tool].tip.x, y - spa::kTools[tool].tip.y, moves);
  }
  void release(float x = 700, float y = 40, int finger = 0) {
    touchUp(x, y, finger);
    stepFrames(1);
  }

  // Drives tool k's job to its end the way a player does (pick, drag over every target, release;
  // the wax strips pulled, the syringe taken once per area) and waits until the tool is back.
  void doJob(int tool) {
    switch (tool) {
      case 0:  // both left locks at once, then the right one
        pick(0);
        dragTipTo(0, 300, 700, 70);
        dragTipTo(0, 494, 675, 70);
        release();
        break;
      case 1:
        pick(1);
        for (const spa::Picture& patch : spa::kWaxHairs) dragTipTo(1, patch.position.x, patch.position.y, 52);
        release();
        advance(0.5);
        for (const spa::Picture& patch : spa::kWaxHairs) {
          tap(patch.position.x, patch.position.y);
          advance(0.1);
        }
        break;
      case 2:
        pick(2);
        dragTipTo(2, spa::kDirtSpots.position.x, spa::kDirtSpots.position.y, 96);
        release();
        break;
      case 3:
        pick(3);
        dragTipTo(3, 396, 523, 87);
        release();
        break;
      case 4:
        pick(4);
        for (const spa::Point& mole : spa::kMoles) dragTipTo(4, mole.x, mole.y, 1);
        release();
        break;
      case 5:
        pick(5);
        for (const spa::Picture& injury : spa::kInjuries)
          dragTipTo(5, injury.position.x, injury.position.y, 49);
        release();
        break;
      case 6:
        for (const spa::Picture& skin : spa::kSkins) {
          pick(6);
          dragTipTo(6, skin.position.x, skin.position.y, 1);
          release();
          advance(2.0);
        }
        break;
      case 7:
        pick(7);
        drag(400, 500, 128);
        release();
        break;
      default:
        break;
    }
    advance(0.6);
  }

  // The files of every effect played since the records were cleared.
  std::vector<std::string> played() const { return sound.playedEffects(); }
  size_t timesPlayed(const std::string& file) const {
    size_t n = 0;
    for (const std::string& f : played()) n += f == file;
    return n;
  }
  size_t hostCalls(const std::string& method) const {
    size_t n = 0;
    for (const std::string& m : host.methodNames()) n += m == method;
    return n;
  }

  // The sprite of `parent` showing `file` (the n-th of them), or null.
  static KOBImage* spriteShowing(engine::Node* parent, const std::string& file, int nth = 0) {
    for (engine::Node* child : parent->getChildren()) {
      auto* image = dynamic_cast<KOBImage*>(child);
      if (image && image->getTexture() && image->getTexture()->name() == file && nth-- == 0) return image;
    }
    return nullptr;
  }

  Phase1* spa = nullptr;

 private:
  struct SharedPictures {
    SharedPictures() {
      for (const auto& [file, size] : assetgen::pictureSizes()) write(file, size.w, size.h);
    }
    void write(const std::string& file, int width, int height) const {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      if (!surface) return;
      SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 160, 200, 255));
      IMG_SavePNG(surface, (scratch.path() / file).string().c_str());
      SDL_FreeSurface(surface);
    }
    testsupport::TempFolder scratch{"lumi-salon-pictures"};
  };
  static const SharedPictures& sharedPictures() {
    static const SharedPictures shared;
    return shared;
  }
};

}  // namespace salontest
