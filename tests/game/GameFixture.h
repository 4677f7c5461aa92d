#pragma once
// The fixture of the game's tests: the shared headless base (a fresh director with no window, a
// manual clock of exact 1/60 s frames, the random source seeded before every test, a recording log,
// touch, tap and back-key helpers), and besides it the engine's recording fakes installed as the services
// (`sound`, `store`, `host`, `messages`, `http`, `device`, with host messages and HTTP answers delivered at
// the start of each frame), the shared globals at their first values, and a running scene of the test's own
// (`scene`, with a window-sized `root` layer to build on). Pictures written with writePng() load from a
// temporary asset folder searched first, so a test states the sizes its hit tests rely on.
//
// A scene test then reads as "build, feed these touches at these times, expect these effects".
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/MessageBridge.h"
#include "engine/host/RecordingHostBridge.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/InstalledServices.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "shared/Globals.h"
#include "support/HeadlessFixture.h"
#include "support/SceneStandIns.h"
#include "support/TempFolder.h"

namespace gametest {

// The shared log capture, under the name the game's tests know it by.
using RecordingLog = testsupport::TestLog;

class GameFixture : public testsupport::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    installServices();
    engine::TextureCache::instance().removeAll();
    resetSharedGlobals();
    testsupport::installGameScenes();
    searchAssetFolderFirst();
    scene = engine::Scene::create();
    root = engine::Layer::create();
    scene->addChild(root);
    director()->runWithScene(scene);
    stepFrames(1);  // the first scene is running from here on
  }

  void TearDown() override {
    scene = nullptr;
    root = nullptr;
    engine::Director::reset();
    engine::TextureCache::instance().removeAll();
    resetSharedGlobals();
    testsupport::installGameScenes();
    restoreServices();
    engine::FileUtils::instance().setSearchPaths(previousSearchPaths_);
    HeadlessFixture::TearDown();
  }

  // A plain PNG of `width` x `height` named `name` in the test's asset folder.
  void writePng(const std::string& name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    const std::string path = (assetFolder_.path() / name).string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
  }
  // A text file in the test's asset folder.
  void writeAsset(const std::string& name, const std::string& content) {
    const std::filesystem::path path = assetFolder_.path() / name;
    FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  const std::filesystem::path& assetDir() const { return assetFolder_.path(); }

  // The first layer of class T in `node`'s tree (the running scene by default), depth first in
  // drawing order, or null: how a test finds the screen or overlay a tap has just opened.
  template <typename T>
  T* layerOf(engine::Node* node = nullptr) const {
    if (!node) node = director()->getRunningScene();
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren())
      if (T* found = layerOf<T>(child)) return found;
    return nullptr;
  }

  // Starts the director afresh (as a new process would) with the services still installed.
  void restartDirector() {
    resetDirector();
    engine::Services::attachToDirector(*director());
  }

  engine::RecordingSoundEngine sound;
  engine::MemoryKeyValueStore store;
  engine::RecordingHostBridge host;
  engine::MessageBridge messages;
  engine::RecordingHttpClient http;
  engine::FakeDevice device{"en", 20261223u};
  engine::Scene* scene = nullptr;  // the running scene (kept alive by the director)
  engine::Layer* root = nullptr;   // its window-sized layer

 private:
  void installServices() {
    installed_ = std::make_unique<engine::InstalledServices>(
        engine::InstalledServices::Set{&sound, &store, &http, &host, &messages, &device});
    engine::Services::attachToDirector(*director());
  }
  void restoreServices() { installed_.reset(); }

  void searchAssetFolderFirst() {
    previousSearchPaths_ = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().addSearchPathFront(assetFolder_.str());
  }

  std::unique_ptr<engine::InstalledServices> installed_;
  testsupport::TempFolder assetFolder_{"lumi-game-test"};  // every test has its own
  std::vector<std::string> previousSearchPaths_;
};

}  // namespace gametest
