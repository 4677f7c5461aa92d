// One frame update (no drawing) of a ball match in its busiest state: level 5, both girls throwing
// (every 1.0 s and 1.1 s), the sky full of balls and bombs, the clock and the bar check running,
// and a grown ball batted every 0.75 s (bat, particles, bar fill). Each match is played from
// the end of its countdown to the end of its clock; the benchmark times every frame on its own and
// reports the median and the 99th percentile, and counts heap allocations a frame, over all frames
// and over the steady ones (no throw, no touch, no sound, no new clock text in that frame). Frame
// animations load their pictures when made, at the match's build, so a face's first blink in play
// decodes and allocates nothing: no steady frame allocates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "QuietHost.h"
#include "QuietLog.h"
#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/BallMatch.h"
#include "minigames/BaseBall.h"
#include "minigames/BasketBall.h"
#include "shared/Globals.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"
#include "toolkit/KOBImage.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kHitEvery = 45;  // frames: twenty hits fill the bar at level 5, after 15 s

// The services a match talks to, recording instead of playing.
struct Services {
  engine::RecordingSoundEngine sound;
  engine::MemoryKeyValueStore store;
  QuietHost host;
  engine::MessageBridge messages;
  engine::RecordingHttpClient http;
  engine::FakeDevice device{"en", 20261224u};
  Services() {
    engine::Services::setSound(&sound);
    engine::Services::setStore(&store);
    engine::Services::setHost(&host);
    engine::Services::setMessages(&messages);
    engine::Services::setHttp(&http);
    engine::Services::setDevice(&device);
  }
};

BallMatch* findMatch(engine::Node* node) {
  if (auto* match = dynamic_cast<BallMatch*>(node)) return match;
  for (engine::Node* child : node->getChildren())
    if (BallMatch* found = findMatch(child)) return found;
  return nullptr;
}

// A grown object in flight that is not a bomb, or null.
const KOBImage* ballToBat(const BallMatch* match) {
  for (int side : {BallMatch::kLeftSet, BallMatch::kRightSet}) {
    for (int slot = 0; slot < BallMatch::kSlots; ++slot) {
      const KOBImage* object = match->slotObject(side, slot);
      if (slot % 8 != 7 && match->isBusy(side, slot) && object->isVisible() && object->getScaleX() > 0.95f &&
          object->getPositionY() > 200)
        return object;
    }
  }
  return nullptr;
}

int busySlots(const BallMatch* match) {
  int n = 0;
  for (int side : {BallMatch::kLeftSet, BallMatch::kRightSet})
    for (int slot = 0; slot < BallMatch::kSlots; ++slot) n += match->isBusy(side, slot);
  return n;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t index =
      std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  return values[index];
}

template <typename Game>
void BM_BallMatchBusiestFrame(benchmark::State& state) {
  QuietLog quiet;
  engine::LogSink* previous = engine::setLogSink(&quiet);
  Services services;
  engine::FileUtils::instance().addSearchPathFront(LUMI_BUILD_RESOURCES);
  std::vector<double> micros;
  long allocations = 0, steadyAllocations = 0, steadyFrames = 0, hits = 0, matches = 0;

  engine::Director* director = nullptr;
  BallMatch* match = nullptr;
  int frame = 0;
  const auto startMatch = [&] {
    testsupport::freshDirector();
    director = engine::Director::getInstance();
    engine::Services::attachToDirector(*director);
    director->runWithScene(engine::Scene::create());
    director->step(kFrame);
    level_no = BallMatch::kLastLevel - 1;
    director->pushScene(Game::scene());
    director->step(kFrame);
    match = findMatch(director->getRunningScene());
    for (int i = 0; i < 4 * 60; ++i) director->step(kFrame);  // countdown; the clock runs from here
    frame = 0;
    ++matches;
  };
  startMatch();

  for (auto _ : state) {
    // A match lasts 30 s of play; the next one is built outside the timing.
    if (!match || director->getRunningScene() == nullptr || findMatch(director->getRunningScene()) != match ||
        match->timeLeft() <= 1) {
      state.PauseTiming();
      startMatch();
      state.ResumeTiming();
    }
    bool hit = false, touched = false;
    if (++frame % kHitEvery == 0) {
      if (const KOBImage* ball = ballToBat(match)) {
        director->getTouchDispatcher()->queueTouchDown(0, ball->getPosition());
        hit = touched = true;
      }
    } else if (frame % kHitEvery == 1) {
      director->getTouchDispatcher()->queueTouchUp(0, {0, 0});
      touched = true;
    }
    const size_t playedBefore = services.sound.playedEffects().size();
    const int busyBefore = busySlots(match);
    const int clockBefore = match->timeLeft();
    const long before = benchalloc::allocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    director->step(kFrame);
    const auto t1 = std::chrono::steady_clock::now();
    const long made = benchalloc::allocationCount() - before;
    micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    allocations += made;
    hits += hit;
    // A throw (a slot turns busy), a touch, a sound or a new clock text (a label draws its text anew)
    // marks a frame where something new was made.
    if (!touched && busySlots(match) <= busyBefore && match->timeLeft() == clockBefore &&
        services.sound.playedEffects().size() == playedBefore) {
      steadyAllocations += made;
      ++steadyFrames;
    }
  }
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(micros.size());
  state.counters["steady_allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
  testsupport::freshDirector();
  engine::TextureCache::instance().removeAll();
  engine::setLogSink(previous);
}
BENCHMARK_TEMPLATE(BM_BallMatchBusiestFrame, BaseBall)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK_TEMPLATE(BM_BallMatchBusiestFrame, BasketBall)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
