// A renderer made ahead on its own thread draws on the thread that takes it, and touches the
// engine thread's texture cache only when taken.
#include <gtest/gtest.h>

#include "OffscreenPreparation.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "services/LogCapture.h"
#include "support/SkipUnless.h"

namespace {

TEST(OffscreenPreparation, TheRendererMadeAheadDrawsHereAndTellsTheCacheOnlyWhenTaken) {
  servicestest::LogCapture log;
  auto& cache = engine::TextureCache::instance();
  cache.setMaxTextureSide(100);
  std::unique_ptr<engine::SdlRenderer> renderer;
  {
    driver::OffscreenPreparation ahead(engine::Size{768, 1024});
    EXPECT_EQ(cache.maxTextureSide(), 100);  // the cache is the engine thread's, even meanwhile
    renderer = ahead.take();
  }
  LUMI_SKIP_UNLESS(renderer, "no offscreen renderer here");
  EXPECT_GT(cache.maxTextureSide(), 100);  // told when taken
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

}  // namespace
