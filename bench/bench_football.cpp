// The football game's frame update (input, timers, actions, pool drain; no drawing), played the
// way a player plays it: a shot every three seconds, each one a goal (the busiest case: the keeper
// dives and pulls faces, the ball hops and spins, the "Goal" text grows, the stars burst, the clouds
// drift, and 2.8 s after the release the next ball is laid and the target jumps).
//
// Reported per frame over whole shot cycles: the median and 99th percentile of the frame time
// (goal: at most 1 ms and 2 ms), and the heap allocations of the steady frames of the flight,
// where the game creates nothing new (goal and result: none; a spent star burst leaving the tree
// and a cloud starting a new crossing reuse what earlier ones left). The game calls the host's "hideMore"
// every frame: the first run answers it with a host that does nothing, the second with the desktop
// host the game ships with (whose answer object would cost an allocation if the call asked for
// one), and the third leaves the call out, to show which allocations are the host bridge's rather
// than the game's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "QuietHost.h"
#include "QuietLog.h"
#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/FootballShotTable.h"
#include "minigames/football.h"
#include "shared/BuildSettings.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"
#include "toolkit/KOBTimer.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kCycleFrames = 180;  // one shot every 3 s
// Frames of a cycle in which the game creates nothing: after the judging (release + 0.5 s, at
// frame 12 + 30) and its burst, before the next ball (release + 2.8 s, frame 12 + 168).
constexpr int kSteadyFrom = 50, kSteadyTo = 175;
constexpr float kGoalAngle = 117;  // row 15: a goal with the target at place 5

void BM_FootballFrame(benchmark::State& state) {
  // 1: hideMore answered by a host that does nothing, 2: by the desktop host, 0: not called.
  const bool withHostCall = state.range(0) != 0;
  const bool desktopHost = state.range(0) == 2;
  QuietLog quiet;
  engine::LogSink* previousLog = engine::setLogSink(&quiet);
  engine::RecordingSoundEngine sound;
  engine::MemoryKeyValueStore store;
  QuietHost quietHost;
  engine::HeadlessExitPrompt prompt;
  engine::DesktopHost desktop(settings::HostActivityClass, prompt);
  engine::MessageBridge messages;
  engine::FakeDevice device("en", 1);
  engine::Services::setSound(&sound);
  engine::Services::setStore(&store);
  engine::Services::setHost(desktopHost ? static_cast<engine::HostBridge*>(&desktop) : &quietHost);
  engine::Services::setMessages(&messages);
  engine::Services::setDevice(&device);
  engine::FileUtils::instance().setSearchPaths({LUMI_BUILD_RESOURCES});

  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  engine::Services::attachToDirector(*director);
  engine::Scene* scene = football::scene();
  if (!scene) {
    state.SkipWithError("the football game could not be built");
    return;
  }
  director->runWithScene(scene);
  director->step(kFrame);
  auto* game = dynamic_cast<football*>(scene->getChildren().front());
  if (!withHostCall) KOBTimer::KOBUnschedule(game, &football::hi);
  engine::TouchDispatcher* touches = director->getTouchDispatcher();
  const float radians = kGoalAngle * 3.14159265f / 180;
  const engine::Vec2 release{footballshots::kKickSpotX + 200 * std::cos(radians),
                             footballshots::kKickSpotY + 200 * std::sin(radians)};

  // One frame of a shot cycle: grab at frame 0, drag at 1, release at 11, the rest is the shot.
  int frameInCycle = 0;
  const auto playFrame = [&] {
    if (frameInCycle == 0) game->placeTarget(5);
    if (frameInCycle == 0) touches->queueTouchDown(0, {footballshots::kKickSpotX, footballshots::kKickSpotY});
    if (frameInCycle == 1)
      touches->queueTouchMove(0, {footballshots::kKickSpotX + 2, footballshots::kKickSpotY + 6});
    if (frameInCycle == 11) touches->queueTouchUp(0, release);
    director->step(kFrame);
    frameInCycle = (frameInCycle + 1) % kCycleFrames;
  };
  for (int i = 0; i < 3 * kCycleFrames; ++i) playFrame();  // warm up: three shots
  const int goalsBefore = game->fetchScore();

  std::vector<double> micros;
  micros.reserve(1 << 20);
  long steadyFrames = 0, steadyAllocations = 0, steadyFramesAllocating = 0;
  for (auto _ : state) {
    const bool steady = frameInCycle >= kSteadyFrom && frameInCycle < kSteadyTo;
    const long allocationsBefore = benchalloc::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    playFrame();
    const auto end = std::chrono::steady_clock::now();
    if (steady) {
      ++steadyFrames;
      const long allocations = benchalloc::allocationCount() - allocationsBefore;
      steadyAllocations += allocations;
      steadyFramesAllocating += allocations > 0;
    }
    if (micros.size() < micros.capacity())
      micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(micros.begin(), micros.end());
  const auto percentile = [&](double p) {
    return micros.empty() ? 0.0 : micros[std::min(micros.size() - 1, static_cast<size_t>(p * micros.size()))];
  };
  state.counters["median_us"] = percentile(0.5);
  state.counters["p99_us"] = percentile(0.99);
  state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
  state.counters["steady_allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["steady_frames_allocating"] = static_cast<double>(steadyFramesAllocating);
  state.counters["steady_frames"] = static_cast<double>(steadyFrames);
  state.counters["goals"] = game->fetchScore() - goalsBefore;
  state.SetLabel(!withHostCall ? "without the per-frame host call"
                 : desktopHost ? "as played, the desktop host answering hideMore every frame"
                               : "as played (hideMore every frame)");

  testsupport::freshDirector();
  engine::TextureCache::instance().removeAll();
  engine::Services::setSound(nullptr);
  engine::Services::setStore(nullptr);
  engine::Services::setHost(nullptr);
  engine::Services::setMessages(nullptr);
  engine::Services::setDevice(nullptr);
  engine::setLogSink(previousLog);
}
BENCHMARK(BM_FootballFrame)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(60 * 180);

}  // namespace
