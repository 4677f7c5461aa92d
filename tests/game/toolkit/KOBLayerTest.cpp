/*
 * Checks one layer class in its two forms: a plain one that fills the 768 x 1024 window, and a
 * coloured one built with its colour, opacity and size. The coloured form is placed by its corner
 * yet scaled about its centre, which matters to callers that combine the two.
 */
#include <gtest/gtest.h>

#include "engine/action/MoveTo.h"
#include "game/GameFixture.h"
#include "toolkit/KOBLayer.h"

namespace {

using gametest::GameFixture;
using KOBLayerTest = GameFixture;

TEST_F(KOBLayerTest, PlainLayerIsWindowSizedAtTheOriginAndDrawsAsALayer) {
  KOBLayer* layer = KOBLayer::layerAdd(root);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getParent(), root);
  EXPECT_EQ(layer->getLocalZOrder(), 0);
  EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(layer->getContentSize(), engine::Size(768, 1024));
  EXPECT_FALSE(layer->isColourLayer());
  EXPECT_EQ(layer->className(), "Layer");
  // A plain layer must not fade what it holds.
  EXPECT_EQ(layer->getOpacity(), 255);
}

TEST_F(KOBLayerTest, ColourLayerTakesItsColourOpacityAndSize) {
  // After the parent come red, green, blue, opacity, width and height.
  KOBLayer* layer = KOBLayer::layerAdd(root, 100, 110, 120, 150, 200, 100);
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->isColourLayer());
  EXPECT_EQ(layer->className(), "LayerColor");
  EXPECT_EQ(layer->getColor(), engine::Color3B(100, 110, 120));
  EXPECT_EQ(layer->getOpacity(), 150);
  EXPECT_EQ(layer->getContentSize(), engine::Size(200, 100));
  EXPECT_EQ(layer->getLocalZOrder(), 0);
}

TEST_F(KOBLayerTest, PositionNamesTheCornerWhileScaleWorksAboutTheCentre) {
  KOBLayer* layer = KOBLayer::layerAdd(root, 0, 0, 0, 255, 200, 100);
  layer->applyPosition(100, 100);
  EXPECT_EQ(layer->getBoundingBox(), engine::Rect(100, 100, 200, 100));
  layer->applyScaleX(0.5f);
  layer->applyScaleY(0);
  // Halved about the centre (200, 150), flattened onto its middle line.
  EXPECT_EQ(layer->getBoundingBox(), engine::Rect(150, 150, 100, 0));
  // Scaling moves the box but not the stored position, so code that reads the position back gets
  // the corner of the unscaled layer.
  EXPECT_FLOAT_EQ(layer->fetchPositionX(), 100);
  EXPECT_FLOAT_EQ(layer->fetchPositionY(), 100);
}

TEST_F(KOBLayerTest, ActionsRunOnTheLayer) {
  KOBLayer* layer = KOBLayer::layerAdd(root);
  layer->applyAction(engine::MoveTo::create(0.5f, {40, 60}));
  advance(0.5);
  stepFrames(1);  // an action's first frame only starts its clock
  EXPECT_EQ(layer->getPosition(), engine::Vec2(40, 60));
}

TEST_F(KOBLayerTest, ColourChannelsOutsideTheByteAreClamped) {
  KOBLayer* layer = KOBLayer::layerAdd(root, 300, -4, 255, 256, 10, 10);
  // 300 is held at 255 and -4 at 0, where a plain cast to a byte would give 44 and 252; the
  // opacity of 256 would wrap to 0.
  EXPECT_EQ(layer->getColor(), engine::Color3B(255, 0, 255));
  EXPECT_EQ(layer->getOpacity(), 255);
}

}  // namespace
