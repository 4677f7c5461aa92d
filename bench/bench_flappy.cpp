// The flying-fruit game's frame update (the director's frame without drawing: the game's step with
// its collision checks among 200 pillars and their items, the item wobbles, bees, particles) with
// the whole field built, at the start, the middle and the end of the field. The bird flies above
// everything, so nothing ends the game and nothing new is collected: this is steady play.
//
// Goal: median at most 1 ms and 99th percentile at most 2 ms a frame. Every frame of this game
// starts a camera move and asks the host to hide its more-games button, and every second the clock
// shows a new text; none of it may allocate (the moves are kept and run again, the clock's label
// draws in storage it keeps, the host makes no answer for a call that wants none). The counters:
// heap allocations a frame over every frame, and over the steady ones, which are all but the
// frames in which a bee comes (the bee is made then).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "ResourceLocator.h"
#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/FlappyFruit.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"
#include "toolkit/KOBImage.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;
constexpr int kMeasuredFrames = 1200;  // 20 s of play: two bees come and go, the clock keeps running

// The game pushed over an empty scene, with the camera at `cameraX` and the bird (which no longer
// sinks) high above pillars, items and bees, running.
FlappyFruit* startGame(Director* director, float cameraX) {
  Scene* base = Scene::create();
  director->runWithScene(base);
  director->step(kFrame);
  Flappy_HelpOnce = 1;
  Scene* scene = FlappyFruit::scene();
  director->pushScene(scene);
  director->step(kFrame);
  auto* game = static_cast<FlappyFruit*>(scene->getChildren().front());
  game->fetchCamera()->setPosition(cameraX, 512);
  director->getTouchDispatcher()->queueTouchDown(0, {600, 300});
  director->step(kFrame);
  director->getTouchDispatcher()->queueTouchUp(0, {600, 300});
  game->fetchBird()->stopAllActions();
  game->fetchBird()->setPositionY(1100);
  for (int i = 0; i < 60; ++i) director->step(kFrame);  // the camera is at full speed
  return game;
}

void BM_FlappyFrame(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previous = setLogSink(&quiet);
  RecordingSoundEngine sound;
  MemoryKeyValueStore store;
  FakeDevice device("en", 20261224u);
  // The host the game runs with, which answers "hideMore" (sent every frame).
  HeadlessExitPrompt prompt;
  DesktopHost host(settings::HostActivityClass, prompt);
  engine::HostBridge* previousHost = Services::setHost(&host);
  SoundEngine* previousSound = Services::setSound(&sound);
  KeyValueStore* previousStore = Services::setStore(&store);
  Device* previousDevice = Services::setDevice(&device);
  const std::vector<std::string> searchPaths = FileUtils::instance().searchPaths();
  for (const std::string& folder :
       driver::ResourceLocator::builtInFolders(driver::ResourceLocator::executableFolder() + "/.."))
    FileUtils::instance().addSearchPathFront(folder);

  testsupport::freshDirector();
  seedRandom(7);
  Director* director = Director::getInstance();
  // Where the camera stands: the start, the middle (pillar 100) and the end (pillar 200) of the field.
  const int where = static_cast<int>(state.range(0));
  float cameraX = 384;
  {
    // Build once to find the pillars' places, then the game that is measured.
    FlappyFruit* probe = startGame(director, 384);
    const SpriteBatchNode* pillars = probe->fetchPillarBatch();
    if (where == 1) cameraX = pillars->getChildByTag(FlappyFruit::kFirstPillarTag + 99)->getPositionX();
    if (where == 2) cameraX = pillars->getChildByTag(FlappyFruit::kFirstPillarTag + 199)->getPositionX();
    testsupport::freshDirector();
  }
  director = Director::getInstance();
  FlappyFruit* game = startGame(director, cameraX);

  std::vector<double> micros;
  micros.reserve(kMeasuredFrames);
  long allocations = 0, steadyAllocations = 0, steadyFrames = 0;
  for (auto _ : state) {
    const int beesBefore = game->fetchBeeCount();
    const long before = benchalloc::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    director->step(kFrame);
    const auto end = std::chrono::steady_clock::now();
    const long made = benchalloc::allocationCount() - before;
    allocations += made;
    // A frame in which a bee comes makes the bee: every other frame is steady play.
    if (game->fetchBeeCount() == beesBefore) {
      steadyAllocations += made;
      ++steadyFrames;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (game->fetchIsGameOver()) state.SkipWithError("the game ended while it was measured");
  std::vector<double> sorted = micros;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_us"] = sorted[sorted.size() / 2];
  state.counters["p99_us"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max<size_t>(1, micros.size()));
  state.counters["steady_allocations_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(std::max<long>(1, steadyFrames));
  state.counters["pillars"] = game->fetchPillarCount();
  state.counters["items"] = game->fetchItemCount();
  state.counters["bees"] = game->fetchBeeCount();
  state.SetLabel(where == 0 ? "start of the field" : where == 1 ? "middle of the field" : "end of the field");

  testsupport::freshDirector();
  resetSharedGlobals();
  FileUtils::instance().setSearchPaths(searchPaths);
  Services::setSound(previousSound);
  Services::setStore(previousStore);
  Services::setDevice(previousDevice);
  Services::setHost(previousHost);
  setLogSink(previous);
}
BENCHMARK(BM_FlappyFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
