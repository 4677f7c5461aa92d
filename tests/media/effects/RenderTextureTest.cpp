#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "engine/effects/RenderTexture.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "media/MediaFixture.h"

namespace mediatest {
namespace {

using engine::RenderTexture;

class RenderTextureTest : public MediaTest {};

TEST_F(RenderTextureTest, ClearFillsEveryPixel) {
  RenderTexture* rt = RenderTexture::create(64, 32);
  rt->clear(1, 0, 0, 0.5f);
  // Alpha 0.5 is 127.5 of 255 and is expected rounded up to 128.
  EXPECT_EQ(rt->pixelAt(0, 0), (engine::Color4B{255, 0, 0, 128}));
  EXPECT_EQ(rt->pixelAt(63, 31), (engine::Color4B{255, 0, 0, 128}));
  // Half-transparent pixels count in full: the result is 1.0 here and not 0.5.
  EXPECT_FLOAT_EQ(rt->coverage(), 1.0f);
  rt->clear(0, 0, 0, 0);
  EXPECT_FLOAT_EQ(rt->coverage(), 0.0f);
}

TEST_F(RenderTextureTest, VisitDrawsANodeWhereItStandsWithItsTransform) {
  RenderTexture* rt = RenderTexture::create(200, 200);
  rt->clear(0, 0, 0, 0);
  engine::Sprite* square = engine::Sprite::createWithTexture(solidTexture(20, 20, {0, 0, 255, 255}));
  square->setPosition(50, 150);
  square->setScale(2);
  rt->begin();
  rt->visit(square);
  rt->end();
  EXPECT_EQ(rt->pixelAt(50, 150), (engine::Color4B{0, 0, 255, 255}));
  // The square reaches 20 points each way from (50, 150), so (69, 169) lies just inside its top
  // right corner and x = 75 is outside.
  EXPECT_EQ(rt->pixelAt(69, 169).a, 255);  // scaled to 40 x 40 around its centre
  EXPECT_EQ(rt->pixelAt(75, 150).a, 0);
  EXPECT_EQ(rt->pixelAt(50, 50).a, 0);  // y counts from the bottom
  // 40 x 40 covered pixels out of 200 x 200 make 0.04.
  EXPECT_NEAR(rt->coverage(), 1600.0f / 40000.0f, 1e-4);
}

TEST_F(RenderTextureTest, AnAlphaOnlyEraserCutsHolesWithoutRecolouring) {
  // The make-up scene's eraser: blend zero / one-minus-source-alpha, colour writes off.
  RenderTexture* rt = RenderTexture::create(100, 100);
  rt->clear(engine::Color4B{200, 100, 50, 255});
  engine::Sprite* eraser = engine::Sprite::createWithTexture(solidTexture(10, 10, {255, 255, 255, 255}));
  eraser->setBlendFunc(engine::BlendFunc::ERASE);
  eraser->setPosition(30, 30);
  // This blend multiplies what is already there by one minus the eraser's alpha, here 0. With the
  // colour channels writable, the hole would turn black as well as transparent; the mask limits
  // the change to alpha.
  rt->setColorMask({false, false, false, true});
  rt->begin();
  rt->visit(eraser);
  rt->end();
  EXPECT_EQ(rt->pixelAt(30, 30), (engine::Color4B{200, 100, 50, 0}));  // a hole, colour kept
  EXPECT_EQ(rt->pixelAt(80, 80), (engine::Color4B{200, 100, 50, 255}));
  EXPECT_LT(rt->coverage(), 1.0f);
}

TEST_F(RenderTextureTest, ShowsItselfCentredThroughItsSpriteWithTheSpritesBlend) {
  RenderTexture* rt = RenderTexture::create(768, 1024);
  rt->setPosition(384, 512);
  // The blend is set on the inner sprite and must arrive unchanged in the recorded quad.
  rt->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  rt->clear(0, 1, 0, 1);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(rt, 4);
  runScene(scene);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  ASSERT_EQ(recorder.quadCount(), 1u);
  const engine::Quad& q = recorder.quads()[0].quad;
  EXPECT_EQ(q.texture, rt->getTexture());
  // Centred at (384, 512), a 768 x 1024 picture spans (0, 0) to (768, 1024), which corners 0 and 3
  // confirm.
  EXPECT_NEAR(q.corners[0].x, 0, 0.01);
  EXPECT_NEAR(q.corners[0].y, 0, 0.01);
  EXPECT_NEAR(q.corners[3].x, 768, 0.01);
  EXPECT_NEAR(q.corners[3].y, 1024, 0.01);
  EXPECT_EQ(q.blend, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

// A picture cleared to transparent is skipped in the frame's drawing only where drawing it would
// have left the frame as it was.
TEST_F(RenderTextureTest, ACleanTransparentPictureIsNotDrawnWhereItWouldChangeNothing) {
  const engine::BlendFunc replace{engine::BlendFactor::One, engine::BlendFactor::Zero};
  struct Case {
    const char* what;
    engine::Color4B cleared;
    engine::BlendFunc blend;
    bool drawInto;
    size_t quads;
  } cases[] = {
      {"transparent, alpha blend", {0, 0, 0, 0}, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, false, 0},
      {"transparent, additive", {0, 0, 0, 0}, engine::BlendFunc::ADDITIVE, false, 0},
      {"transparent, eraser", {0, 0, 0, 0}, engine::BlendFunc::ERASE, false, 0},
      {"transparent, replacing what is under it", {0, 0, 0, 0}, replace, false, 1},
      {"opaque", {0, 255, 0, 255}, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, false, 1},
      {"transparent colour", {255, 0, 0, 0}, engine::BlendFunc::ADDITIVE, false, 1},
      {"transparent, then drawn into", {0, 0, 0, 0}, engine::BlendFunc::ALPHA_NON_PREMULTIPLIED, true, 1},
  };
  // The quads of one frame of a scene holding just `rt`.
  const auto quadsDrawn = [this](RenderTexture* rt) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(rt);
    runScene(scene);
    engine::RecordingRenderer recorder(testsupport::kDesignArea);
    director()->setRenderer(&recorder);
    director()->drawFrame();
    director()->setRenderer(nullptr);
    return recorder.quadCount();
  };
  for (const Case& c : cases) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    rt->setPosition(32, 32);
    rt->getSprite()->setBlendFunc(c.blend);
    rt->clear(c.cleared);
    if (c.drawInto) {
      engine::Sprite* dot = engine::Sprite::createWithTexture(solidTexture(4, 4, {0, 0, 255, 255}));
      dot->setPosition(10, 10);
      rt->begin();
      rt->visit(dot);
      rt->end();
    }
    EXPECT_EQ(quadsDrawn(rt), c.quads) << c.what;
  }
  // As made, before any clear, the picture is transparent too.
  EXPECT_EQ(quadsDrawn(RenderTexture::create(64, 64)), 0u) << "a picture as made";
}

// What the GPU's copy needs after a change: a rubbing stroke re-uploads only the rows it touched.
TEST_F(RenderTextureTest, AChangedPictureAsksForOnlyTheRowsThatChanged) {
  RenderTexture* rt = RenderTexture::create(32, 100);
  rt->clear(0, 0, 0, 0);
  engine::Texture* texture = rt->getTexture();
  texture->markUploaded();  // as a backend does after uploading
  const uint64_t held = texture->generation();
  EXPECT_TRUE(texture->rowsToUpload(held).empty()) << "nothing changed";

  const auto stroke = [&](float x, float y) {
    engine::Sprite* dot = engine::Sprite::createWithTexture(solidTexture(4, 4, {255, 255, 255, 255}));
    dot->setPosition(x, y);
    rt->begin();
    rt->visit(dot);
    rt->end();
  };
  // Pixels are stored top row first; a 4-point dot at y = 80 (from the bottom) covers rows 18..21.
  stroke(10, 80);
  engine::Texture::Rows rows = texture->rowsToUpload(held);
  EXPECT_EQ(rows.first, 18);
  EXPECT_EQ(rows.end, 22);
  // A second stroke before any upload: both bands, as one span.
  stroke(20, 30);
  rows = texture->rowsToUpload(held);
  EXPECT_EQ(rows.first, 18);
  EXPECT_EQ(rows.end, 72);
  // Uploaded: a further stroke asks for its own rows only; a copy older than the last upload, or
  // one never made, needs every row.
  texture->markUploaded();
  const uint64_t afterUpload = texture->generation();
  stroke(10, 50);
  rows = texture->rowsToUpload(afterUpload);
  EXPECT_EQ(rows.first, 48);
  EXPECT_EQ(rows.end, 52);
  rows = texture->rowsToUpload(held);
  EXPECT_EQ(rows.first, 0);
  EXPECT_EQ(rows.end, 100);
  rows = texture->rowsToUpload(std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(rows.first, 0);
  EXPECT_EQ(rows.end, 100);
  // The texture's own pixels hold every stroke, not just the last band.
  const auto alphaAt = [&](int x, int rowFromTop) {
    return texture->pixels()[(rowFromTop * 32 + x) * 4 + 3];
  };
  EXPECT_EQ(alphaAt(10, 19), 255);
  EXPECT_EQ(alphaAt(20, 69), 255);
  EXPECT_EQ(alphaAt(10, 49), 255);
  EXPECT_EQ(alphaAt(20, 19), 0);
}

TEST_F(RenderTextureTest, EndPublishesANewGenerationForTheGpu) {
  RenderTexture* rt = RenderTexture::create(16, 16);
  const uint64_t before = rt->getTexture()->generation();
  rt->begin();
  rt->visit(engine::Sprite::createWithTexture(solidTexture(4, 4, {})));
  EXPECT_EQ(rt->getTexture()->generation(), before);  // nothing half-drawn is shown
  rt->end();
  EXPECT_GT(rt->getTexture()->generation(), before);
  // (8 x 16 + 0) x 4 + 3 is the alpha byte of row 8, column 0. The test never calls clear, so the
  // 0 shows that a new target starts out transparent.
  EXPECT_EQ(rt->getTexture()->pixels()[(8 * 16 + 0) * 4 + 3], 0);
}

// Each side is limited separately, to a range from 1 to 4096, and the change is logged instead of
// the creation failing.
TEST_F(RenderTextureTest, AbsurdSizesAreClamped) {
  RenderTexture* rt = RenderTexture::create(-5, 100000);
  EXPECT_EQ(rt->pixelWidth(), 1);
  EXPECT_EQ(rt->pixelHeight(), 4096);
  EXPECT_TRUE(log.contains("clamped"));
}

}  // namespace
}  // namespace mediatest
