// The make-up scene's frame update (no drawing) in its busiest state: cream 1 rubbed over the face
// every frame, so each frame moves the stick, raises the coat, loops its sound and erases the still
// picture under the working tip, while the sparkles of seven item taps play out and the hint hand
// bobs. Each round builds the scene afresh, taps the seven items, takes cream 1 (the frame that
// takes the still picture is timed on its own) and rubs it for 124 frames, short of completing.
// Goal: median at most 1 ms and 99th percentile at most 2 ms a rubbing frame. Heap allocations are
// counted by the replaced operator new (support/AllocationCount.h), for the rubbing frames and for
// still frames after them (the finger resting, the hand bobbing, "hideMore" asked for as every
// frame). A rubbing frame reuses the touch lists, the timer's key and the still picture's storage,
// and the cream's sound, started anew every 0.4 s, reuses its ended stop timer and its name, whose
// storage and key the scene makes when it is built: no rubbing frame allocates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QuietHost.h"
#include "QuietLog.h"
#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "salon/MakeUp.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"

namespace {

using namespace engine;

// Sound that keeps nothing, so the figures are the scene's and the engine's.
class QuietSound : public SoundEngine {
 public:
  bool isEffectActive(unsigned int) const override { return false; }

 protected:
  void startEffect(unsigned int, const std::string&, bool) override {}
  void endEffect(unsigned int) override {}
  void endAllEffects() override {}
  void holdAllEffects() override {}
  void continueAllEffects() override {}
  void startMusic(const std::string&, bool) override {}
  void holdMusic() override {}
  void continueMusic() override {}
  void applyMusicVolume(float) override {}
  void applyEffectsVolume(float) override {}
};

// The generated assets beside the benchmark's folder in the build tree.
std::string builtResources() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (exe.parent_path().parent_path() / "Resources").string();
}

constexpr float kFrame = 1.0f / 60;
const Vec2 kItemTaps[] = {{130, 320}, {130, 165}, {650, 615}, {650, 500}, {650, 375}, {650, 260}, {650, 186}};
constexpr int kRubFrames = 124;  // one short of the coat's completion
constexpr int kIdleFrames = 60;

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index =
      std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  return values[index];
}

void BM_MakeUpRubbingFrame(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previousLog = setLogSink(&quiet);
  QuietSound sound;
  QuietHost host;
  MemoryKeyValueStore store;
  MessageBridge messages;
  RecordingHttpClient http;
  FakeDevice device("en", 7);
  SoundEngine* previousSound = Services::setSound(&sound);
  HostBridge* previousHost = Services::setHost(&host);
  KeyValueStore* previousStore = Services::setStore(&store);
  MessageBridge* previousMessages = Services::setMessages(&messages);
  HttpClient* previousHttp = Services::setHttp(&http);
  Device* previousDevice = Services::setDevice(&device);
  std::vector<std::string> paths = FileUtils::instance().searchPaths();
  paths.push_back(builtResources());
  FileUtils::instance().setSearchPaths(paths);

  std::vector<double> rubMs, pickMs;
  long rubAllocations = 0, idleAllocations = 0;
  for (auto _ : state) {
    testsupport::freshDirector();
    Services::attachToDirector(*Director::getInstance());
    Director* director = Director::getInstance();
    TouchDispatcher* touches = director->getTouchDispatcher();
    director->runWithScene(MakeUp::scene());
    for (int i = 0; i < 30; ++i) director->step(kFrame);
    for (const Vec2& at : kItemTaps) {
      touches->queueTouchDown(0, at);
      director->step(kFrame);
      touches->queueTouchUp(0, at);
      for (int i = 0; i < 36; ++i) director->step(kFrame);
    }

    touches->queueTouchDown(0, {130, 570});
    auto start = std::chrono::steady_clock::now();
    director->step(kFrame);
    pickMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());

    for (int i = 0; i < kRubFrames; ++i) {
      const Vec2 at{420 + 60 * std::sin(static_cast<float>(i) * 0.35f),
                    480 + 40 * std::sin(static_cast<float>(i) * 0.13f)};
      touches->queueTouchMove(0, at);
      const long allocationsBefore = benchalloc::allocationCount();
      start = std::chrono::steady_clock::now();
      director->step(kFrame);
      const auto end = std::chrono::steady_clock::now();
      rubAllocations += benchalloc::allocationCount() - allocationsBefore;
      rubMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }

    // The finger rests on the face: frames with no touch, the hand bobbing and hideMore asked for.
    for (int i = 0; i < kIdleFrames; ++i) {
      const long allocationsBefore = benchalloc::allocationCount();
      director->step(kFrame);
      idleAllocations += benchalloc::allocationCount() - allocationsBefore;
    }
  }
  state.counters["rub_median_ms"] = percentile(rubMs, 0.5);
  state.counters["rub_p99_ms"] = percentile(rubMs, 0.99);
  state.counters["pick_median_ms"] = percentile(pickMs, 0.5);
  state.counters["allocations_per_rub_frame"] =
      static_cast<double>(rubAllocations) / static_cast<double>(std::max<size_t>(rubMs.size(), 1));
  state.counters["allocations_per_still_frame"] =
      static_cast<double>(idleAllocations) /
      static_cast<double>(kIdleFrames * std::max<long>(state.iterations(), 1));

  testsupport::freshDirector();
  TextureCache::instance().removeAll();
  Services::setSound(previousSound);
  Services::setHost(previousHost);
  Services::setStore(previousStore);
  Services::setMessages(previousMessages);
  Services::setHttp(previousHttp);
  Services::setDevice(previousDevice);
  setLogSink(previousLog);
}
BENCHMARK(BM_MakeUpRubbingFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
