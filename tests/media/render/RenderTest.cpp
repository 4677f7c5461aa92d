// The SDL backend, the texture cache and screenshots, checked on real pixels read back from an
// offscreen frame.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "engine/services/Services.h"
#include "media/MediaFixture.h"
#include "support/PngPixels.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

namespace mediatest {
namespace {

using engine::Color4B;

class RenderTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    renderer_ = offscreen();
    LUMI_SKIP_UNLESS(renderer_, "no accelerated offscreen renderer here");
  }
  // Draws the running scene and reads it back.
  std::vector<uint8_t> drawn() {
    director()->setRenderer(renderer_);
    director()->drawFrame();
    director()->setRenderer(nullptr);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer_->readFrame(rgba, w, h));
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1024);
    return rgba;
  }
  Color4B at(const std::vector<uint8_t>& rgba, int x, int y) { return pixelAt(rgba, 768, 1024, x, y); }
  engine::Scene* sceneOn(Color4B background) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(background), -100);
    return scene;
  }
  engine::Sprite* add(engine::Scene* scene, engine::Texture* texture, float x, float y, int z = 0) {
    engine::Sprite* s = engine::Sprite::createWithTexture(texture);
    s->setPosition(x, y);
    scene->addChild(s, z);
    return s;
  }
  engine::SdlRenderer* renderer_ = nullptr;
};

// Compares red, green and blue only. Alpha is ignored, so the 255 in the expected colours is not
// checked.
MATCHER_P2(Near, expected, tolerance, "") {
  return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
         std::abs(arg.b - expected.b) <= tolerance;
}

TEST_F(RenderTest, RunsOnAnAcceleratedDriver) {
  EXPECT_TRUE(renderer_->isAccelerated()) << renderer_->name();
  EXPECT_TRUE(renderer_->hasCustomBlending());
  EXPECT_THAT(renderer_->name(), ::testing::AnyOf("opengles2", "opengl"));
}

TEST_F(RenderTest, AScreenshotOfASmallSceneHasTheExpectedPixels) {
  engine::Scene* scene = sceneOn({10, 20, 30, 255});
  add(scene, solidTexture(100, 100, {255, 0, 0, 255}), 100, 100);
  engine::Sprite* translucent = add(scene, solidTexture(100, 100, {0, 0, 255, 255}), 600, 900);
  translucent->setOpacity(128);
  engine::Sprite* turned = add(scene, solidTexture(200, 20, {0, 255, 0, 255}), 384, 512);
  turned->setRotation(90);  // clockwise: now tall and narrow
  runScene(scene);
  const testsupport::TempFolder scratch("lumi-shot");
  const std::string path = scratch.file("shot.png");
  ASSERT_TRUE(engine::Screenshot::saveFrame(*director(), *renderer_, path));
  const testsupport::PngPixels shot = testsupport::readPng(path);
  ASSERT_TRUE(shot.error.empty()) << shot.error;
  ASSERT_EQ(shot.width, 768);
  ASSERT_EQ(shot.height, 1024);
  const std::vector<uint8_t>& px = shot.rgba;
  std::filesystem::remove(path);
  EXPECT_THAT(at(px, 5, 5), Near(Color4B{10, 20, 30, 255}, 1));
  EXPECT_THAT(at(px, 100, 100), Near(Color4B{255, 0, 0, 255}, 1));
  EXPECT_THAT(at(px, 140, 60), Near(Color4B{255, 0, 0, 255}, 1));
  EXPECT_THAT(at(px, 160, 100), Near(Color4B{10, 20, 30, 255}, 1));
  EXPECT_THAT(at(px, 600, 900), Near(Color4B{5, 10, 143, 255}, 3));  // half blue over the background
  EXPECT_THAT(at(px, 384, 600), Near(Color4B{0, 255, 0, 255}, 1));   // the turned bar stands upright
  EXPECT_THAT(at(px, 450, 512), Near(Color4B{10, 20, 30, 255}, 1));
}

TEST_F(RenderTest, TheMakeUpBlendFunctionsBlendAsNamed) {
  engine::Scene* scene = sceneOn({200, 100, 50, 255});
  // The eraser is white on purpose: its colour must not count, only its alpha. Any share of the
  // source added in would make the result brighter than the expected half.
  engine::Sprite* eraser = add(scene, solidTexture(50, 50, {255, 255, 255, 128}), 100, 100);
  eraser->setBlendFunc(engine::BlendFunc::ERASE);  // zero / one-minus-source-alpha
  engine::Sprite* plain = add(scene, solidTexture(50, 50, {0, 0, 0, 128}), 300, 100);
  plain->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  engine::Sprite* additive = add(scene, solidTexture(50, 50, {0, 100, 100, 255}), 500, 100);
  additive->setBlendFunc(engine::BlendFunc::ADDITIVE);
  runScene(scene);
  const std::vector<uint8_t> px = drawn();
  EXPECT_THAT(at(px, 100, 100), Near(Color4B{100, 50, 25, 255}, 2));  // dst * (1 - 0.5)
  EXPECT_THAT(at(px, 300, 100), Near(Color4B{100, 50, 25, 255}, 2));  // black at half over it
  // Full alpha adds the whole source: 200 + 0, 100 + 100 and 50 + 100.
  EXPECT_THAT(at(px, 500, 100), Near(Color4B{200, 200, 150, 255}, 2));
}

TEST_F(RenderTest, FlipTintAndTextureRectangleShowTheRightTexels) {
  // Left half red, right half green.
  std::vector<uint8_t> halves(64 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Rows follow one another with four bytes a pixel, so x = 40, y = 1 starts at byte (64 + 40)
      // * 4 = 416.
      uint8_t* p = &halves[static_cast<size_t>((y * 64 + x) * 4)];
      p[0] = x < 32 ? 255 : 0;
      p[1] = x < 32 ? 0 : 255;
      p[2] = 0;
      p[3] = 255;
    }
  }
  engine::Texture* texture = engine::Texture::createWithPixels(64, 32, halves, "halves.png");
  engine::Scene* scene = sceneOn({0, 0, 0, 255});
  add(scene, texture, 100, 500)->setFlipX(true);
  add(scene, texture, 300, 500)->setColor({255, 255, 0});  // yellow tint keeps red and green
  // Picks the green half only, giving a 32 wide sprite that covers 484 to 516. If the whole
  // texture were drawn, x = 490 would fall in its red half, which is why that point is checked as
  // well as the centre.
  engine::Sprite* part = engine::Sprite::createWithTexture(texture, engine::Rect{32, 0, 32, 32});
  part->setPosition(500, 500);
  scene->addChild(part);
  engine::Sprite* blue = add(scene, texture, 700, 500);
  blue->setColor({0, 0, 255});  // a blue tint blacks out red and green
  runScene(scene);
  const std::vector<uint8_t> px = drawn();
  // The sprite spans 68 to 132, so 80 lies in its left half, red in the texture but green once
  // flipped.
  EXPECT_THAT(at(px, 80, 500), Near(Color4B{0, 255, 0, 255}, 1));
  EXPECT_THAT(at(px, 120, 500), Near(Color4B{255, 0, 0, 255}, 1));
  // Left half of the tinted sprite. Tinting multiplies each channel, so red stays 255 under
  // yellow.
  EXPECT_THAT(at(px, 280, 500), Near(Color4B{255, 0, 0, 255}, 1));
  EXPECT_THAT(at(px, 500, 500), Near(Color4B{0, 255, 0, 255}, 1));
  EXPECT_THAT(at(px, 490, 500), Near(Color4B{0, 255, 0, 255}, 1));
  EXPECT_THAT(at(px, 700, 500), Near(Color4B{0, 0, 0, 255}, 1));
}

TEST_F(RenderTest, NewPixelsInATextureAreUploadedAgain) {
  engine::Texture* texture = solidTexture(40, 40, {255, 0, 0, 255});
  engine::Scene* scene = sceneOn({0, 0, 0, 255});
  add(scene, texture, 200, 200);
  runScene(scene);
  // This first draw matters: it gets the red pixels uploaded, so the second check shows that
  // updatePixels replaces an upload that already exists.
  EXPECT_THAT(at(drawn(), 200, 200), Near(Color4B{255, 0, 0, 255}, 1));
  std::vector<uint8_t> green(40 * 40 * 4);
  // The vector starts as zeros, so setting the second and fourth byte of each pixel gives opaque
  // green.
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  texture->updatePixels(40, 40, green);
  EXPECT_THAT(at(drawn(), 200, 200), Near(Color4B{0, 255, 0, 255}, 1));
}

// Large pictures drawn in bands (their clear rows left out, their solid rows written without
// blending) give exactly the pixels of drawing them whole: pictures with clear, solid and
// translucent rows, as large as they are, enlarged, shrunk, between pixels, flipped, faded,
// tinted and in part, over a background with detail in every pixel.
TEST_F(RenderTest, PicturesDrawnInBandsGiveExactlyThePixelsOfDrawingThemWhole) {
  std::vector<uint8_t> noise(768 * 1024 * 4);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  for (size_t i = 3; i < noise.size(); i += 4) noise[i] = 255;
  // Rows 0-99 clear, 100-219 solid, 220-299 translucent in part, 300-339 clear, 340-399 solid.
  std::vector<uint8_t> banded(320 * 400 * 4, 0);
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 320; ++x) {
      uint8_t* p = &banded[static_cast<size_t>((y * 320 + x) * 4)];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = static_cast<uint8_t>(x ^ y);
      if ((y >= 100 && y < 220) || y >= 340) p[3] = 255;
      if (y >= 220 && y < 300 && x > 60 && x < 200) p[3] = static_cast<uint8_t>(x + y);
    }
  }
  engine::Texture* picture = engine::Texture::createWithPixels(320, 400, banded, "banded.png");
  engine::Scene* scene = sceneOn({0, 0, 0, 255});
  add(scene, engine::Texture::createWithPixels(768, 1024, noise, "noise.png"), 384, 512, -1);
  add(scene, picture, 170, 210);
  add(scene, picture, 470.4f, 230.7f)->setScale(1.37f);
  add(scene, picture, 640, 800)->setScale(0.81f, 0.66f);
  engine::Sprite* flipped = add(scene, picture, 200.5f, 760);
  flipped->setFlipY(true);
  flipped->setFlipX(true);
  add(scene, picture, 520, 700)->setOpacity(150);
  add(scene, picture, 360, 500)->setColor({200, 255, 90});
  engine::Sprite* part = engine::Sprite::createWithTexture(picture, engine::Rect{30, 80, 280, 300});
  part->setPosition(700.25f, 120);
  scene->addChild(part);
  runScene(scene);
  // A picture's rows are read at its second draw: the first frame is drawn whole.
  drawn();
  const std::vector<uint8_t> inBands = drawn();
  renderer_->setDrawInBands(false);
  const std::vector<uint8_t> whole = drawn();
  renderer_->setDrawInBands(true);
  ASSERT_EQ(whole.size(), inBands.size());
  size_t differing = 0;
  for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != inBands[i];
  EXPECT_EQ(differing, 0u);
  // The picture really is on screen: its solid rows over the background, its clear ones not.
  EXPECT_THAT(at(inBands, 170, 210), Near(Color4B{160, 200, 104, 255}, 1));
  EXPECT_EQ(at(inBands, 170, 400), at(whole, 170, 400));
}

// Frames that start with the same quads as the last one copy them from a backdrop drawn once:
// exactly the pixels of drawing every quad, frame after frame, while nothing changes and after a
// picture in the middle moves, changes its pixels or fades.
TEST_F(RenderTest, FramesDrawnOverABackdropGiveExactlyThePixelsOfDrawingEveryQuad) {
  std::vector<uint8_t> noise(768 * 1024 * 4);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2246822519u) >> 11);
  for (size_t i = 3; i < noise.size(); i += 4) noise[i] = static_cast<uint8_t>(noise[i] | 0x80);
  engine::Texture* translucent = engine::Texture::createWithPixels(768, 1024, noise, "noise.png");
  engine::Texture* red = solidTexture(300, 200, {255, 0, 0, 160}, "red.png");
  engine::Scene* scene = sceneOn({30, 60, 90, 255});
  add(scene, translucent, 384, 512);
  add(scene, translucent, 390.5f, 500)->setOpacity(120);
  engine::Sprite* middle = add(scene, red, 300, 600);
  add(scene, solidTexture(400, 300, {0, 0, 255, 90}, "blue.png"), 420, 420);
  runScene(scene);
  const auto filled = [](uint8_t r, uint8_t g) {
    std::vector<uint8_t> px(300 * 200 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = r;
      px[i + 1] = g;
      px[i + 3] = 160;
    }
    return px;
  };
  // Two frames of each state, the backdrop kept from one state to the next when it is on.
  const auto play = [&](bool savings, size_t& heldAtTheEnd) {
    renderer_->setDrawBackdrops(savings);
    renderer_->setDrawInBands(savings);
    middle->setPosition(300, 600);
    middle->setOpacity(255);
    red->updatePixels(300, 200, filled(255, 0));
    std::vector<std::vector<uint8_t>> frames;
    const std::function<void()> changes[] = {[] {}, [&] { middle->setPosition(310.25f, 590); },
                                             [&] { red->updatePixels(300, 200, filled(0, 200)); },
                                             [&] { middle->setOpacity(40); }};
    for (const auto& change : changes) {
      change();
      for (int frame = 0; frame < 3; ++frame) frames.push_back(drawn());
    }
    heldAtTheEnd = renderer_->backdropQuads();
    return frames;
  };
  size_t held = 0, none = 0;
  const auto whole = play(false, none);
  const auto over = play(true, held);
  EXPECT_GT(held, 2u);
  ASSERT_EQ(whole.size(), over.size());
  for (size_t f = 0; f < whole.size(); ++f) {
    size_t differing = 0;
    for (size_t i = 0; i < whole[f].size(); ++i) differing += whole[f][i] != over[f][i];
    EXPECT_EQ(differing, 0u) << "frame " << f;
  }
}

// A window of another shape still gives design-sized frames, and a texture drawn by one renderer is
// uploaded again for another (each GPU context has its own textures).
TEST_F(RenderTest, AWindowOfAnyShapeStillGivesDesignSizedFramesAndUploadsPerRenderer) {
  engine::SdlRenderer::Options options;
  options.mode = engine::SdlRenderer::Mode::Window;
  options.design = testsupport::kDesign;
  options.windowPixels = {1200, 700};
  options.allowSoftware = false;
  std::unique_ptr<engine::SdlRenderer> window = engine::SdlRenderer::create(options);
  LUMI_SKIP_UNLESS(window, "no second renderer here");
  engine::Texture* texture = solidTexture(40, 40, {255, 0, 0, 255});
  engine::Scene* scene = sceneOn({0, 0, 0, 255});
  add(scene, texture, 700, 1000);
  runScene(scene);
  EXPECT_THAT(at(drawn(), 700, 1000), Near(Color4B{255, 0, 0, 255}, 1));  // uploaded to the shared one
  director()->setRenderer(window.get());
  director()->drawFrame();
  director()->setRenderer(nullptr);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(window->readFrame(rgba, w, h));
  EXPECT_EQ(w, 768);
  EXPECT_EQ(h, 1024);
  EXPECT_THAT(pixelAt(rgba, w, h, 700, 1000), Near(Color4B{255, 0, 0, 255}, 1));
  window.reset();  // its uploads die with it; the shared renderer still draws the texture
  EXPECT_THAT(at(drawn(), 700, 1000), Near(Color4B{255, 0, 0, 255}, 1));
}

TEST_F(RenderTest, TheSoftwareFallbackSaysSoAndStillDraws) {
  // SDL takes this variable as its choice of render driver. It is set only around create(), so
  // renderers made later are not forced onto the software driver.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  engine::SdlRenderer::Options options;
  options.design = testsupport::kDesign;
  std::unique_ptr<engine::SdlRenderer> software = engine::SdlRenderer::create(options);
  unsetenv("SDL_RENDER_DRIVER");
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(software->name(), "software");
  EXPECT_TRUE(log.contains("software renderer"));
  engine::Scene* scene = sceneOn({0, 0, 0, 255});
  // This sprite is here for its blend mode: drawing it must bring out the log line checked at the
  // end. Erasing on a black background changes nothing visible, so only the red sprite is checked
  // by pixel.
  add(scene, solidTexture(40, 40, {0, 255, 0, 255}), 100, 100)->setBlendFunc(engine::BlendFunc::ERASE);
  add(scene, solidTexture(40, 40, {255, 0, 0, 255}), 300, 100);
  runScene(scene);
  director()->setRenderer(software.get());
  director()->drawFrame();
  director()->setRenderer(nullptr);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(software->readFrame(rgba, w, h));
  EXPECT_THAT(pixelAt(rgba, w, h, 300, 100), Near(Color4B{255, 0, 0, 255}, 1));
  EXPECT_TRUE(log.contains("no custom blend modes")) << log.all();
}

// The cache is one instance shared by the whole process. Emptying it after each test keeps a
// texture or placeholder loaded under some name from answering for that name in the next test.
class TextureCacheTest : public MediaTest {
 protected:
  void TearDown() override {
    engine::TextureCache::instance().removeAll();
    MediaTest::TearDown();
  }
};

TEST_F(TextureCacheTest, AMissingOrBrokenPictureGivesAPlaceholderAndOneLogLine) {
  struct Case {
    const char* file;
    const char* logged;
  };
  // The two cases fail at different stages: the first name is not found, while the second is found
  // but cannot be decoded. Both must end in the same kind of placeholder.
  const Case cases[] = {{"no-such-picture.png", "picture missing"}, {"broken.png", "picture unreadable"}};
  for (const Case& c : cases) {
    log.lines.clear();
    engine::Texture* t = engine::TextureCache::instance().addImage(c.file);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isPlaceholder()) << c.file;
    EXPECT_EQ(t->width(), engine::TextureCache::kPlaceholderSize);
    EXPECT_EQ(t->height(), engine::TextureCache::kPlaceholderSize);
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_THAT(log.lines[0], ::testing::AllOf(::testing::HasSubstr(c.logged), ::testing::HasSubstr(c.file)));
    // Asked again: the same placeholder, no second line.
    EXPECT_EQ(engine::TextureCache::instance().addImage(c.file), t);
    EXPECT_EQ(log.lines.size(), 1u);
    // A sprite of it shows something of the placeholder's size.
    engine::Sprite* sprite = engine::Sprite::create(c.file);
    EXPECT_EQ(sprite->getContentSize().width, engine::TextureCache::kPlaceholderSize);
  }
}

// Pictures handed in with --assets come from any paint program: every colour type a PNG may have
// reads as the same straight-alpha RGBA, and a file cut short is a placeholder, not a crash.
TEST_F(TextureCacheTest, EveryKindOfPngReadsAsStraightRgbaAndATruncatedOneAsAPlaceholder) {
  const testsupport::TempFolder scratch("lumi-kinds");
  const std::string dir = scratch.str();
  engine::FileUtils::instance().addSearchPathFront(dir);
  // Two pixels: an opaque orange and a half-transparent blue (grey files get their grey level).
  const uint8_t rgba[8] = {250, 120, 10, 255, 20, 40, 200, 128};
  struct Kind {
    const char* file;
    png_uint_32 format;
    std::vector<uint8_t> expected;
  };
  const Kind kinds[] = {
      {"rgba.png", PNG_FORMAT_RGBA, {250, 120, 10, 255, 20, 40, 200, 128}},
      {"rgb.png", PNG_FORMAT_RGB, {250, 120, 10, 255, 20, 40, 200, 255}},
      {"palette.png", PNG_FORMAT_RGBA_COLORMAP, {250, 120, 10, 255, 20, 40, 200, 128}},
      {"grey.png", PNG_FORMAT_GRAY, {90, 90, 90, 255, 60, 60, 60, 255}},
      {"grey-alpha.png", PNG_FORMAT_GA, {90, 90, 90, 255, 60, 60, 60, 128}},
  };
  for (const Kind& k : kinds) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = k.format;
    std::vector<uint8_t> source;
    std::vector<uint8_t> colormap;
    if (k.format == PNG_FORMAT_RGBA_COLORMAP) {
      colormap.assign(rgba, rgba + 8);
      source = {0, 1};
      image.colormap_entries = 2;
    } else if (k.format == PNG_FORMAT_GRAY) {
      source = {90, 60};
    } else if (k.format == PNG_FORMAT_GA) {
      source = {90, 255, 60, 128};
    } else if (k.format == PNG_FORMAT_RGB) {
      source = {250, 120, 10, 20, 40, 200};
    } else {
      source.assign(rgba, rgba + 8);
    }
    ASSERT_TRUE(png_image_write_to_file(&image, (dir + "/" + k.file).c_str(), 0, source.data(), 0,
                                        colormap.empty() ? nullptr : colormap.data()))
        << k.file << ": " << image.message;
    engine::Texture* t = engine::TextureCache::instance().addImage(k.file);
    ASSERT_FALSE(t->isPlaceholder()) << k.file << " " << log.all();
    ASSERT_EQ(t->width(), 2) << k.file;
    ASSERT_EQ(t->height(), 1) << k.file;
    EXPECT_EQ(t->pixels(), k.expected) << k.file;
  }

  // Its header intact (so its size reads) but the picture data cut off half way.
  {
    std::vector<uint8_t> px(64 * 64 * 4);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7919 % 251);
    ASSERT_TRUE(engine::Screenshot::writePng(dir + "/whole.png", 64, 64, px));
    const auto size = std::filesystem::file_size(dir + "/whole.png");
    std::filesystem::copy_file(dir + "/whole.png", dir + "/cut.png");
    std::filesystem::resize_file(dir + "/cut.png", size / 2);
  }
  log.lines.clear();
  engine::Texture* cut = engine::TextureCache::instance().addImage("cut.png");
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(cut->isPlaceholder());
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  EXPECT_THAT(log.lines[0], ::testing::HasSubstr("picture unreadable, showing a placeholder: cut.png ("));
}

TEST_F(TextureCacheTest, APictureIsLoadedOnceAndShared) {
  const testsupport::TempFolder scratch("lumi-cache");
  const std::string dir = scratch.str();
  engine::FileUtils::instance().addSearchPathFront(dir);
  const std::string path = dir + "/tiny.png";
  {
    std::vector<uint8_t> px(8 * 4 * 4, 200);
    ASSERT_TRUE(engine::Screenshot::writePng(path, 8, 4, px));
  }
  engine::Texture* first = engine::TextureCache::instance().addImage("tiny.png");
  std::filesystem::remove_all(dir);
  EXPECT_FALSE(first->isPlaceholder());
  EXPECT_EQ(first->width(), 8);
  EXPECT_EQ(first->height(), 4);
  EXPECT_EQ(first->pixels()[0], 200);
  EXPECT_EQ(engine::TextureCache::instance().addImage("tiny.png"), first);  // not read again
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

// An hour of play passes through every scene: a scene change lets go of what only the scenes
// left behind used, and keeps what a scene stacked under the running one still shows.
TEST_F(TextureCacheTest, ASceneChangeLetsGoOfPicturesOnlyTheScenesLeftBehindUsed) {
  const testsupport::TempFolder scratch("lumi-purge");
  const std::string dir = scratch.str();
  engine::FileUtils::instance().addSearchPathFront(dir);
  std::vector<uint8_t> px(4 * 4 * 4, 90);
  for (const char* name : {"under.png", "dropped.png", "top.png"})
    ASSERT_TRUE(engine::Screenshot::writePng(dir + "/" + name, 4, 4, px));
  engine::Services::attachToDirector(*director());
  engine::TextureCache& cache = engine::TextureCache::instance();
  auto sceneOf = [](std::initializer_list<const char*> files) {
    engine::Scene* scene = engine::Scene::create();
    for (const char* file : files) scene->addChild(engine::Sprite::create(file));
    return scene;
  };

  runScene(sceneOf({"under.png", "gone.png"}));
  director()->pushScene(sceneOf({"dropped.png"}));
  stepFrames();
  EXPECT_NE(cache.find("dropped.png"), nullptr);
  director()->replaceScene(sceneOf({"top.png", "gone.png"}));
  stepFrames();
  EXPECT_EQ(cache.find("dropped.png"), nullptr);
  EXPECT_NE(cache.find("under.png"), nullptr) << "the stacked scene still shows it";
  EXPECT_NE(cache.find("top.png"), nullptr);
  director()->popScene();
  stepFrames();
  EXPECT_EQ(cache.find("top.png"), nullptr);
  EXPECT_NE(cache.find("under.png"), nullptr);
  // A missing picture keeps its placeholder: it is still reported once, not at every visit.
  EXPECT_NE(cache.find("gone.png"), nullptr);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& line) { return line.find("gone.png") != std::string::npos; }),
            1)
      << log.all();
  std::filesystem::remove_all(dir);
}

// A picture's header is read before it is decoded: a small file may claim a huge picture.
TEST_F(TextureCacheTest, PicturesLargerThanTheRendererCanHoldAreRefusedFromTheirHeader) {
  const testsupport::TempFolder scratch("lumi-huge");
  const std::string dir = scratch.str();
  engine::FileUtils::instance().addSearchPathFront(dir);
  {
    // 62 bytes: the signature, an IHDR of 20000 x 20000 RGBA, and the start of a data chunk.
    const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0,
                                    13,   'I',  'H', 'D', 'R',  0,    0,    0x4e, 0x20, 0,    0,
                                    0x4e, 0x20, 8,   6,   0,    0,    0,    0x12, 0x34, 0x56, 0x78,
                                    0,    0,    0,   17,  'I',  'D',  'A',  'T'};
    std::ofstream out(dir + "/huge.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out << std::string(62 - sizeof header, '\0');
  }
  {
    std::vector<uint8_t> px(8 * 4 * 4, 200);
    ASSERT_TRUE(engine::Screenshot::writePng(dir + "/wide.png", 8, 4, px));
  }
  engine::TextureCache& cache = engine::TextureCache::instance();
  engine::Texture* huge = cache.addImage("huge.png");
  EXPECT_TRUE(huge->isPlaceholder());
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  EXPECT_THAT(log.lines[0],
              ::testing::AllOf(::testing::HasSubstr("picture too large"), ::testing::HasSubstr("huge.png"),
                               ::testing::HasSubstr("20000 x 20000")));

  // The renderer's own limit counts when it is smaller; the ceiling holds when it is larger.
  cache.setMaxTextureSide(6);
  EXPECT_TRUE(cache.addImage("wide.png")->isPlaceholder());
  EXPECT_TRUE(log.contains("wide.png (8 x 4, at most 6 on a side)")) << log.all();
  cache.setMaxTextureSide(1 << 20);
  EXPECT_EQ(cache.maxTextureSide(), engine::TextureCache::kMaxSide);
  cache.removeAll();
  EXPECT_FALSE(cache.addImage("wide.png")->isPlaceholder());
  std::filesystem::remove_all(dir);
}

// A name that climbs out of the asset folders gets the same placeholder as a missing picture, so
// callers need no special case, but the log says it was refused.
TEST_F(TextureCacheTest, NamesOutsideTheAssetFoldersAreRefused) {
  engine::Texture* t = engine::TextureCache::instance().addImage("../../etc/passwd");
  EXPECT_TRUE(t->isPlaceholder());
  EXPECT_TRUE(log.contains("refused"));
}

TEST_F(TextureCacheTest, OffScreenSpritesAreSkipped) {
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* parked = engine::Sprite::createWithTexture(solidTexture(50, 50, {}));
  parked->setPosition(100000, 100000);
  scene->addChild(parked);
  engine::Sprite* shown = engine::Sprite::createWithTexture(solidTexture(50, 50, {}));
  // At (10, 10) this 50 x 50 sprite covers -15 to 35 and so hangs over the edge. It must still be
  // drawn: only sprites wholly outside the view may be skipped.
  shown->setPosition(10, 10);
  scene->addChild(shown);
  runScene(scene);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  ASSERT_EQ(recorder.quadCount(), 1u);
  // Each sprite has a texture of its own, so the pointer tells which of the two was drawn.
  EXPECT_EQ(recorder.quads()[0].quad.texture, shown->getTexture());
}

}  // namespace
}  // namespace mediatest
