// Sprites: the texture rectangle rule, what a frame draws, batches.
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Rect;
using engine::RefPtr;
using engine::Sprite;

class SpriteTest : public enginetest::EngineTest {};

// A sprite made from a texture already has a rectangle, here 40 x 30, so a later setTexture
// changes only which picture it samples. The size and the centred anchor stay as they were even
// though the new picture is 200 x 100.
TEST_F(SpriteTest, SwappingTheTextureKeepsTheRectangle) {
  RefPtr<Sprite> sprite(Sprite::createWithTexture(texture(40, 30, "small.png")));
  EXPECT_EQ(sprite->getContentSize(), (engine::Size{40, 30}));
  sprite->setTexture(texture(200, 100, "large.png"));
  EXPECT_EQ(sprite->getFile(), "large.png");
  EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 0, 40, 30}));
  EXPECT_EQ(sprite->getContentSize(), (engine::Size{40, 30}));
  EXPECT_EQ(sprite->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
}

// With no texture at creation there is no rectangle to keep, so the first setTexture sets it to
// the full 64 x 32. This is the other half of the rule in the test above.
TEST_F(SpriteTest, AnEmptySpriteTakesTheWholeOfItsFirstTexture) {
  RefPtr<Sprite> sprite(Sprite::create());
  EXPECT_EQ(sprite->getFile(), "");
  sprite->setTexture(texture(64, 32, "first.png"));
  EXPECT_EQ(sprite->getContentSize(), (engine::Size{64, 32}));
}

// A failed load still returns a usable sprite with a texture, and its width is that of the
// placeholder. The log line has to carry the file name so that the missing picture can be found.
TEST_F(SpriteTest, AMissingPictureShowsThePlaceholderAndSaysSo) {
  RefPtr<Sprite> sprite(Sprite::create("no-such-picture.png"));
  ASSERT_NE(sprite->getTexture(), nullptr);
  EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
  EXPECT_EQ(sprite->getContentSize().width, engine::TextureCache::kPlaceholderSize);
  EXPECT_TRUE(log.contains("no-such-picture.png"));
}

// Five sprites are built but three quads are expected, because the hidden one and the one far
// outside the window are skipped. Adding over before under shows that the order comes from z: the
// child at -1 is drawn before its parent, and the child at 1 after it.
TEST_F(SpriteTest, FrameDrawsInZOrderWithCascadedOpacityAndSkipsOffScreenPictures) {
  engine::RecordingRenderer& recorder = useRecordingRenderer();
  engine::Scene* scene = engine::Scene::create();
  Sprite* parent = Sprite::createWithTexture(texture(100, 100, "parent.png"));
  parent->setPosition(384, 512);
  parent->setOpacity(128);
  // Without this flag the parent's 128 would stay its own and over would be drawn at 128 rather
  // than 64.
  parent->setCascadeOpacityEnabled(true);
  Sprite* under = Sprite::createWithTexture(texture(10, 10, "under.png"));
  Sprite* over = Sprite::createWithTexture(texture(10, 10, "over.png"));
  over->setOpacity(128);
  over->setFlipX(true);
  over->setColor({10, 20, 30});
  Sprite* parked = Sprite::createWithTexture(texture(10, 10, "parked.png"));
  parked->setPosition(20000, 20000);
  Sprite* hidden = Sprite::createWithTexture(texture(10, 10, "hidden.png"));
  hidden->setVisible(false);
  parent->addChild(over, 1);
  parent->addChild(under, -1);
  parent->addChild(parked, 2);
  parent->addChild(hidden, 3);
  scene->addChild(parent);
  runScene(scene);
  director()->drawFrame();
  // Detaching the recorder ends the recording, but the quads it took stay readable for the checks
  // below.
  director()->setRenderer(nullptr);

  ASSERT_EQ(recorder.quadCount(), 3u);
  EXPECT_EQ(recorder.quads()[0].quad.texture->name(), "under.png");
  EXPECT_EQ(recorder.quads()[1].quad.texture->name(), "parent.png");
  EXPECT_EQ(recorder.quads()[2].quad.texture->name(), "over.png");
  EXPECT_EQ(recorder.quads()[1].quad.color.a, 128);
  // Both opacities are 128, and 128 x 128 / 255 is about 64.
  EXPECT_EQ(recorder.quads()[2].quad.color.a, 64) << "opacity cascades";
  EXPECT_TRUE(recorder.quads()[2].quad.flipX);
  EXPECT_EQ(recorder.quads()[2].quad.color.r, 10);
  // The parent's picture spans its box, bottom-left corner first.
  EXPECT_EQ(recorder.quads()[1].quad.corners[0], (engine::Vec2{334, 462}));
  // The sprite is centred on (384, 512), so its 100 x 100 box reaches 50 each way: 334 to 434
  // across and 462 to 562 up.
  EXPECT_EQ(recorder.quads()[1].quad.corners[3], (engine::Vec2{434, 562}));
}

// A colour layer has no picture, so its quad carries a null texture. Its position is its
// bottom-left corner rather than its centre, which puts the opposite corner at 10 + 100 and 10 +
// 50.
TEST_F(SpriteTest, ColourLayerDrawsOnePlainQuad) {
  engine::RecordingRenderer& recorder = useRecordingRenderer();
  engine::Scene* scene = engine::Scene::create();
  engine::LayerColor* layer = engine::LayerColor::create({0, 0, 0, 150}, 100, 50);
  layer->setPosition(10, 10);
  scene->addChild(layer);
  runScene(scene);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  ASSERT_EQ(recorder.quadCount(), 1u);
  EXPECT_EQ(recorder.quads()[0].quad.texture, nullptr);
  EXPECT_EQ(recorder.quads()[0].quad.color.a, 150);
  EXPECT_EQ(recorder.quads()[0].quad.corners[0], (engine::Vec2{10, 10}));
  EXPECT_EQ(recorder.quads()[0].quad.corners[3], (engine::Vec2{110, 60}));
}

TEST_F(SpriteTest, BatchChildrenShareItsTextureAndAreFoundByTag) {
  RefPtr<engine::SpriteBatchNode> batch(
      engine::SpriteBatchNode::createWithTexture(texture(20, 80, "pillar.png"), 200));
  for (int tag = 0; tag < 5; ++tag) {
    Sprite* pillar = Sprite::createWithTexture(batch->getTexture());
    pillar->setFlipY(true);
    batch->addChild(pillar, 0, 100 + tag);
  }
  EXPECT_EQ(batch->getChildrenCount(), 5u);
  EXPECT_TRUE(batch->accepts(batch->getChildByTag(103)));
  // This has to be checked before the stray sprite is added, since that is what writes to the log.
  EXPECT_TRUE(log.lines.empty());
  batch->addChild(Sprite::createWithTexture(texture(4, 4, "stray.png")));
  EXPECT_EQ(batch->getChildrenCount(), 6u) << "a stray picture still shows";
  EXPECT_TRUE(log.contains("does not show \"pillar.png\""));
}

}  // namespace

TEST_F(SpriteTest, ATransparentBoardKeepsItsPicturesOpaqueUnlessItCascades) {
  engine::RecordingRenderer& recorder = useRecordingRenderer();
  engine::Scene* scene = engine::Scene::create();
  engine::LayerColor* board = engine::LayerColor::create({100, 100, 100, 0}, 768, 1024);
  Sprite* picture = Sprite::createWithTexture(texture(10, 10, "board.png"));
  picture->setPosition(384, 512);
  board->addChild(picture);
  scene->addChild(board);
  runScene(scene);
  director()->drawFrame();
  ASSERT_FALSE(recorder.quads().empty());
  // The picture is the board's child, so it is drawn last, and its own 255 must come through a
  // board whose alpha is 0.
  EXPECT_EQ(recorder.quads().back().quad.color.a, 255);

  board->setCascadeOpacityEnabled(true);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  // The loop covers each recorded quad, so it relies on the recorder holding the latest frame
  // alone: the picture's quad from the first frame had alpha 255.
  for (const auto& q : recorder.quads()) EXPECT_EQ(q.quad.color.a, 0);
}
