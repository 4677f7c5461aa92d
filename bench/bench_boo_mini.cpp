// Find the jelly's frame update (input, timers, actions, pool drain; no drawing) in its busiest
// state: both glasses running their shuffle sequences, the shuffle's touch timer pending, and the
// every-frame host call that keeps the more-games button hidden. Goal: median at most 1 ms and 99th
// percentile at most 2 ms a frame, and no heap allocation in a shuffling frame (counted by the
// replaced operator new below). Each iteration is one frame of level 5 (the longest shuffle); when
// a shuffle ends, the untimed part of the loop wins the level and plays on to the next shuffle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/Boo_Mini.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"
#include "toolkit/KOBLayer.h"

namespace {

using namespace engine;

// A host that has every method and does nothing, and tells no observer: what the game's host calls
// cost on their own, without the trace or a recording around them.
class SilentHost : public HostBridge {
 protected:
  bool hasStaticMethod(const std::string&, const std::string&, const std::string&) const override {
    return true;
  }
  std::optional<HostObject> invokeStatic(const std::string&, const std::string&, const std::string&,
                                         const std::vector<std::string>&) override {
    return std::nullopt;
  }
  bool hasInstanceMethod(const HostObject&, const std::string&, const std::string&) const override {
    return true;
  }
  void invokeInstance(const HostObject&, const std::string&, const std::string&,
                      const std::vector<std::string>&) override {}
  void invokeOpenUrl(const std::string&) override {}
};

// The sound engine of the tests forgets its calls here, so a long run does not grow its record.
class ForgetfulSound : public RecordingSoundEngine {
 protected:
  void startEffect(unsigned int id, const std::string& file, bool loop) override {
    RecordingSoundEngine::startEffect(id, file, loop);
    clearCalls();
  }
};

Boo_Mini* findGame(Node* node) {
  if (auto* game = dynamic_cast<Boo_Mini*>(node)) return game;
  for (Node* child : node->getChildren())
    if (Boo_Mini* game = findGame(child)) return game;
  return nullptr;
}

void BM_BooMiniShuffleFrame(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previousLog = setLogSink(&quiet);
  ForgetfulSound sound;
  MemoryKeyValueStore store;
  SilentHost host;
  MessageBridge messages;
  FakeDevice device{"en", 7u};
  SoundEngine* previousSound = Services::setSound(&sound);
  KeyValueStore* previousStore = Services::setStore(&store);
  HostBridge* previousHost = Services::setHost(&host);
  MessageBridge* previousMessages = Services::setMessages(&messages);
  Device* previousDevice = Services::setDevice(&device);
  FileUtils::instance().addSearchPathFront(LUMI_BENCH_RESOURCES);

  testsupport::freshDirector();
  Director* director = Director::getInstance();
  Services::attachToDirector(*director);
  director->runWithScene(Boo_Mini::scene());
  const float dt = 1.0f / 60;
  director->step(dt);
  Boo_Mini* game = findGame(director->getRunningScene());
  TouchDispatcher* touches = director->getTouchDispatcher();

  const auto shuffling = [game] {
    return game->fetchJellyGlass()->getNumberOfRunningActions() > 0 && !game->fetchPickAllowed();
  };
  // Untimed: play on (winning every level, Next on the board) until level 5 shuffles again.
  const auto toNextShuffle = [&] {
    for (int i = 0; i < 200000 && !(shuffling() && game->fetchCurrentLevel() == 5); ++i) {
      if (game->fetchPickAllowed() && game->isTouchEnabled()) {
        const Vec2 at = game->fetchJellyGlass()->getPosition();
        touches->queueTouchDown(0, at);
        director->step(dt);
        touches->queueTouchUp(0, at);
      } else if (game->fetchResultBoard()->getScaleX() == 1 && game->isTouchEnabled()) {
        touches->queueTouchDown(0, {384, 412});
        director->step(dt);
        touches->queueTouchUp(0, {384, 412});
      }
      director->step(dt);
      // Winning 14 leads to 8: a fresh game brings level 5 back.
      if (game->fetchCurrentLevel() > 5 && game->fetchPickAllowed()) {
        director->replaceScene(Boo_Mini::scene());
        director->step(dt);
        game = findGame(director->getRunningScene());
      }
    }
    director->step(dt);  // past the frame the shuffle started in
  };
  toNextShuffle();

  std::vector<double> frameMicros;
  frameMicros.reserve(1 << 20);
  long timedFrames = 0;
  long allocations = 0;
  for (auto _ : state) {
    if (!shuffling()) {
      state.PauseTiming();
      toNextShuffle();
      state.ResumeTiming();
    }
    const long before = benchalloc::allocationCount();
    const auto start = std::chrono::steady_clock::now();
    director->step(dt);
    const auto end = std::chrono::steady_clock::now();
    // A frame that ends the shuffle (touchOn, the touch timer) is not a steady one.
    if (shuffling()) {
      allocations += benchalloc::allocationCount() - before;
      ++timedFrames;
    }
    if (frameMicros.size() < frameMicros.capacity())
      frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  std::sort(frameMicros.begin(), frameMicros.end());
  if (!frameMicros.empty()) {
    state.counters["median_us"] = frameMicros[frameMicros.size() / 2];
    state.counters["p99_us"] = frameMicros[std::min(frameMicros.size() - 1, frameMicros.size() * 99 / 100)];
  }
  state.counters["allocations_per_frame"] =
      timedFrames ? static_cast<double>(allocations) / static_cast<double>(timedFrames) : 0.0;

  testsupport::freshDirector();
  Services::setSound(previousSound);
  Services::setStore(previousStore);
  Services::setHost(previousHost);
  Services::setMessages(previousMessages);
  Services::setDevice(previousDevice);
  setLogSink(previousLog);
}
BENCHMARK(BM_BooMiniShuffleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
