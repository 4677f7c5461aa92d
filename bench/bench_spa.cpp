// The spa scene's frame update (touches, timers, actions, particles, pool drain; no drawing) in its
// busiest state: every job done and the final burst at its fullest (1.5 to 4 s after it starts),
// with the eight reward bursts, the mole sparkles, the pulsing laser head and the bobbing hands.
// Goal: median at most 1 ms and 99th percentile at most 2 ms a frame, and no allocation a frame
// (counted by the replaced operator new of AllocationCount.h): the scene creates nothing new in
// these frames. The host is a quiet one that has every method, as the phone's.
//
// The jobs are played the way a finger does, through the touch queue, from the scene's own tables.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "QuietHost.h"
#include "QuietLog.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "salon/Phase1.h"
#include "salon/SpaLayout.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"

namespace {

using engine::Director;

constexpr float kFrame = 1.0f / 60;

// A finger on the spa, one event a frame.
class Finger {
 public:
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(kFrame);
  }
  void wait(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
  void down(float x, float y) {
    touches()->queueTouchDown(0, {x, y});
    step();
  }
  void up() {
    touches()->queueTouchUp(0, {700, 40});
    step();
  }
  void tap(float x, float y) {
    down(x, y);
    touches()->queueTouchUp(0, {x, y});
    step();
  }
  void pick(int tool) { down(spa::kTools[tool].iconPosition.x, spa::kTools[tool].iconPosition.y); }
  // `moves` moves that put tool `tool`'s working tip on (x, y).
  void rub(int tool, float x, float y, int moves) {
    for (int i = 0; i < moves; ++i) {
      touches()->queueTouchMove(
          0, {x - spa::kTools[tool].tip.x + static_cast<float>(i % 2), y - spa::kTools[tool].tip.y});
      step();
    }
  }

  void doAllJobs() {
    pick(0);
    rub(0, 300, 700, 70);
    rub(0, 494, 675, 70);
    up();
    wait(0.6f);
    pick(1);
    for (const spa::Picture& patch : spa::kWaxHairs) rub(1, patch.position.x, patch.position.y, 52);
    up();
    wait(0.5f);
    for (const spa::Picture& patch : spa::kWaxHairs) tap(patch.position.x, patch.position.y);
    wait(0.6f);
    pick(2);
    rub(2, spa::kDirtSpots.position.x, spa::kDirtSpots.position.y, 96);
    up();
    wait(0.6f);
    pick(3);
    rub(3, 396, 523, 87);
    up();
    wait(0.6f);
    pick(4);
    for (const spa::Point& mole : spa::kMoles) rub(4, mole.x, mole.y, 1);
    up();
    wait(0.6f);
    pick(5);
    for (const spa::Picture& injury : spa::kInjuries) rub(5, injury.position.x, injury.position.y, 49);
    up();
    wait(0.6f);
    for (const spa::Picture& skin : spa::kSkins) {
      pick(6);
      rub(6, skin.position.x, skin.position.y, 1);
      up();
      wait(2.0f);
    }
    pick(7);
    for (int i = 0; i < 128; ++i) {
      touches()->queueTouchMove(0, {400.0f + static_cast<float>(i % 2), 500});
      step();
    }
    up();
    wait(0.45f);  // the perfume is home: the eighth reward and the final burst start here
  }

 private:
  static engine::TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }
};

// A spa with every job done, `delay` seconds into its final burst.
Phase1* buildFinishedSpa(float delay) {
  testsupport::freshDirector();
  resetSharedGlobals();
  engine::Scene* scene = Phase1::scene();
  if (!scene) return nullptr;
  Director::getInstance()->runWithScene(scene);
  Finger finger;
  finger.step();
  Phase1* spa = nullptr;
  for (engine::Node* child : scene->getChildren())
    if ((spa = dynamic_cast<Phase1*>(child))) break;
  finger.wait(2.0f);
  finger.doAllJobs();
  finger.wait(delay);
  return spa;
}

void BM_SpaFinalBurstFrame(benchmark::State& state) {
  QuietLog quiet;
  engine::LogSink* previous = engine::setLogSink(&quiet);
  QuietHost host;
  engine::HostBridge* previousHost = engine::Services::setHost(&host);
  engine::FileUtils::instance().addSearchPathFront(LUMI_BUILD_RESOURCES);
  constexpr float kWindowStart = 1.5f;
  constexpr int kWindowFrames = 150;  // to 4.0 s: the burst at its fullest

  std::vector<double> micros;
  size_t fewest = SIZE_MAX, most = 0;
  long allocations = 0;
  long frames = 0;
  bool allDone = true;
  Phase1* spa = nullptr;
  int inWindow = kWindowFrames;
  for (auto _ : state) {
    if (inWindow == kWindowFrames) {
      state.PauseTiming();
      spa = buildFinishedSpa(kWindowStart);
      for (int k = 0; spa && k < spa::kToolCount; ++k)
        allDone &= spa->fetchDoneFlag(k) == Phase1::Job::Celebrated;
      inWindow = 0;
      state.ResumeTiming();
    }
    const long before = benchalloc::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    Director::getInstance()->step(kFrame);
    const auto end = std::chrono::steady_clock::now();
    allocations += benchalloc::allocationCount() - before;
    ++frames;
    ++inWindow;
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    if (spa) {
      const size_t alive = spa->fetchLiveParticleCount();
      fewest = std::min(fewest, alive);
      most = std::max(most, alive);
    }
  }
  // What the host call of every frame (the more-games button kept hidden) allocates by itself.
  const long beforeHost = benchalloc::allocationCount();
  HostBridge::hideMore();
  state.counters["host_call_allocations"] = static_cast<double>(benchalloc::allocationCount() - beforeHost);
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) {
    return micros.empty() ? 0.0 : micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(std::max(frames, 1L));
  state.counters["particles_min"] = static_cast<double>(fewest == SIZE_MAX ? 0 : fewest);
  state.counters["particles_max"] = static_cast<double>(most);
  if (!allDone) state.SkipWithError("not every job was done: the bench no longer plays the scene to its end");
  testsupport::freshDirector();
  engine::TextureCache::instance().removeAll();
  engine::Services::setHost(previousHost);
  engine::setLogSink(previous);
}
BENCHMARK(BM_SpaFinalBurstFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
