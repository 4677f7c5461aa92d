#pragma once
// The in-process fixture of the flying-fruit tests: the game fixture (headless director, recording
// services, manual clock, seeded random source) with the generated asset set behind the test's own
// folder, so every hit test and collision uses the sizes the game ships with. The game is pushed
// over the fixture's own scene, so leaving it pops back there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/node/SpriteBatchNode.h"
#include "game/GameFixture.h"
#include "minigames/FlappyFruit.h"
#include "shared/Globals.h"
#include "toolkit/KOBImage.h"

namespace flappytest {

class FlappyFixture : public gametest::GameFixture {
 protected:
  // A point on the screen that no button covers once the game runs.
  static constexpr float kTapX = 600, kTapY = 300;

  void SetUp() override {
    GameFixture::SetUp();
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  // Pushes a new game and runs the frame in which it takes over.
  FlappyFruit* open() {
    engine::Scene* next = FlappyFruit::scene();
    EXPECT_NE(next, nullptr);
    if (!next) return nullptr;
    director()->pushScene(next);
    stepFrames(1);
    return running();
  }
  // The game as it stands with the help already shown (Play pressed on an earlier visit).
  FlappyFruit* openStarted() {
    Flappy_HelpOnce = 1;
    return open();
  }

  // The game layer of the running scene, or null when another scene runs.
  FlappyFruit* running() const {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren())
      if (auto* game = dynamic_cast<FlappyFruit*>(child)) return game;
    return nullptr;
  }

  // A tap where nothing but the game's own layer is.
  void flapTap() { tap(kTapX, kTapY); }

  // Takes every pillar out of the field, so a test can look at the bird, the items or the clock alone.
  static void clearPillars(FlappyFruit* game) { game->fetchPillarBatch()->removeAllChildren(); }

  // Item `index` (0-based) of the field.
  static KOBImage* item(FlappyFruit* game, int index) {
    return static_cast<KOBImage*>(game->getChildByTag(FlappyFruit::kFirstItemTag + index));
  }
  // Bee `index` (0-based).
  static engine::Node* bee(FlappyFruit* game, int index) {
    return game->getChildByTag(FlappyFruit::kFirstBeeTag + index);
  }

  // The first `count` items, stopped where the bird's hit box will be in the next frame (the bird
  // moves 6 points a frame along with the camera): call it at the top of a hop.
  static void putItemsOnBird(FlappyFruit* game, int count) {
    for (int i = 0; i < count; ++i) {
      item(game, i)->stopAllActions();
      item(game, i)->setPosition(game->fetchBird()->getPositionX() + 6,
                                 game->fetchBird()->getPositionY() - 2);
    }
  }

  // Moves the first pillar (put back when the test took the pillars out) onto the bird and runs
  // the frame in which it hits.
  void crashIntoPillar(FlappyFruit* game) {
    engine::SpriteBatchNode* batch = game->fetchPillarBatch();
    engine::Node* pillar = batch->getChildByTag(FlappyFruit::kFirstPillarTag);
    if (!pillar) {
      pillar = engine::Sprite::createWithTexture(batch->getTexture());
      batch->addChild(pillar, 0, FlappyFruit::kFirstPillarTag);
    }
    pillar->setPosition(game->fetchBird()->getPosition());
    stepFrames(1);
  }

  // Every bee made so far is stopped and sent far above the field.
  static void clearBees(FlappyFruit* game) {
    for (int i = 0; i < game->fetchBeeCount(); ++i) {
      engine::Node* b = bee(game, i);
      b->stopAllActions();
      b->setPosition(b->getPositionX(), 100000);
    }
  }

  // Runs `frames` frames keeping the bird between the ground and the ceiling with taps, with the
  // pillars gone and every bee sent away as soon as it is made.
  void flyFor(FlappyFruit* game, int frames) {
    for (int i = 0; i < frames && !game->fetchIsGameOver(); ++i) {
      clearBees(game);
      if (game->fetchBird()->getPositionY() < 400 && i % 2 == 0) {
        touchDown(kTapX, kTapY);
        stepFrames(1);
        touchUp(kTapX, kTapY);
        ++i;
      }
      stepFrames(1);
    }
  }

  size_t played(const std::string& file) const {
    size_t n = 0;
    for (const std::string& f : sound.playedEffects()) n += f == file;
    return n;
  }
  std::vector<engine::StoreEvent> storeEvents;
  void watchStore() {
    store.setObserver([this](const engine::StoreEvent& e) { storeEvents.push_back(e); });
  }
  size_t setsOf(const std::string& key) const {
    size_t n = 0;
    for (const engine::StoreEvent& e : storeEvents) n += e.op == engine::StoreOp::Set && e.key == key;
    return n;
  }
  size_t flushes() const {
    size_t n = 0;
    for (const engine::StoreEvent& e : storeEvents) n += e.op == engine::StoreOp::Flush;
    return n;
  }
};

}  // namespace flappytest
