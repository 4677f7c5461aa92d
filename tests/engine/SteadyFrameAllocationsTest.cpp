// A child plays for an hour: the engine's own plumbing must not allocate in a frame that makes
// nothing new. These count the heap allocations (support/AllocationCount.h, the counter the
// benchmarks use) of frames that repeat what the frames before them did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "support/AllocationCount.h"
#include "support/EngineFixture.h"

namespace {

using benchalloc::allocationCount;

// The first frames may grow the lists that later frames reuse.
constexpr int kWarmUpFrames = 3;
constexpr int kMeasuredFrames = 60;

class Counted : public engine::Ref {};

// Autoreleases `count` objects made beforehand and drains the pool, as the director's frame does;
// returns the allocations the pool made meanwhile (the objects are not counted: they exist already).
long autoreleaseAndDrain(engine::AutoreleasePool& pool, int count) {
  std::vector<Counted*> objects;
  objects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) objects.push_back(new Counted());
  const long before = allocationCount();
  for (Counted* object : objects) object->autorelease();
  pool.drain();
  return allocationCount() - before;
}

TEST(SteadyFrameAllocations, TheAutoreleasePoolKeepsItsStorageFromDrainToDrain) {
  engine::AutoreleasePool pool;
  for (int frame = 0; frame < kWarmUpFrames; ++frame) autoreleaseAndDrain(pool, 40);
  for (int count : {40, 1, 0, 25, 40}) {
    EXPECT_EQ(autoreleaseAndDrain(pool, count), 0) << count << " objects in a frame after frames of 40";
  }
  EXPECT_EQ(pool.size(), 0u);
}

// A layer that follows the finger, as a scene that rubs or drags does.
class Follower : public engine::Layer {
 public:
  static Follower* make() {
    auto* layer = new Follower();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
    ++moves;
    last = touches.front()->getLocation();
  }
  int moves = 0;
  engine::Vec2 last;

 private:
  Follower() { setTouchEnabled(true); }
};

class SteadyTouchFrames : public enginetest::EngineTest {};

TEST_F(SteadyTouchFrames, AFingerMovingOverLayersAndMenusAllocatesNothing) {
  engine::Scene* scene = engine::Scene::create();
  Follower* below = Follower::make();
  Follower* above = Follower::make();
  scene->addChild(below, 1);
  scene->addChild(above, 3);
  // Menus take part in every collection of candidates, even when they claim nothing.
  for (int i = 0; i < 3; ++i) {
    engine::MenuItemImage* item = engine::MenuItemImage::createWithSprites(
        engine::Sprite::createWithTexture(texture(40, 40, "item.png")), nullptr, [](engine::Ref*) {});
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(50.0f + 60.0f * static_cast<float>(i), 900);
    scene->addChild(menu, 2);
  }
  runScene(scene);
  touchDown(300, 300);
  stepFrames();

  const auto moveFrame = [&](int frame) {
    touchMove(300.0f + static_cast<float>(frame), 300);
    stepFrames();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) moveFrame(frame);
  const long before = allocationCount();
  for (int frame = kWarmUpFrames; frame < kWarmUpFrames + kMeasuredFrames; ++frame) moveFrame(frame);
  EXPECT_EQ(allocationCount() - before, 0)
      << "allocations in " << kMeasuredFrames << " frames of a moving finger";

  // The frames did dispatch: both layers saw every move, with the touch where the finger was.
  EXPECT_EQ(below->moves, kWarmUpFrames + kMeasuredFrames);
  EXPECT_EQ(above->moves, kWarmUpFrames + kMeasuredFrames);
  EXPECT_EQ(above->last.x, 300.0f + static_cast<float>(kWarmUpFrames + kMeasuredFrames - 1));
}

// A sound kept going while a finger rubs: every rub asks for a one-shot stop a moment later, so
// the stop fires, and a later rub schedules it afresh (with a key longer than a short string). The
// scene keeps an every-frame timer meanwhile, as the salon scenes do.
TEST_F(SteadyTouchFrames, AOneShotTimerScheduledAgainAfterItEndedAllocatesNothing) {
  engine::Scene* scene = engine::Scene::create();
  Follower* layer = Follower::make();
  scene->addChild(layer);
  runScene(scene);
  int ticks = 0, stops = 0;
  layer->schedule([&ticks](float) { ++ticks; }, "every frame", 0);
  const std::string key = "a one-shot stop, named at length";
  const auto rubFrame = [&] {
    layer->scheduleOnce([&stops](float) { ++stops; }, key, 0);
    stepFrames();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) rubFrame();
  const int stopsBefore = stops;
  const long before = allocationCount();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) rubFrame();
  EXPECT_EQ(allocationCount() - before, 0) << "allocations in " << kMeasuredFrames << " rescheduling frames";
  // A timer waits out the frame it is asked for in, so the stop fires every second frame; each
  // time it ends, and the next ask makes it anew.
  EXPECT_EQ(stops - stopsBefore, kMeasuredFrames / 2);
  EXPECT_EQ(ticks, kWarmUpFrames + kMeasuredFrames - 1);
}

// A layer that counts the fingers going down and up, and where each one began.
class Tapped : public engine::Layer {
 public:
  static Tapped* make() {
    auto* layer = new Tapped();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
    ++downs;
    began = touches.front()->getStartLocation();
  }
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
    ++ups;
    ended = touches.front()->getLocation();
    endedId = touches.front()->getId();
  }
  int downs = 0, ups = 0, endedId = -1;
  engine::Vec2 began, ended;

 private:
  Tapped() { setTouchEnabled(true); }
};

// A child taps every few frames, one finger then two at once: a finger going down makes no new
// touch, and each new finger still begins where it went down.
TEST_F(SteadyTouchFrames, TapsWithOneAndTwoFingersAllocateNothing) {
  engine::Scene* scene = engine::Scene::create();
  Tapped* layer = Tapped::make();
  scene->addChild(layer);
  runScene(scene);
  const auto tapFrames = [&](int round) {
    const float x = 100.0f + static_cast<float>(round);
    touchDown(x, 200, 0);
    if (round % 2) touchDown(x, 600, 1);
    stepFrames();
    touchUp(x + 5, 210, 0);
    if (round % 2) touchUp(x + 5, 610, 1);
    stepFrames();
  };
  for (int round = 0; round < kWarmUpFrames; ++round) tapFrames(round);
  const long before = allocationCount();
  for (int round = kWarmUpFrames; round < kWarmUpFrames + kMeasuredFrames; ++round) tapFrames(round);
  EXPECT_EQ(allocationCount() - before, 0) << "allocations in " << kMeasuredFrames << " rounds of taps";

  const int rounds = kWarmUpFrames + kMeasuredFrames, twoFingerRounds = rounds / 2;
  EXPECT_EQ(layer->downs, rounds + twoFingerRounds);
  EXPECT_EQ(layer->ups, rounds + twoFingerRounds);
  EXPECT_EQ(director()->getTouchDispatcher()->activeTouchCount(), 0u);
  // The last round had one finger: it began where it went down and ended where it went up.
  const float lastX = 100.0f + static_cast<float>(rounds - 1);
  EXPECT_EQ(layer->began.x, lastX);
  EXPECT_EQ(layer->began.y, 200);
  EXPECT_EQ(layer->ended.x, lastX + 5);
  EXPECT_EQ(layer->endedId, 0);
}

// A layer that keeps hold of every touch it is handed.
class Keeper : public engine::Layer {
 public:
  static Keeper* make() {
    auto* layer = new Keeper();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
    seen.emplace_back(touches.front());
  }
  std::vector<engine::RefPtr<engine::Touch>> seen;

 private:
  Keeper() { setTouchEnabled(true); }
};

// A touch a handler keeps hold of is not handed to the next finger: that one gets a touch of its
// own, and the kept one still says where its finger was.
TEST_F(SteadyTouchFrames, ATouchKeptByAHandlerIsNotReused) {
  engine::Scene* scene = engine::Scene::create();
  Keeper* keeper = Keeper::make();
  scene->addChild(keeper);
  runScene(scene);
  for (float x : {10.0f, 20.0f, 30.0f}) {
    touchDown(x, 50);
    stepFrames();
    touchUp(x, 50);
    stepFrames();
  }
  ASSERT_EQ(keeper->seen.size(), 3u);
  EXPECT_NE(keeper->seen[0].get(), keeper->seen[1].get());
  EXPECT_NE(keeper->seen[1].get(), keeper->seen[2].get());
  EXPECT_EQ(keeper->seen[0]->getStartLocation().x, 10.0f);
  EXPECT_EQ(keeper->seen[1]->getStartLocation().x, 20.0f);
  EXPECT_EQ(keeper->seen[2]->getStartLocation().x, 30.0f);
}

// Bursts that remove themselves, items picked up: nodes leave the running scene and others join
// it every frame. Leaving pauses a node's work and its clean-up forgets it; neither allocates once
// the bookkeeping of earlier nodes can be reused.
TEST_F(SteadyTouchFrames, NodesLeavingAndJoiningTheSceneAllocateNothing) {
  engine::Scene* scene = engine::Scene::create();
  runScene(scene);
  std::vector<engine::RefPtr<engine::Sprite>> made;
  for (int i = 0; i < 8; ++i)
    made.emplace_back(engine::Sprite::createWithTexture(texture(8, 8, "spark.png")));
  size_t next = 0;
  engine::Sprite* shown = nullptr;
  const auto swapFrame = [&] {
    if (shown) shown->removeFromParent(true);
    shown = made[next++ % made.size()].get();
    scene->addChild(shown);
    stepFrames();
  };
  for (int frame = 0; frame < kWarmUpFrames; ++frame) swapFrame();
  const long before = allocationCount();
  for (int frame = 0; frame < kMeasuredFrames; ++frame) swapFrame();
  EXPECT_EQ(allocationCount() - before, 0)
      << "allocations in " << kMeasuredFrames << " frames of nodes coming and going";
  EXPECT_EQ(scene->getChildren().size(), 1u);
  EXPECT_TRUE(shown->isRunning());
}

}  // namespace
