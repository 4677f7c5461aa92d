// The frog game's frame update (touches, timers, actions; no drawing) in its busiest play: the
// benchmark plays on its own, jumping onto a stand whenever the frog may jump (a long jump when no
// stand is one slot ahead), so the stands, coins and clocks are always moving or flying, the pops
// rise, the sparkles burn, the clouds and the river drift and the timer ticks. When the time runs
// out the next game is built with the clock stopped. Every frame is timed on its own: the figures
// are the median and the 99th percentile of a frame, and the heap allocations a frame, over all
// frames and over the steady ones (no touch, no landing or fall (the game's phase changes), no
// pickup, no tick). Goal: median at most 1 ms, 99th percentile at most 2 ms, and no allocation in a
// steady frame: the every-frame "hideMore" makes no answer, the river's drifts started every 0.5 s
// are run again from the game's pool, and the counters' texts refreshed 0.3 s after a pickup draw
// in storage their labels keep. What is left happens once: the first game after the benchmark
// starts the engine grows its bookkeeping in its first second, and a counter's first change
// makes room for the texts to come.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <vector>

#include "QuietLog.h"
#include "ResourceLocator.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/FrogFun.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

// The game pushed over a scene of its own, as the mini-game chooser pushes it.
FrogFun* openGame(engine::Director* director) {
  engine::Scene* scene = FrogFun::scene();
  if (!scene) return nullptr;
  director->pushScene(scene);
  director->step(kFrame);
  return dynamic_cast<FrogFun*>(scene->getChildren().front());
}

// A stand at `x` (design points), if one is in play.
bool standAt(const FrogFun* game, float x) {
  const FrogFun::TagGroup& stands = game->fetchStands();
  for (int tag = stands.floorTag + 1; tag < stands.nextTag; ++tag) {
    const engine::Node* stand = game->getChildByTag(tag);
    if (stand && stand->getPositionX() > x - 1 && stand->getPositionX() < x + 1) return true;
  }
  return false;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  return values[at];
}

void BM_FrogBusiestPlay(benchmark::State& state) {
  QuietLog quiet;
  engine::LogSink* previousLog = engine::setLogSink(&quiet);
  engine::HeadlessExitPrompt prompt;
  engine::DesktopHost host(settings::HostActivityClass, prompt);
  engine::MemoryKeyValueStore store;
  engine::FakeDevice device{"en", 20261224u};
  engine::HostBridge* previousHost = engine::Services::setHost(&host);
  engine::KeyValueStore* previousStore = engine::Services::setStore(&store);
  engine::Device* previousDevice = engine::Services::setDevice(&device);
  const std::vector<std::string> previousPaths = engine::FileUtils::instance().searchPaths();
  engine::FileUtils::instance().setSearchPaths(
      driver::ResourceLocator::builtInFolders(driver::ResourceLocator::executableFolder() + "/.."));

  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  engine::Services::attachToDirector(*director);
  LanguageID = 10;
  director->runWithScene(engine::Scene::create());
  director->step(kFrame);
  FrogFun* game = openGame(director);
  if (!game) {
    state.SkipWithError("the frog game did not build (are the assets built?)");
    return;
  }

  std::vector<double> all, steady;
  all.reserve(1 << 20);
  steady.reserve(1 << 20);
  long allAllocations = 0, steadyAllocations = 0;
  bool touching = false;
  // What a frame that creates something changes.
  const auto mark = [](const FrogFun* g) {
    return std::make_tuple(g->fetchPhase(), g->fetchCoins(), g->fetchTimeLeft(), g->fetchStands().nextTag);
  };

  for (auto _ : state) {
    // The player: lift a finger put down the frame before, or put one down where a stand waits.
    engine::TouchDispatcher* touches = director->getTouchDispatcher();
    bool touched = false;
    if (touching) {
      touches->queueTouchUp(0, {600, 500});
      touching = false;
      touched = true;
    } else if (game->fetchCanJump() && !game->fetchGameOver()) {
      const bool shortJump = standAt(game, FrogFun::kFrogX + 200);
      touches->queueTouchDown(0, {shortJump ? 200.0f : 600.0f, 500});
      touching = true;
      touched = true;
    }

    const auto before = mark(game);
    const long allocationsBefore = benchalloc::allocationCount();
    const Clock::time_point start = Clock::now();
    director->step(kFrame);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const long allocations = benchalloc::allocationCount() - allocationsBefore;

    all.push_back(micros);
    allAllocations += allocations;
    if (!touched && mark(game) == before && !game->fetchGameOver()) {
      steady.push_back(micros);
      steadyAllocations += allocations;
    }

    if (game->fetchGameOver()) {
      state.PauseTiming();
      director->popScene();
      director->step(kFrame);
      game = openGame(director);
      touching = false;
      state.ResumeTiming();
      if (!game) {
        state.SkipWithError("the next game did not build");
        break;
      }
    }
  }

  const auto perFrame = [](long count, size_t frames) {
    return frames ? static_cast<double>(count) / static_cast<double>(frames) : 0.0;
  };
  state.counters["median_us"] = percentile(all, 0.5);
  state.counters["p99_us"] = percentile(all, 0.99);
  state.counters["max_us"] = percentile(all, 1.0);
  state.counters["allocations_per_frame"] = perFrame(allAllocations, all.size());
  state.counters["steady_median_us"] = percentile(steady, 0.5);
  state.counters["steady_p99_us"] = percentile(steady, 0.99);
  state.counters["steady_allocations_per_frame"] = perFrame(steadyAllocations, steady.size());
  state.counters["steady_share"] = perFrame(static_cast<long>(steady.size()), all.size());

  testsupport::freshDirector();
  engine::TextureCache::instance().removeAll();
  engine::FileUtils::instance().setSearchPaths(previousPaths);
  engine::Services::setHost(previousHost);
  engine::Services::setStore(previousStore);
  engine::Services::setDevice(previousDevice);
  engine::setLogSink(previousLog);
}
BENCHMARK(BM_FrogBusiestPlay)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

}  // namespace
