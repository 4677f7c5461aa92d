#pragma once
// The in-process fixture of the frog game's tests: the game fixture (headless director, recording
// services, seeded random source, manual clock) with the built pictures on the search path, so the
// game's hit tests and sizes are the player's, and the game pushed over the fixture's own scene the
// way the mini-game chooser pushes it (a pop returns to the fixture's scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "game/GameFixture.h"
#include "minigames/FrogFun.h"
#include "toolkit/KOBLayer.h"

namespace frogtest {

class FrogFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Behind the test's own folder, so a test can still replace one picture with writePng().
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  // Builds a game and makes it the running scene (it takes effect in the frame stepped here).
  FrogFun* open() {
    engine::Scene* frogScene = FrogFun::scene();
    if (!frogScene) {
      ADD_FAILURE() << "the frog game did not build";
      return nullptr;
    }
    director()->pushScene(frogScene);
    stepFrames(1);
    game = dynamic_cast<FrogFun*>(frogScene->getChildren().front());
    return game;
  }

  // The game layer's children showing `file`, in drawing order.
  std::vector<engine::Sprite*> showing(const std::string& file, engine::Node* parent = nullptr) const {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : (parent ? parent : game)->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && !dynamic_cast<engine::Label*>(child) && sprite->getFile() == file) out.push_back(sprite);
    }
    return out;
  }
  std::vector<engine::Label*> labelsReading(const std::string& text, engine::Node* parent = nullptr) const {
    std::vector<engine::Label*> out;
    for (engine::Node* child : (parent ? parent : game)->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label && label->getString() == text) out.push_back(label);
    }
    return out;
  }

  FrogFun* game = nullptr;
};

}  // namespace frogtest
