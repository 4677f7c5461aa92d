// A child plays for an hour: what scenes do every frame through the game's toolkit (ask the host
// to keep the more-games button hidden, ask again for a timer that is already running, cancel one
// that is not) must not allocate. Counted with the benchmarks' counter (support/AllocationCount.h).
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/services/Services.h"
#include "game/GameFixture.h"
#include "shared/BuildSettings.h"
#include "shared/HostBridge.h"
#include "support/AllocationCount.h"
#include "toolkit/KOBTimer.h"

namespace {

using benchalloc::threadAllocationCount;

constexpr int kWarmUpFrames = 3;
constexpr int kMeasuredFrames = 120;
constexpr float kStopDelay = 10;

// What a rubbing scene does: each frame it hides the more-games button and, while the finger
// works, asks for its sound to stop a while after the first stroke.
class EveryFrameWork : public engine::Layer {
 public:
  static EveryFrameWork* create() {
    auto* layer = new EveryFrameWork();
    layer->init();
    layer->autorelease();
    return layer;
  }
  void frame(float) {
    HostBridge::hideMore();
    ++frames;
    if (!rubbing) return;
    if (firstAsked < 0) firstAsked = now();
    KOBTimer::KOBScheduleOnce(this, &EveryFrameWork::stop, kStopDelay);
    KOBTimer::KOBUnschedule(this, &EveryFrameWork::neverScheduled);
  }
  void stop(float) {
    ++stops;
    stopped = now();
  }
  void neverScheduled(float) {}

  bool rubbing = true;
  int frames = 0;
  int stops = 0;
  double firstAsked = -1, stopped = -1;

 private:
  static double now() { return engine::Director::getInstance()->getTotalTime(); }
};

class SteadyFrameAllocations : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    previousHost = engine::Services::setHost(&desktop);
  }
  void TearDown() override {
    engine::Services::setHost(previousHost);
    GameFixture::TearDown();
  }

  engine::HeadlessExitPrompt prompt{false};
  engine::DesktopHost desktop{settings::HostActivityClass, prompt};
  engine::HostBridge* previousHost = nullptr;
};

TEST_F(SteadyFrameAllocations, HidingMoreGamesAndAskingForARunningTimerAgainAllocateNothing) {
  EveryFrameWork* work = EveryFrameWork::create();
  root->addChild(work);
  HostBridge::showMore();
  KOBTimer::KOBSchedule(work, &EveryFrameWork::frame);
  stepFrames(kWarmUpFrames);

  const int framesBefore = work->frames;
  const long before = threadAllocationCount();
  stepFrames(kMeasuredFrames);
  EXPECT_EQ(threadAllocationCount() - before, 0) << "allocations in " << kMeasuredFrames << " frames";

  // The frames did their work: the host hid the button, and asking again never moved the stop on.
  EXPECT_EQ(work->frames - framesBefore, kMeasuredFrames);
  EXPECT_FALSE(desktop.isMoreGamesShown());
  EXPECT_TRUE(work->isScheduled(KOBTimer::keyOf(&EveryFrameWork::stop)));
  work->rubbing = false;
  advance(kStopDelay);
  EXPECT_EQ(work->stops, 1);
  EXPECT_NEAR(work->stopped - work->firstAsked, kStopDelay, 1e-3);
}

}  // namespace
