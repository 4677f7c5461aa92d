// The stages of a run's start: a screenshot run makes its renderer first and holds the sounds
// until its first picture; any other run goes from launching to running.
#include <gtest/gtest.h>

#include "ProbeApp.h"
#include "Session.h"
#include "Startup.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "services/LogCapture.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

namespace {

using driver::Startup;
using Stage = Startup::Stage;

constexpr engine::Size kDesign{768, 1024};

TEST(Startup, AScreenshotRunHoldsTheSoundsUntilTheFrameAfterItsFirstPicture) {
  servicestest::LogCapture log;
  Startup startup(true, kDesign);
  EXPECT_TRUE(startup.holdsSounds());
  EXPECT_EQ(startup.stage(), Stage::Launching);
  startup.launched();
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

TEST(Startup, AWindowRunHoldsTheSoundsUntilTheFrameAfterItsFirstFrameShownAndMakesNoRenderer) {
  Startup startup(false, kDesign, true);
  EXPECT_TRUE(startup.holdsSounds());
  startup.launched();
  EXPECT_EQ(startup.stage(), Stage::HoldingSounds);
  EXPECT_FALSE(startup.releaseSoundsNow());
  startup.frameShown();
  EXPECT_TRUE(startup.releaseSoundsNow());
  EXPECT_EQ(startup.stage(), Stage::Running);
  startup.frameShown();
  EXPECT_FALSE(startup.releaseSoundsNow());
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);
}

TEST(Startup, ARunWithoutScreenshotsHoldsNothingAndMakesNoRenderer) {
  Startup startup(false, kDesign);
  EXPECT_FALSE(startup.holdsSounds());
  EXPECT_EQ(startup.stage(), Stage::Launching);
  startup.screenshotTaken();  // before the launch: no hold to end
  startup.launched();
  EXPECT_EQ(startup.stage(), Stage::Running);
  EXPECT_FALSE(startup.releaseSoundsNow());
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);
}

// Made on this thread before anything else, it draws here, and its picture limit reaches the
// texture cache only when it is taken.
TEST(Startup, TheRendererMadeAheadDrawsHereAndTellsTheCacheOnlyWhenTaken) {
  servicestest::LogCapture log;
  auto& cache = engine::TextureCache::instance();
  cache.setMaxTextureSide(100);
  Startup startup(true, kDesign);
  EXPECT_EQ(cache.maxTextureSide(), 100);

  auto taken = startup.takeRenderer(kDesign);
  ASSERT_TRUE(taken.has_value());  // its attempt counts, made or not
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);
  std::unique_ptr<engine::SdlRenderer> renderer = std::move(*taken);
  LUMI_SKIP_UNLESS(renderer, "no offscreen renderer here");
  EXPECT_GT(cache.maxTextureSide(), 100);
  renderer->beginFrame({20, 40, 60, 255});
  renderer->endFrame();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readFrame(rgba, w, h));
  ASSERT_EQ(w, 768);
  ASSERT_EQ(h, 1024);
  const size_t middle = (static_cast<size_t>(512) * 768 + 384) * 4;
  EXPECT_EQ(rgba[middle], 20);
  EXPECT_EQ(rgba[middle + 1], 40);
  EXPECT_EQ(rgba[middle + 2], 60);
  cache.setMaxTextureSide(engine::TextureCache::kMaxSide);
}

// What making it logs is held until it is taken (the trace then reads as if it were made there),
// and dropped with a renderer that is never taken.
TEST(Startup, WhatMakingTheRendererLoggedIsSaidWhenItIsTakenOnly) {
  servicestest::LogCapture log;
  const engine::Size none{0, 0};  // a renderer with no design size logs and is not made
  {
    Startup startup(true, none);
    EXPECT_TRUE(log.lines.empty());
    auto taken = startup.takeRenderer(none);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(*taken, nullptr);
    EXPECT_EQ(log.countContaining("renderer: no design size given"), 1u) << log.all();
  }
  log.lines.clear();
  {
    Startup startup(true, none);
    startup.dropRenderer();
    EXPECT_EQ(startup.takeRenderer(none), std::nullopt);
  }
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

// A screenshot run decodes the launch's pictures while its renderer is made; the launch takes what
// it asks for, and the rest is forgotten when it ends. Other runs read nothing ahead.
TEST(Startup, AScreenshotRunReadsTheLaunchPicturesAheadAndForgetsWhatTheLaunchLeft) {
  servicestest::LogCapture log;
  testsupport::TempFolder folder;
  for (const char* name : {"asked.png", "left.png"}) {
    std::vector<uint8_t> rgba(16 * 16 * 4, 0x7f);
    rgba[0] = name[0];
    ASSERT_TRUE(engine::Screenshot::writePng(folder.file(name), 16, 16, rgba));
  }
  engine::FileUtils& files = engine::FileUtils::instance();
  const std::vector<std::string> searched = files.searchPaths();
  files.setSearchPaths({folder.str()});
  auto& cache = engine::TextureCache::instance();
  cache.removeAll();
  const std::vector<std::string> pictures = {"asked.png", "left.png", "missing.png"};
  {
    Startup plain(false, kDesign, false, pictures);
    EXPECT_EQ(cache.preloadedBytes(), 0u);
  }
  {
    const engine::Size none{0, 0};  // no renderer is made; the pictures are read all the same
    Startup startup(true, none, false, pictures);
    cache.finishPreloads();
    EXPECT_EQ(cache.preloadedBytes(), 2u * 16 * 16 * 4);
    engine::Texture* asked = cache.addImage("asked.png");
    ASSERT_EQ(asked->width(), 16);
    EXPECT_EQ(asked->pixels()[0], 'a');
    EXPECT_EQ(cache.preloadedBytes(), 16u * 16 * 4);
    startup.launched();
    EXPECT_EQ(cache.preloadedBytes(), 0u);
    EXPECT_EQ(cache.addImage("left.png")->pixels()[0], 'l');  // decoded when asked, as ever
  }
  cache.removeAll();
  files.setSearchPaths(searched);
}

TEST(Startup, ARendererOfAnotherSizeIsNotHandedOutAndNeitherAreItsLines) {
  servicestest::LogCapture log;
  Startup startup(true, kDesign);
  EXPECT_EQ(startup.takeRenderer(engine::Size{480, 320}), std::nullopt);
  EXPECT_EQ(startup.takeRenderer(kDesign), std::nullopt);  // let go with the refusal
}

}  // namespace

namespace {

// What a run keeps of a picture's pixels: a run that draws nothing keeps none; one with a
// screenshot keeps them until its renderer holds them (read twice, every picture it shows would
// cost its start a second decode); a window keeps them until its upload; the process's later
// users get the cache as it was.
TEST(Startup, ARunKeepsPicturePixelsAsLongAsItsDrawingNeedsThem) {
  using engine::TextureCache;
  servicestest::LogCapture log;
  testsupport::TempFolder dir;
  struct Case {
    bool screenshotRun;
    TextureCache::PixelRelease expected;
  };
  for (const Case& c : {Case{false, TextureCache::PixelRelease::AtOnce},
                        Case{true, TextureCache::PixelRelease::AfterUpload}}) {
    driver::SessionSetup setup;
    setup.services.headless = true;
    setup.services.hostActivityClass = probe::kHostClass;
    setup.services.dataDir = dir.file("data");
    setup.builtInAssetFolders = {LUMI_TEST_FIXTURES};
    setup.seed = 1;
    setup.prepareOffscreen = c.screenshotRun;
    {
      probe::ProbeApp app;
      driver::Session session(app, setup);
      EXPECT_EQ(TextureCache::instance().pixelRelease(), c.expected) << c.screenshotRun;
      engine::RecordingRenderer window{{0, 0, 768, 1024}};
      session.setRenderer(&window);
      EXPECT_EQ(TextureCache::instance().pixelRelease(), TextureCache::PixelRelease::AfterUpload);
      session.setRenderer(nullptr);
      EXPECT_EQ(TextureCache::instance().pixelRelease(), c.expected);
    }
    EXPECT_EQ(TextureCache::instance().pixelRelease(), TextureCache::PixelRelease::Never);
  }
}

}  // namespace
