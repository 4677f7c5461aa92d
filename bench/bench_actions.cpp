// The engine's per-frame update (timers, then actions; no drawing) with 1,000 sprites that each run
// a sequence and a repeat-forever and have a timer. Goal: at most 0.3 ms a frame on one core, and
// no heap allocation in a steady frame (counted by the replaced operator new of AllocationCount.h).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "QuietLog.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/scheduler/Scheduler.h"
#include "support/AllocationCount.h"
#include "support/DesignArea.h"

namespace {

using namespace engine;

// A running scene of `count` sprites, each moving along a long sequence, wobbling for ever and
// ticking a timer ten times a second.
Scene* buildScene(Director* director, int count, int* ticks) {
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  director->step(1.0f / 60);
  for (int i = 0; i < count; ++i) {
    Sprite* s = Sprite::create("bench_sprite.png");
    s->setPosition(static_cast<float>(i % 768), static_cast<float>(i % 1024));
    scene->addChild(s, 0, i);
    s->runAction(Sequence::create(MoveBy::create(500.0f, Vec2{300, 0}), ScaleTo::create(500.0f, 2.0f),
                                  FadeOut::create(500.0f), nullptr));
    s->runAction(RepeatForever::create(Sequence::create(EaseSineInOut::create(RotateTo::create(0.22f, 5)),
                                                        EaseSineInOut::create(RotateTo::create(0.22f, -5)),
                                                        JumpBy::create(0.3f, Vec2{}, 10, 1), nullptr)));
    s->schedule([ticks](float) { ++*ticks; }, "tick", 0.1f);
  }
  return scene;
}

void BM_FrameUpdate(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previous = setLogSink(&quiet);
  testsupport::freshDirector();
  Director* director = Director::getInstance();
  int ticks = 0;
  buildScene(director, static_cast<int>(state.range(0)), &ticks);
  Scheduler* scheduler = director->getScheduler();
  ActionManager* actions = director->getActionManager();
  const float dt = 1.0f / 60;
  for (int i = 0; i < 120; ++i) {  // warm up: every action has started and cycled
    scheduler->update(dt);
    actions->update(dt);
  }
  const long before = benchalloc::allocationCount();
  long frames = 0;
  for (auto _ : state) {
    scheduler->update(dt);
    actions->update(dt);
    ++frames;
  }
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(benchalloc::allocationCount() - before) / static_cast<double>(frames));
  state.counters["timer_calls"] = ticks;
  testsupport::freshDirector();
  setLogSink(previous);
}
BENCHMARK(BM_FrameUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
