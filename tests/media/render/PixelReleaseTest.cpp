// A picture read from a file lets go of its pixels once nothing needs them here, and whatever needs
// them later gets them read again: a renderer that never drew it (a screenshot's fresh one), a
// render texture drawn in software, a sprite's size for its hit test.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/effects/RenderTexture.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "media/MediaFixture.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

namespace mediatest {
namespace {

using engine::Color4B;
using engine::TextureCache;

class PixelReleaseTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    engine::FileUtils::instance().addSearchPathFront(folder_.str());
    TextureCache::instance().removeAll();
    // Two colours, top half and bottom half: a picture read back upside down or shifted shows.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        uint8_t* p = &pixels_[static_cast<size_t>((y * kSide + x) * 4)];
        const bool top = y < kSide / 2;
        p[0] = top ? 230 : 20;
        p[1] = top ? 40 : 200;
        p[2] = 60;
        p[3] = 255;
      }
    }
    ASSERT_TRUE(engine::Screenshot::writePng(folder_.file("two.png"), kSide, kSide, pixels_));
  }
  void TearDown() override {
    TextureCache::instance().removeAll();
    TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::Never);
    MediaTest::TearDown();
  }

  // The frame `renderer` draws of a scene showing two.png at (300, 400).
  std::vector<uint8_t> drawnBy(engine::Renderer& renderer) {
    director()->setRenderer(&renderer);
    director()->drawFrame();
    director()->setRenderer(nullptr);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer.readFrame(rgba, w, h));
    return rgba;
  }
  void showPicture() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({0, 0, 0, 255}), -1);
    engine::Sprite* sprite = engine::Sprite::create("two.png");
    sprite->setPosition(300, 400);
    scene->addChild(sprite);
    runScene(scene);
  }

  static constexpr int kSide = 32;
  std::vector<uint8_t> pixels_ = std::vector<uint8_t>(kSide * kSide * 4);
  testsupport::TempFolder folder_{"lumi-release"};
};

// Nothing draws every frame: a picture is kept as its size alone, its pixels come back from the
// file exactly, and a sprite of it keeps the bounding box every hit test uses.
TEST_F(PixelReleaseTest, APictureKeptAsItsSizeReadsItsPixelsBackExactly) {
  TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AtOnce);
  engine::Texture* texture = TextureCache::instance().addImage("two.png");
  ASSERT_FALSE(texture->isPlaceholder());
  EXPECT_TRUE(texture->pixelsReleased());
  EXPECT_EQ(texture->heldPixelBytes(), 0u);
  EXPECT_EQ(TextureCache::instance().heldBytes(), pixels_.size()) << "counted against the budget still";
  engine::Sprite* sprite = engine::Sprite::create("two.png");
  EXPECT_EQ(sprite->getContentSize().width, kSide);
  EXPECT_TRUE(
      sprite->getBoundingBox().containsPoint({sprite->getPositionX() + 1, sprite->getPositionY() + 1}));
  EXPECT_EQ(texture->pixels(), pixels_);
  EXPECT_FALSE(texture->pixelsReleased());
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

// A window lets go once the GPU holds the picture; a renderer that never drew it (the screenshot's
// own, or the window's after a reset) still shows it, and so does a software render texture.
TEST_F(PixelReleaseTest, AfterTheUploadAnotherRendererAndASoftwareCanvasStillDrawThePicture) {
  engine::SdlRenderer* first = offscreen();
  LUMI_SKIP_UNLESS(first, "no accelerated offscreen renderer here");
  TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AfterUpload);
  showPicture();
  engine::Texture* texture = TextureCache::instance().find("two.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->pixelsReleased()) << "kept until a GPU holds it";
  const std::vector<uint8_t> once = drawnBy(*first);
  EXPECT_TRUE(texture->pixelsReleased());
  EXPECT_EQ(pixelAt(once, 768, 1024, 300, 400 + 8), (Color4B{230, 40, 60, 255}));
  EXPECT_EQ(pixelAt(once, 768, 1024, 300, 400 - 8), (Color4B{20, 200, 60, 255}));
  EXPECT_EQ(drawnBy(*first), once) << "the GPU's copy serves";
  EXPECT_TRUE(texture->pixelsReleased());

  engine::SdlRenderer::Options options;
  options.design = testsupport::kDesign;
  options.allowSoftware = false;
  std::unique_ptr<engine::SdlRenderer> fresh = engine::SdlRenderer::create(options);
  LUMI_SKIP_UNLESS(fresh, "no second renderer here");
  EXPECT_EQ(drawnBy(*fresh), once) << "read again for a renderer that never had it";
  fresh.reset();

  engine::PixelCanvas canvas(768, 1024);
  EXPECT_EQ(drawnBy(canvas), once) << "and for software drawing";
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

// A large picture is drawn in bands from what its rows hold, read at its second draw: it keeps its
// pixels until then, and lets go once they are read.
TEST_F(PixelReleaseTest, ALargePictureLetsGoOnceItsRowsAreRead) {
  engine::SdlRenderer* gpu = offscreen();
  LUMI_SKIP_UNLESS(gpu, "no accelerated offscreen renderer here");
  constexpr int kLarge = 300;
  std::vector<uint8_t> large(static_cast<size_t>(kLarge * kLarge * 4), 0);
  for (size_t i = 0; i < large.size() / 2; i += 4) large[i] = large[i + 3] = 255;  // opaque red top half
  ASSERT_TRUE(engine::Screenshot::writePng(folder_.file("large.png"), kLarge, kLarge, large));
  TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AfterUpload);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create({0, 0, 0, 255}), -1);
  engine::Sprite* sprite = engine::Sprite::create("large.png");
  sprite->setPosition(384, 512);
  scene->addChild(sprite);
  runScene(scene);
  engine::Texture* texture = TextureCache::instance().find("large.png");
  ASSERT_NE(texture, nullptr);
  const std::vector<uint8_t> first = drawnBy(*gpu);
  EXPECT_FALSE(texture->pixelsReleased()) << "its rows are still to be read";
  EXPECT_EQ(drawnBy(*gpu), first);
  EXPECT_TRUE(texture->pixelsReleased());
  EXPECT_EQ(drawnBy(*gpu), first);
  EXPECT_EQ(pixelAt(first, 768, 1024, 384, 512 + 100), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(first, 768, 1024, 384, 512 - 100), (Color4B{0, 0, 0, 255}));
}

// The file gone (or changed) between the read and the read back: the picture draws transparent,
// with a line saying so, once; nothing crashes and the next draws say nothing more.
TEST_F(PixelReleaseTest, AFileGoneBeforeItIsReadAgainDrawsTransparentWithOneLine) {
  TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AtOnce);
  showPicture();
  engine::Texture* texture = TextureCache::instance().find("two.png");
  ASSERT_NE(texture, nullptr);
  ASSERT_TRUE(texture->pixelsReleased());
  std::filesystem::remove(folder_.file("two.png"));
  engine::PixelCanvas canvas(768, 1024);
  const std::vector<uint8_t> frame = drawnBy(canvas);
  EXPECT_EQ(pixelAt(frame, 768, 1024, 300, 400), (Color4B{0, 0, 0, 255})) << "the background shows through";
  EXPECT_EQ(texture->width(), kSide);
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  EXPECT_THAT(log.lines[0], ::testing::HasSubstr("two.png changed or went since it was read"));
  drawnBy(canvas);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(texture->releasePixels()) << "what is left is kept";
}

// What a software render texture draws is asked for inside KeepingPixels: kept through the
// release at once and through the upload, and one let go before is read back once and kept.
TEST_F(PixelReleaseTest, PicturesAskedForWhileKeepingPixelsKeepThem) {
  engine::SdlRenderer* gpu = offscreen();
  TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AtOnce);
  engine::Texture* before = TextureCache::instance().addImage("two.png");
  ASSERT_TRUE(before->pixelsReleased());
  ASSERT_TRUE(engine::Screenshot::writePng(folder_.file("kept.png"), kSide, kSide, pixels_));
  engine::Texture* kept = nullptr;
  {
    TextureCache::KeepingPixels keeping;
    kept = TextureCache::instance().addImage("kept.png");
    EXPECT_EQ(TextureCache::instance().addImage("two.png"), before);
  }
  EXPECT_FALSE(kept->pixelsReleased());
  EXPECT_FALSE(kept->releasePixels());
  EXPECT_TRUE(before->pixelsReleased()) << "read back when next needed, not now";
  EXPECT_EQ(before->pixels(), pixels_);
  EXPECT_FALSE(before->releasePixels()) << "and kept from then on";
  ASSERT_TRUE(engine::Screenshot::writePng(folder_.file("later.png"), kSide, kSide, pixels_));
  EXPECT_TRUE(TextureCache::instance().addImage("later.png")->pixelsReleased()) << "the keeping has ended";
  if (gpu) {
    TextureCache::instance().setPixelRelease(TextureCache::PixelRelease::AfterUpload);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Sprite::createWithTexture(kept));
    runScene(scene);
    drawnBy(*gpu);
    EXPECT_FALSE(kept->pixelsReleased()) << "the upload keeps them too";
  }
}

}  // namespace
}  // namespace mediatest
