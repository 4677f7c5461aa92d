#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scheduler/Scheduler.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;
using actions_test::EngineFrames;

// Records the frame of every call, counted from the frame the timer was scheduled in. Tests run
// between frames, so what they schedule belongs to the next frame (as a touch handler's would).
class TimerCalls {
 public:
  explicit TimerCalls(const Director* d) : director_(d), start_(d->getFrameCount() + 1) {}
  Node::TimerCallback recorder() {
    return [this](float dt) {
      frames.push_back(static_cast<int>(director_->getFrameCount() - start_));
      dts.push_back(dt);
    };
  }
  std::vector<int> frames;
  std::vector<float> dts;

 private:
  const Director* director_;
  unsigned long long start_;
};

struct ScheduleCase {
  std::string name;
  std::function<void(Node*, Node::TimerCallback)> schedule;
  int runFrames;
  std::vector<int> expectedFrames;  // at 60 frames a second
  bool endsByItself;
};

std::vector<int> everyNthFrame(int first, int step, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i * step);
  return v;
}

class Scheduling : public EngineFrames {};

TEST_F(Scheduling, CallsComeAtTheirDueFrames) {
  const ScheduleCase cases[] = {
      // 1.0, 1.1, ..., 1.7 s: eight calls, the last at 1.7 s.
      {"interval 0.1, repeat 7, delay 1.0",
       [](Node* n, Node::TimerCallback cb) { n->schedule(cb, "t", 0.1f, 7, 1.0f); }, 200,
       everyNthFrame(60, 6, 8), true},
      {"every frame",
       [](Node* n, Node::TimerCallback cb) { n->schedule(cb, "t"); },
       6,
       {1, 2, 3, 4, 5},
       false},
      {"every 0.5 s",
       [](Node* n, Node::TimerCallback cb) { n->schedule(cb, "t", 0.5f); },
       100,
       {30, 60, 90},
       false},
      {"once after 0.25 s",
       [](Node* n, Node::TimerCallback cb) { n->scheduleOnce(cb, "t", 0.25f); },
       100,
       {15},
       true},
      {"every frame from 0.5 s, 2 repeats",
       [](Node* n, Node::TimerCallback cb) { n->schedule(cb, "t", 0, 2, 0.5f); },
       100,
       {30, 31, 32},
       true},
      // A delay of 0 is no wait: the first call comes with the first frame of time.
      {"every 0.25 s, 1 repeat, no delay",
       [](Node* n, Node::TimerCallback cb) { n->schedule(cb, "t", 0.25f, 1, 0); },
       100,
       {1, 15},
       true},
  };
  for (const ScheduleCase& c : cases) {
    Node* n = addNode();
    TimerCalls calls(director_);
    c.schedule(n, calls.recorder());
    stepFrames(c.runFrames);
    EXPECT_EQ(calls.frames, c.expectedFrames) << c.name;
    EXPECT_EQ(n->isScheduled("t"), !c.endsByItself) << c.name;
    n->removeFromParent();
  }
}

TEST_F(Scheduling, IntervalCallbacksGetTheTimeSinceTheirLastCall) {
  Node* n = addNode();
  TimerCalls calls(director_);
  n->schedule(calls.recorder(), "t", 0.1f, 2, 1.0f);
  stepFrames(100);  // the callback gets the time since its last call (the delay for the first)
  ASSERT_EQ(calls.dts.size(), 3u);
  EXPECT_NEAR(calls.dts[0], 1.0f, 1e-5f);
  EXPECT_NEAR(calls.dts[1], 0.1f, 1e-5f);
  EXPECT_NEAR(calls.dts[2], 0.1f, 1e-5f);
}

TEST_F(Scheduling, TheTimingCountsFromWhenTheNodeJoinsTheRunningScene) {
  // As a scene's init does: schedule on a node that is not running yet, which joins later.
  RefPtr<Node> n(Node::create());
  std::vector<unsigned long long> at;
  n->schedule([&](float) { at.push_back(director_->getFrameCount()); }, "toolEntry", 0.1f, 7, 1.0f);
  stepFrames(30);
  EXPECT_TRUE(at.empty());
  const unsigned long long joined = frameCount() + 1;  // the next frame
  // Joining happens between frames (input and scene changes come before timers).
  director_->addFrameStartHook([&, node = n.get()] {
    if (director_->getFrameCount() == joined && !node->getParent()) scene_->addChild(node);
  });
  stepFrames(200);
  ASSERT_EQ(at.size(), 8u);
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i] - joined, 60u + 6u * i) << "call " << i;
}

TEST_F(Scheduling, ALongFrameCallsOnceForEveryDueTimeItCovers) {
  Node* n = addNode();
  int calls = 0;
  n->schedule([&](float) { ++calls; }, "t", 0.01f);
  stepFrames(61);  // one second after the frame it was scheduled in
  EXPECT_EQ(calls, 100);
  director_->step(0.5f);
  EXPECT_EQ(calls, 150);
}

TEST_F(Scheduling, AHugeBacklogIsCutShortInsteadOfFreezingTheFrame) {
  Node* n = addNode();
  int calls = 0;
  n->schedule([&](float) { ++calls; }, "tiny", 1e-6f);
  stepFrames(2);
  EXPECT_EQ(calls, 1000);
  EXPECT_TRUE(log.contains("\"tiny\" fell more than 1000 calls behind"));
  EXPECT_TRUE(n->isScheduled("tiny"));
}

TEST_F(Scheduling, ATimerPausesWhileItsNodeIsOutOfTheSceneAndGoesOnWhereItWas) {
  Node* n = addNode();
  RefPtr<Node> keep(n);
  TimerCalls calls(director_);
  n->schedule(calls.recorder(), "t", 0.5f);
  stepFrames(15);              // 14 frames of time after the frame it was scheduled in
  n->removeFromParent(false);  // leaves, timers kept
  stepFrames(120);
  EXPECT_TRUE(calls.frames.empty());
  scene_->addChild(n);
  stepFrames(16);  // the frame of re-entry adds no time, then 15 frames: 29 in all
  EXPECT_TRUE(calls.frames.empty());
  stepFrames(1);
  EXPECT_EQ(calls.frames.size(), 1u) << "30 frames of time in the scene in all";
}

TEST_F(Scheduling, AOnceTimerWhoseNodeLeavesFirstNeverFires) {
  std::vector<RefPtr<Node>> kept;
  struct Case {
    std::string name;
    std::function<void(Node*)> leave;
  };
  const Case cases[] = {
      {"removed and destroyed", [](Node* n) { n->removeFromParent(); }},
      {"removed but kept alive",
       [&kept](Node* n) {
         kept.emplace_back(n);
         n->removeFromParent(false);
       }},
      {"its scene replaced", [this](Node*) { director_->replaceScene(Scene::create()); }},
      {"covered by a pushed scene", [this](Node*) { director_->pushScene(Scene::create()); }},
  };
  for (const Case& c : cases) {
    Node* n = addNode();
    bool fired = false;
    n->scheduleOnce([&](float) { fired = true; }, "later", 0.5f);
    stepFrames(10);
    c.leave(n);
    stepFrames(120);
    EXPECT_FALSE(fired) << c.name;
    // Back to a fresh running scene for the next case.
    resetDirector();
    director_ = Director::getInstance();
    scene_ = Scene::create();
    director_->runWithScene(scene_);
    stepFrames(1);
  }
}

TEST_F(Scheduling, ACoveredScenesTimersResumeWhenItComesBack) {
  Node* n = addNode();
  bool fired = false;
  n->scheduleOnce([&](float) { fired = true; }, "later", 0.5f);
  stepFrames(10);
  director_->pushScene(Scene::create());
  stepFrames(120);
  EXPECT_FALSE(fired);
  director_->popScene();
  // 9 frames of time before the push; the frame it comes back in adds none; 21 more make 30.
  stepFrames(21);
  EXPECT_FALSE(fired);
  stepFrames(1);
  EXPECT_TRUE(fired);
}

TEST_F(Scheduling, UnscheduleOneOrAll) {
  Node* n = addNode();
  int a = 0, b = 0;
  n->schedule([&](float) { ++a; }, "a");
  n->schedule([&](float) { ++b; }, "b");
  stepFrames(3);  // the first frame is the one they were scheduled in
  n->unschedule("a");
  stepFrames(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 5);
  EXPECT_FALSE(n->isScheduled("a"));
  EXPECT_TRUE(n->isScheduled("b"));
  n->unscheduleAllCallbacks();
  stepFrames(3);
  EXPECT_EQ(b, 5);
  EXPECT_FALSE(n->isScheduled("b"));
}

TEST_F(Scheduling, SchedulingAnExistingKeyOnlyChangesItsInterval) {
  Node* n = addNode();
  std::vector<int> second;
  TimerCalls calls(director_);
  n->schedule(calls.recorder(), "t", 0.5f);
  stepFrames(31);
  ASSERT_EQ(calls.frames, (std::vector<int>{30}));
  n->schedule([&](float) { second.push_back(1); }, "t", 0.25f);  // callback ignored
  stepFrames(15);
  EXPECT_EQ(calls.frames, (std::vector<int>{30, 45}));
  EXPECT_TRUE(second.empty());
}

TEST_F(Scheduling, ACallbackMayUnscheduleOrRescheduleItselfAndOthers) {
  Node* n = addNode();
  Node* other = addNode();
  int selfCalls = 0, otherCalls = 0, again = 0;
  n->schedule(
      [&](float) {
        ++selfCalls;
        n->unschedule("self");
        other->unscheduleAllCallbacks();
        n->schedule([&](float) { ++again; }, "self", 0);  // same key, new timer
      },
      "self", 0.1f);
  other->schedule([&](float) { ++otherCalls; }, "other");  // walked after `n`
  stepFrames(7);
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(otherCalls, 5) << "unscheduled in the seventh frame before its turn came";
  stepFrames(3);
  EXPECT_EQ(again, 3) << "the new timer starts counting in the frame after it was made";
  EXPECT_EQ(otherCalls, 5);
}

TEST_F(Scheduling, ACallbackMayDeleteItsOwnNodeAndTheFrameGoesOn) {
  Node* doomed = addNode();
  Node* after = addNode();
  int doomedCalls = 0, afterCalls = 0;
  doomed->schedule([&](float) { ++doomedCalls; }, "first");
  doomed->schedule(
      [&, doomed](float) {
        doomed->removeFromParent();  // last reference: the node dies inside its own callback
      },
      "killer", 0.1f);
  doomed->schedule([&](float) { ++doomedCalls; }, "last");
  after->schedule([&](float) { ++afterCalls; }, "after");
  stepFrames(10);  // the killer fires in the seventh
  EXPECT_EQ(afterCalls, 9);
  EXPECT_EQ(doomedCalls, 6 + 5) << "the first timer ran before the killer, the last stopped with it";
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(Scheduling, PauseStaysWithTheNodeEvenForTimersAddedWhilePaused) {
  Node* n = addNode();
  int calls = 0;
  n->pauseActionsAndTimers();
  n->schedule([&](float) { ++calls; }, "t");
  stepFrames(5);
  EXPECT_EQ(calls, 0);
  n->resumeActionsAndTimers();
  stepFrames(5);
  EXPECT_EQ(calls, 4) << "none in the frame it resumed in";
}

class UpdateProbe : public Node {
 public:
  static UpdateProbe* create() { return createWithInit(new UpdateProbe()); }
  void update(float dt) override {
    ++updates;
    total += dt;
    if (onUpdate) onUpdate();
  }
  int updates = 0;
  double total = 0;
  std::function<void()> onUpdate;
};

TEST_F(Scheduling, ScheduleUpdateCallsUpdateEveryFrameBeforeTimersAndPausesWithTheNode) {
  UpdateProbe* p = UpdateProbe::create();
  scene_->addChild(p);
  std::vector<std::string> order;
  p->onUpdate = [&] { order.push_back("update"); };
  p->schedule([&](float) { order.push_back("timer"); }, "t");
  p->scheduleUpdate();
  stepFrames(2);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "update", "timer"}));
  EXPECT_NEAR(p->total, 2 * actions_test::kFrame, 1e-6);
  RefPtr<Node> keep(p);
  p->removeFromParent(false);
  stepFrames(3);
  EXPECT_EQ(p->updates, 2);
  scene_->addChild(p);
  stepFrames(1);
  EXPECT_EQ(p->updates, 3);
  p->unscheduleUpdate();
  stepFrames(1);
  EXPECT_EQ(p->updates, 3);
}

TEST_F(Scheduling, BadRequestsAreLoggedAndIgnored) {
  Scheduler* s = director_->getScheduler();
  Node* n = addNode();
  s->schedule(nullptr, n, "empty", 0, Scheduler::kRepeatForever, 0, false);
  s->schedule([](float) {}, nullptr, "orphan", 0, Scheduler::kRepeatForever, 0, false);
  stepFrames(1);
  EXPECT_FALSE(n->isScheduled("empty"));
  EXPECT_TRUE(log.contains("\"empty\""));
  EXPECT_TRUE(log.contains("\"orphan\""));
}

}  // namespace
