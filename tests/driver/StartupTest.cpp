// The stages of a run's start: a screenshot run makes its renderer first and holds the sounds
// until its first picture; any other run goes from launching to running.
#include <gtest/gtest.h>

#include "Startup.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "services/LogCapture.h"

namespace {

using driver::Startup;
using Stage = Startup::Stage;

constexpr engine::Size kDesign{768, 1024};

TEST(Startup, AScreenshotRunHoldsTheSoundsUntilTheFrameAfterItsFirstPicture) {
  servicestest::LogCapture log;
  Startup startup(true, kDesign);
  EXPECT_TRUE(startup.holdsSounds());
  EXPECT_EQ(startup.stage(), Stage::PreparingRenderer);
  startup.beginLaunch();
  EXPECT_EQ(startup.stage(), Stage::Launching);
  startup.endLaunch();
  EXPECT_EQ(startup.stage(), Stage::HoldingSounds);
  EXPECT_FALSE(startup.releaseSoundsNow());  // frames before the picture decode nothing

  startup.screenshotTaken();
  EXPECT_EQ(startup.stage(), Stage::ReleasingSounds);
  EXPECT_TRUE(startup.releaseSoundsNow());
  EXPECT_EQ(startup.stage(), Stage::Running);
  EXPECT_FALSE(startup.releaseSoundsNow());  // once only
  startup.screenshotTaken();
  EXPECT_EQ(startup.stage(), Stage::Running);
}

TEST(Startup, ARunWithoutScreenshotsHoldsNothingAndMakesNoRenderer) {
  Startup startup(false, kDesign);
  EXPECT_FALSE(startup.holdsSounds());
  EXPECT_EQ(startup.stage(), Stage::Launching);
  startup.beginLaunch();
  startup.endLaunch();
  EXPECT_EQ(startup.stage(), Stage::Running);
  startup.screenshotTaken();
  EXPECT_FALSE(startup.releaseSoundsNow());
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);
}

TEST(Startup, ALaunchHandlerCalledWithoutBeginningStillWaitsForTheDriverAndMovesOn) {
  servicestest::LogCapture log;
  Startup startup(true, kDesign);
  startup.endLaunch();
  EXPECT_EQ(startup.stage(), Stage::HoldingSounds);
}

TEST(Startup, TheRendererMadeAheadIsHandedOutOnceAndOnlyForItsOwnSize) {
  servicestest::LogCapture log;
  Startup other(true, kDesign);
  EXPECT_EQ(other.takeRenderer(engine::Size{480, 320}), std::nullopt);
  EXPECT_EQ(other.takeRenderer(kDesign), std::nullopt);  // let go with the refusal

  Startup startup(true, kDesign);
  startup.beginLaunch();
  auto taken = startup.takeRenderer(kDesign);
  ASSERT_TRUE(taken.has_value());  // its attempt counts, made or not
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);
  if (*taken) {
    EXPECT_NE((*taken)->window(), nullptr);
  }
}

}  // namespace
