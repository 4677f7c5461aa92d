/*
 * Checks the sprite class that puts a picture on a parent in one call: where it lands, what
 * happens when the parent or the file is missing, how the picture is swapped, and whether the
 * setters reach the sprite. The fixture writes two pictures of different sizes, so a size or
 * rectangle shows which picture it came from. The alpha cases run as a table of values over the
 * same fixture.
 */
#include <gtest/gtest.h>

#include "engine/action/MoveBy.h"
#include "game/GameFixture.h"
#include "toolkit/KOBImage.h"

namespace {

using gametest::GameFixture;

class KOBImageTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writePng("small.png", 40, 30);
    writePng("large.png", 100, 80);
  }
};

TEST_F(KOBImageTest, ImageAddCentresThePictureOnItsPositionAtZeroOrderWithoutTag) {
  KOBImage* image = KOBImage::imageAdd(root, "small.png", 384, 512);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getParent(), root);
  EXPECT_EQ(image->getLocalZOrder(), 0);
  EXPECT_EQ(image->getTag(), engine::Node::kInvalidTag);
  EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
  // Centred on the middle of the screen: the box spans 40 x 30 around (384, 512).
  EXPECT_EQ(image->getBoundingBox(), engine::Rect(364, 497, 40, 30));
  EXPECT_EQ(image->getFile(), "small.png");
  // The class reports the engine's name for a sprite, not its own.
  EXPECT_EQ(image->className(), "Sprite");
}

TEST_F(KOBImageTest, ShortFormsPlaceAtTheOriginOrAttachNothing) {
  KOBImage* atOrigin = KOBImage::imageAdd(root, "small.png");
  EXPECT_EQ(atOrigin->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(atOrigin->getParent(), root);

  // This form attaches nothing; putting the sprite on a node is left to the caller.
  KOBImage* loose = KOBImage::imageAdd("small.png");
  EXPECT_EQ(loose->getParent(), nullptr);
  EXPECT_EQ(loose->getContentSize(), engine::Size(40, 30));
}

TEST_F(KOBImageTest, NullParentLogsAndStillReturnsAnUnattachedSprite) {
  // A null parent costs only the attachment: the caller still gets a sprite it can use, and the
  // log tells why nothing shows.
  KOBImage* image = KOBImage::imageAdd(nullptr, "small.png", 10, 20);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getParent(), nullptr);
  EXPECT_TRUE(log.contains("no parent"));
}

TEST_F(KOBImageTest, AMissingPictureShowsAPlaceholderAndSaysWhich) {
  KOBImage* image = KOBImage::imageAdd(root, "no_such_picture.png", 10, 10);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getParent(), root);
  EXPECT_TRUE(image->getTexture()->isPlaceholder());
  // The placeholder has a width of its own, so a missing file does not end in a sprite of no size.
  EXPECT_GT(image->getContentSize().width, 0);
  EXPECT_TRUE(log.contains("no_such_picture.png"));
}

TEST_F(KOBImageTest, ImageChangeToALargerPictureKeepsTheOldRectangle) {
  KOBImage* image = KOBImage::imageAdd(root, "small.png", 100, 100);
  image->imageChange("large.png");
  EXPECT_EQ(image->getFile(), "large.png");
  // The texture changes but the rectangle cut from it does not: 40 x 30 of the 100 x 80 picture
  // are shown. The box therefore still starts at 100 - 20 = 80 and 100 - 15 = 85.
  EXPECT_EQ(image->getTextureRect(), engine::Rect(0, 0, 40, 30));
  EXPECT_EQ(image->getContentSize(), engine::Size(40, 30));
  EXPECT_EQ(image->getBoundingBox(), engine::Rect(80, 85, 40, 30));
}

TEST_F(KOBImageTest, HidingAndShowingRestoresVisibilityWithoutStoppingActions) {
  KOBImage* image = KOBImage::imageAdd(root, "small.png", 100, 100);
  image->applyAction(engine::MoveBy::create(1.0f, {60, 0}));
  // Hidden before the move has begun to run, the image must still cover all 60 points, from 100 to
  // 160, out of sight.
  image->applyHidden(true);
  EXPECT_FALSE(image->isVisible());
  advance(1.0);
  stepFrames(1);  // an action's first frame only starts its clock
  EXPECT_FLOAT_EQ(image->getPositionX(), 160);
  image->applyHidden(false);
  EXPECT_TRUE(image->isVisible());
}

// An alpha as a caller gives it, and the byte the sprite must end up with.
struct AlphaCase {
  float given;
  uint8_t opacity;
};

// Deriving from KOBImageTest reuses its SetUp, so small.png exists for each value.
class KOBImageAlphaTest : public KOBImageTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(KOBImageAlphaTest, AlphaDropsTheFractionAndStaysInRange) {
  KOBImage* image = KOBImage::imageAdd(root, "small.png", 0, 0);
  image->applyAlpha(GetParam().given);
  EXPECT_EQ(image->getOpacity(), GetParam().opacity);
  // Reading back gives the stored byte, so the fraction is lost for good: 127.9 goes in and 127
  // comes out.
  EXPECT_FLOAT_EQ(image->fetchAlpha(), static_cast<float>(GetParam().opacity));
}

INSTANTIATE_TEST_SUITE_P(Values, KOBImageAlphaTest,
                         ::testing::Values(AlphaCase{127.9f, 127}, AlphaCase{0.0f, 0}, AlphaCase{0.99f, 0},
                                           AlphaCase{255.0f, 255}, AlphaCase{254.99f, 254},
                                           // Out of range: clamped, never wrapped into a random opacity.
                                           AlphaCase{300.0f, 255}, AlphaCase{-5.0f, 0}));

TEST_F(KOBImageTest, SettersReachTheSprite) {
  KOBImage* image = KOBImage::imageAdd(root, "small.png", 0, 0);
  image->applyPosition(10, 20);
  image->applyPositionX(30);
  // Setting x alone keeps the y of 20 from the call before.
  EXPECT_EQ(image->fetchPosition(), engine::Vec2(30, 20));
  EXPECT_FLOAT_EQ(image->fetchPositionX(), 30);
  EXPECT_FLOAT_EQ(image->fetchPositionY(), 20);
  image->applyScale(2);
  // Replaces only the y part of the uniform scale; x stays at 2.
  image->applyScaleY(3);
  EXPECT_FLOAT_EQ(image->getScaleX(), 2);
  EXPECT_FLOAT_EQ(image->getScaleY(), 3);
  image->applyScaleX(0.5f);
  EXPECT_FLOAT_EQ(image->getScaleX(), 0.5f);
  image->applyRotation(45);
  EXPECT_FLOAT_EQ(image->getRotation(), 45);
  image->applyTag(7);
  EXPECT_EQ(root->getChildByTag(7), image);
  image->applyAnchorPoint(0, 1);
  EXPECT_EQ(image->getAnchorPoint(), engine::Vec2(0, 1));
  image->applyFlipX(true);
  EXPECT_TRUE(image->isFlipX());
}

}  // namespace
