// A child rubs cream over the girl's face for minutes: the rubbing frames (the stick following the
// finger, the coat rising, the still picture erased under the tip, the cream's sound started again
// every few rubs) and the frames of a finger at rest must not allocate. Counted with the
// benchmarks' counter (support/AllocationCount.h, included by this one file of the salon tests).
// The host is the one the game ships with and the sound keeps no record (support/SteadyServices.h).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "salon/makeup/MakeUpFixture.h"
#include "support/AllocationCount.h"
#include "support/SteadyServices.h"

namespace {

using benchalloc::threadAllocationCount;

class MakeUpSteadyFrames : public makeuptest::MakeUpFixture {
 protected:
  void SetUp() override {
    MakeUpFixture::SetUp();
    steady.emplace();
  }
  void TearDown() override {
    steady.reset();
    MakeUpFixture::TearDown();
  }
  std::optional<testsupport::SteadyServices> steady;
};

// Cream 1 rubbed over the face, a new point every frame, then the finger resting there: after the
// first rubs of a freshly built scene no frame allocates, and the coat rose all the while.
TEST_F(MakeUpSteadyFrames, RubbingCreamAndRestingAllocateNothing) {
  showMakeUpAtRest();
  takeCream(0);
  int move = 0;
  const auto rubFrame = [&] {
    touchMove(makeuptest::kRub1X + 60.0f * std::sin(static_cast<float>(move) * 0.35f),
              makeuptest::kRub1Y + 40.0f * std::sin(static_cast<float>(move) * 0.13f));
    ++move;
    stepFrames(1);
  };
  for (int i = 0; i < 30; ++i) rubFrame();  // past the first restart of the cream's sound
  const float coat = makeUp->fetchFaceCoat()->fetchAlpha();
  const int soundsBefore = steady->sound.started;

  long allocations = threadAllocationCount();
  for (int i = 0; i < 60; ++i) rubFrame();
  allocations = threadAllocationCount() - allocations;
  EXPECT_EQ(allocations, 0) << "allocations in 60 rubbing frames";
  EXPECT_GT(makeUp->fetchFaceCoat()->fetchAlpha(), coat) << "the coat rose meanwhile";
  EXPECT_GT(steady->sound.started, soundsBefore) << "the cream's sound started again meanwhile";
  EXPECT_EQ(makeUp->fetchCreamDone(0), SalonScene::Job::Open);

  allocations = threadAllocationCount();
  stepFrames(120);
  allocations = threadAllocationCount() - allocations;
  EXPECT_EQ(allocations, 0) << "allocations in 2 s of a resting finger";
}

}  // namespace
