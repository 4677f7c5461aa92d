// Transforms, bounding boxes and conversions between node, parent and world (design) space.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EngineFixture.h"
#include "engine/input/Touch.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Node.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// One node setup and the box it must produce in its parent's space. `expected` reads x, y, width,
// height, and `rotation` is in degrees, positive clockwise.
struct BoxCase {
  const char* name;
  Size size;
  Vec2 anchor;
  Vec2 position;
  float scaleX, scaleY;
  float rotation;
  bool ignoreAnchor;
  Rect expected;
};

// Adds a parameter to the engine fixture, so all setups run through the same body.
class BoundingBox : public enginetest::EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  engine::RefPtr<Node> node(Node::create());
  node->setContentSize(c.size);
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scaleX, c.scaleY);
  node->setRotation(c.rotation);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  // The node has no parent, so the box depends on nothing but the values set above. The
  // comparisons allow 1e-3 because rotation goes through floating-point trigonometry.
  const Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.name;
  EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.name;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.name;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.name;
}

// Half the diagonal of a 100 x 100 square, about 70.71. Turned by 45 degrees, the square reaches
// that far from its centre on every side, so its box is about 141.42 wide.
const float kHalfDiagonal = 50.0f * std::sqrt(2.0f);

// The centred picture starts at 384 - 50 = 334 and 512 - 25 = 487. In "scaled and turned", 100 x
// 50 is first scaled to 200 x 50 and then turned to 50 x 200, which around (200, 300) starts at
// (175, 200). The mirrored box keeps a positive size. The shrunken layer keeps its centre at (384,
// 512), so half of 768 x 1024 starts at (192, 256).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(
        BoxCase{"anchor at the corner", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, false, {10, 20, 100, 50}},
        BoxCase{"centred picture", {100, 50}, {0.5f, 0.5f}, {384, 512}, 1, 1, 0, false, {334, 487, 100, 50}},
        BoxCase{"uniform scale about the anchor",
                {100, 50},
                {0.5f, 0.5f},
                {0, 0},
                2,
                2,
                0,
                false,
                {-100, -50, 200, 100}},
        BoxCase{
            "scale per axis", {100, 50}, {0.5f, 0.5f}, {0, 0}, 2, 0.5f, 0, false, {-100, -12.5f, 200, 25}},
        BoxCase{"quarter turn about the centre",
                {100, 50},
                {0.5f, 0.5f},
                {0, 0},
                1,
                1,
                90,
                false,
                {-25, -50, 50, 100}},
        // Clockwise: the right edge swings down below the anchor.
        BoxCase{
            "quarter turn about the corner", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, false, {0, -100, 50, 100}},
        BoxCase{"eighth turn of a square",
                {100, 100},
                {0.5f, 0.5f},
                {0, 0},
                1,
                1,
                45,
                false,
                {-kHalfDiagonal, -kHalfDiagonal, 2 * kHalfDiagonal, 2 * kHalfDiagonal}},
        BoxCase{"mirrored by a negative scale",
                {100, 50},
                {0.5f, 0.5f},
                {0, 0},
                -1,
                1,
                0,
                false,
                {-50, -25, 100, 50}},
        BoxCase{
            "scaled and turned", {100, 50}, {0.5f, 0.5f}, {200, 300}, 2, 1, 90, false, {175, 200, 50, 200}},
        // Layers: the position names the bottom-left corner, scaling happens about the centre.
        BoxCase{"layer placed by its corner",
                {768, 1024},
                {0.5f, 0.5f},
                {10, 20},
                1,
                1,
                0,
                true,
                {10, 20, 768, 1024}},
        BoxCase{"layer scaled about its centre",
                {768, 1024},
                {0.5f, 0.5f},
                {0, 0},
                0.5f,
                0.5f,
                0,
                true,
                {192, 256, 384, 512}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
      // Spaces are not accepted in test names: "scale per axis" is registered as "scale_per_axis".
      // The failure messages still use the original name.
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

class Conversions : public enginetest::EngineTest {};

// Scale, rotation and position are combined on the parent, and the child adds an offset of its
// own. Each result is then taken back through the inverse.
TEST_F(Conversions, NestedTransformsComposeAndInvert) {
  engine::RefPtr<Node> parent(Node::create());
  parent->setPosition(100, 100);
  parent->setScale(2);
  parent->setRotation(90);
  Node* child = Node::create();
  child->setPosition(10, 0);
  parent->addChild(child);

  // (10, 0) doubled, turned a quarter clockwise, moved to (100, 100).
  const Vec2 world = parent->convertToWorldSpace({10, 0});
  // (10, 0) doubled is (20, 0). A clockwise quarter turn makes it (0, -20), and moving by (100,
  // 100) gives (100, 80).
  EXPECT_NEAR(world.x, 100, 1e-4);
  EXPECT_NEAR(world.y, 80, 1e-4);
  // The child sits at (10, 0) in its parent, so its own origin must land on the same world point
  // as the conversion above.
  const Vec2 childOrigin = child->convertToWorldSpace({0, 0});
  EXPECT_NEAR(childOrigin.x, 100, 1e-4);
  EXPECT_NEAR(childOrigin.y, 80, 1e-4);

  const Vec2 back = parent->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 10, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);

  // A touch at (100, 80) in design space hits the child's origin exactly, so converting it through
  // both nodes must give (0, 0).
  engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, {100, 80}));
  const Vec2 inChild = child->convertTouchToNodeSpace(touch.get());
  EXPECT_NEAR(inChild.x, 0, 1e-4);
  EXPECT_NEAR(inChild.y, 0, 1e-4);
}

// The box is read after each setter, which fills the cache again before the next change. Setting
// everything first and reading once would not show which setter failed to invalidate it.
TEST_F(Conversions, TransformFollowsEveryChange) {
  // The transform is cached: each setter must invalidate it.
  engine::RefPtr<Node> node(Node::create());
  node->setContentSize({10, 10});
  EXPECT_EQ(node->getBoundingBox(), (Rect{0, 0, 10, 10}));
  node->setPosition(5, 5);
  EXPECT_EQ(node->getBoundingBox(), (Rect{5, 5, 10, 10}));
  node->setScaleX(2);
  EXPECT_EQ(node->getBoundingBox(), (Rect{5, 5, 20, 10}));
  node->setScaleY(3);
  EXPECT_EQ(node->getBoundingBox(), (Rect{5, 5, 20, 30}));
  node->setAnchorPoint({0.5f, 0.5f});
  // Scaled, the node is 20 x 30. With the anchor moved to the middle it starts at 5 - 10 = -5 and
  // 5 - 15 = -10.
  EXPECT_EQ(node->getBoundingBox(), (Rect{-5, -10, 20, 30}));
  node->setContentSize({20, 20});
  // The content is now 20 x 20, scaled to 40 x 60 around (5, 5), so it starts at (-15, -25).
  EXPECT_EQ(node->getBoundingBox(), (Rect{-15, -25, 40, 60}));
  node->setRotation(180);
  const Rect turned = node->getBoundingBox();
  // Half a turn about the centre maps the box onto itself, so the numbers stay the same apart from
  // rounding.
  EXPECT_NEAR(turned.minX(), -15, 1e-4);
  EXPECT_NEAR(turned.minY(), -25, 1e-4);
}

TEST_F(Conversions, ColourLayerTurnsAboutItsCentreWhilePlacedByItsCorner) {
  engine::RefPtr<engine::LayerColor> layer(engine::LayerColor::create({255, 0, 0, 128}, 200, 100));
  layer->setPosition(50, 60);
  EXPECT_EQ(layer->getBoundingBox(), (Rect{50, 60, 200, 100}));
  layer->setRotation(180);
  // Half a turn about the centre (150, 110): the bottom-left corner lands on the top-right one.
  const Vec2 corner = layer->convertToWorldSpace({0, 0});
  EXPECT_NEAR(corner.x, 250, 1e-3);
  EXPECT_NEAR(corner.y, 160, 1e-3);
  // Undoes the turn, so that the next box shows the effect of scaling alone.
  layer->setRotation(0);
  layer->setScale(2);
  const Rect grown = layer->getBoundingBox();
  // The doubled layer is 400 x 200 around the unchanged centre (150, 110), so it starts at 150 -
  // 200 = -50 and 110 - 100 = 10.
  EXPECT_NEAR(grown.minX(), -50, 1e-3);
  EXPECT_NEAR(grown.minY(), 10, 1e-3);
  EXPECT_NEAR(grown.size.width, 400, 1e-3);
  // The fourth colour component, 128, becomes the layer's opacity, and the other three become its
  // colour.
  EXPECT_EQ(layer->getOpacity(), 128);
  EXPECT_EQ(layer->getColor(), (engine::Color3B{255, 0, 0}));
}

}  // namespace
