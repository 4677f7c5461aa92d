#include <gtest/gtest.h>

#include <vector>

#include "game/GameFixture.h"
#include "toolkit/KOBTimer.h"

namespace {

using gametest::GameFixture;

// A node whose member functions record when they are called.
class TimedLayer : public engine::Layer {
 public:
  static TimedLayer* create() {
    auto* layer = new TimedLayer();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void entry(float) {
    entryTimes.push_back(engine::Director::getInstance()->getTotalTime());
    entryFrames.push_back(engine::Director::getInstance()->getFrameCount());
    if (callsSeenOutside) ++*callsSeenOutside;
  }
  void other(float) { ++otherCalls; }
  std::vector<double> entryTimes;
  std::vector<unsigned long long> entryFrames;
  int otherCalls = 0;
  int* callsSeenOutside = nullptr;  // outlives the node
};

class KOBTimerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    layer = TimedLayer::create();
    root->addChild(layer);
  }
  TimedLayer* layer = nullptr;
};

TEST_F(KOBTimerTest, IntervalRepeatAndDelayCallRepeatPlusOneTimesOnTime) {
  KOBTimer::KOBSchedule(layer, &TimedLayer::entry, 0.1f, 7, 1.0f);
  stepFrames(1);  // a timer's clock starts with the first frame after it was scheduled
  const double start = now();
  advance(3.0);
  ASSERT_EQ(layer->entryTimes.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    // 1.0, 1.1, ... 1.7 s: each a whole number of frames, so each lands on its frame exactly.
    EXPECT_NEAR(layer->entryTimes[i] - start, 1.0 + 0.1 * static_cast<double>(i), 1e-4) << i;
  }
}

std::vector<int> everyNthFrame(int first, int step, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i * step);
  return v;
}

// Frames of the calls, counted from the frame the timer was scheduled in. Scheduling happens
// between frames here, so it belongs to the next frame, as a touch handler's or an onEnter's would.
std::vector<int> framesSince(const std::vector<unsigned long long>& at, unsigned long long scheduledIn) {
  std::vector<int> v;
  for (unsigned long long f : at) v.push_back(static_cast<int>(f - scheduledIn));
  return v;
}

TEST_F(KOBTimerTest, TheFirstCallComesAfterTheDelayAndAtTheNextFrameWithNoDelay) {
  struct Case {
    float interval;
    unsigned int repeat;
    float delay;
    int runFrames;
    std::vector<int> expectedFrames;  // at 60 frames a second
  };
  const Case cases[] = {
      // The ball games' countdown: the first beat with the first frame of time, the rest on the
      // 0.8 s (48 frame) grid counted from scheduling, as with any delay.
      {0.8f, 3, 0.0f, 300, {1, 48, 96, 144}},
      {0.25f, 1, 0.0f, 100, {1, 15}},
      {0.5f, engine::Node::kRepeatForever, 0.0f, 100, {1, 30, 60, 90}},
      {0.0f, 2, 0.0f, 100, {1, 2, 3}},
      // With a delay the first call waits for it, the rest follow every interval.
      {0.1f, 7, 1.0f, 200, everyNthFrame(60, 6, 8)},
      {0.8f, 3, 0.5f, 300, {30, 78, 126, 174}},
      {0.0f, 2, 0.5f, 100, {30, 31, 32}},
  };
  for (const Case& c : cases) {
    const std::string name = "interval " + std::to_string(c.interval) + ", repeat " +
                             std::to_string(c.repeat) + ", delay " + std::to_string(c.delay);
    TimedLayer* timed = TimedLayer::create();
    root->addChild(timed);
    const unsigned long long scheduledIn = director()->getFrameCount() + 1;
    KOBTimer::KOBSchedule(timed, &TimedLayer::entry, c.interval, c.repeat, c.delay);
    stepFrames(c.runFrames);
    EXPECT_EQ(framesSince(timed->entryFrames, scheduledIn), c.expectedFrames) << name;
    timed->removeFromParent();
  }
}

TEST_F(KOBTimerTest, TheShortFormsKeepTheirTiming) {
  struct Case {
    const char* name;
    void (*schedule)(TimedLayer*);
    int runFrames;
    std::vector<int> expectedFrames;
  };
  const Case cases[] = {
      {"every frame", [](TimedLayer* t) { KOBTimer::KOBSchedule(t, &TimedLayer::entry); }, 5, {1, 2, 3, 4}},
      {"every 0.5 s: the first call one interval in",
       [](TimedLayer* t) { KOBTimer::KOBSchedule(t, &TimedLayer::entry, 0.5f); },
       100,
       {30, 60, 90}},
      {"once after 0.25 s",
       [](TimedLayer* t) { KOBTimer::KOBScheduleOnce(t, &TimedLayer::entry, 0.25f); },
       100,
       {15}},
  };
  for (const Case& c : cases) {
    TimedLayer* timed = TimedLayer::create();
    root->addChild(timed);
    const unsigned long long scheduledIn = director()->getFrameCount() + 1;
    c.schedule(timed);
    stepFrames(c.runFrames);
    EXPECT_EQ(framesSince(timed->entryFrames, scheduledIn), c.expectedFrames) << c.name;
    timed->removeFromParent();
  }
}

TEST_F(KOBTimerTest, EveryFrameAndEveryIntervalUntilUnscheduled) {
  KOBTimer::KOBSchedule(layer, &TimedLayer::other);
  advance(0.5);
  EXPECT_NEAR(layer->otherCalls, 30, 1);
  KOBTimer::KOBUnschedule(layer, &TimedLayer::other);
  const int before = layer->otherCalls;
  advance(0.5);
  EXPECT_EQ(layer->otherCalls, before);

  KOBTimer::KOBSchedule(layer, &TimedLayer::entry, 0.25f);
  stepFrames(1);
  advance(1.0);
  EXPECT_EQ(layer->entryTimes.size(), 4u);
}

TEST_F(KOBTimerTest, OneMemberFunctionIsOneTimerAndUnschedulingOneLeavesTheOther) {
  KOBTimer::KOBSchedule(layer, &TimedLayer::entry, 0.5f);
  KOBTimer::KOBSchedule(layer, &TimedLayer::entry, 0.5f);  // only updates the first
  KOBTimer::KOBSchedule(layer, &TimedLayer::other, 0.5f);
  EXPECT_NE(KOBTimer::keyOf(&TimedLayer::entry), KOBTimer::keyOf(&TimedLayer::other));
  stepFrames(1);
  advance(1.0);
  EXPECT_EQ(layer->entryTimes.size(), 2u);
  KOBTimer::KOBUnschedule(layer, &TimedLayer::entry);
  advance(1.0);
  EXPECT_EQ(layer->entryTimes.size(), 2u);
  EXPECT_EQ(layer->otherCalls, 4);
}

TEST_F(KOBTimerTest, OnceAfterItsDelay) {
  KOBTimer::KOBScheduleOnce(layer, &TimedLayer::entry, 0.3f);
  stepFrames(1);
  const double start = now();
  advance(2.0);
  ASSERT_EQ(layer->entryTimes.size(), 1u);
  EXPECT_NEAR(layer->entryTimes[0] - start, 0.3, 1e-4);
}

TEST_F(KOBTimerTest, OnceNeverCallsBackWhenTheNodeLeftTheRunningSceneFirst) {
  int calls = 0;
  engine::WeakRef<TimedLayer> leaving = TimedLayer::create();
  leaving->callsSeenOutside = &calls;
  root->addChild(leaving.get());
  KOBTimer::KOBScheduleOnce(leaving.get(), &TimedLayer::entry, 0.5f);
  advance(0.2);
  leaving->removeFromParent();
  advance(1.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(leaving.get(), nullptr) << "nothing keeps a removed node alive";
}

TEST_F(KOBTimerTest, OnceWaitsWhileTheNodeIsOffTheRunningSceneAndNeverFiresThere) {
  // Kept alive but out of the running scene: the timer is paused, not fired.
  engine::RefPtr<TimedLayer> parked = TimedLayer::create();
  root->addChild(parked.get());
  KOBTimer::KOBScheduleOnce(parked.get(), &TimedLayer::entry, 0.5f);
  advance(0.2);
  root->removeChild(parked.get(), false);
  advance(1.0);
  EXPECT_TRUE(parked->entryTimes.empty());
}

TEST_F(KOBTimerTest, UnscheduleAllCancelsEveryCallbackOfTheNode) {
  KOBTimer::KOBSchedule(layer, &TimedLayer::entry, 0.1f);
  KOBTimer::KOBSchedule(layer, &TimedLayer::other);
  KOBTimer::KOBUnscheduleAllSelectors(layer);
  advance(1.0);
  EXPECT_TRUE(layer->entryTimes.empty());
  EXPECT_EQ(layer->otherCalls, 0);
}

TEST_F(KOBTimerTest, ANullNodeIsLoggedAndIgnored) {
  KOBTimer::KOBSchedule(static_cast<TimedLayer*>(nullptr), &TimedLayer::entry, 0.1f);
  EXPECT_TRUE(log.contains("KOBSchedule: no node"));
}

}  // namespace
