// The actions that animate something other than the transform: frame pictures, a following layer,
// progress bars, and curved paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/node/Sprite.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;
using actions_test::EngineFrames;

class NodeAnimations : public EngineFrames {};

TEST_F(NodeAnimations, AFrameAnimationShowsEachPictureInTurnAndKeepsTheLast) {
  Sprite* s = Sprite::create("frog_normal.png");
  scene_->addChild(s);
  const Rect rect = s->getTextureRect();
  s->runAction(FrameAnimation::create(0.1f, {"ripple_1.png", "ripple_2.png", "ripple_3.png"}));
  std::vector<std::string> shown;
  for (int i = 0; i < 40; ++i) {
    stepFrames(1);
    if (shown.empty() || shown.back() != s->getFile()) shown.push_back(s->getFile());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ripple_1.png", "ripple_2.png", "ripple_3.png"}));
  EXPECT_EQ(s->getFile(), "ripple_3.png");
  EXPECT_EQ(s->getTextureRect(), rect) << "swapping pictures keeps the sprite's rectangle";
  EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeAnimations, EachPictureShowsForItsDelay) {
  Sprite* s = Sprite::create("keeper.png");
  scene_->addChild(s);
  s->runAction(FrameAnimation::create(0.5f, {"sad.png", "normal.png"}));
  stepFrames(1);
  EXPECT_EQ(s->getFile(), "sad.png");
  stepFrames(29);
  EXPECT_EQ(s->getFile(), "sad.png");
  stepFrames(1);
  EXPECT_EQ(s->getFile(), "normal.png");
}

TEST_F(NodeAnimations, AFrameAnimationOnANodeThatIsNoSpriteDoesNothing) {
  Node* n = addNode();
  n->runAction(FrameAnimation::create(0.1f, {"a.png"}));
  stepFrames(10);
  EXPECT_TRUE(log.contains("not a sprite"));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeAnimations, FollowKeepsTheFollowedNodeCentredWithoutBounds) {
  Node* layer = addNode();
  Node* camera = Node::create();
  layer->addChild(camera);
  camera->setPosition(384, 512);
  layer->runAction(Follow::create(camera));
  camera->runAction(MoveBy::create(1.0f, Vec2{5000, 0}));
  stepFrames(1);
  EXPECT_EQ(layer->getPosition(), (Vec2{0, 0}));
  // The layer follows where the camera was when the follow stepped: it was run first, so it is
  // stepped before the camera's move and trails it by a frame.
  stepFrames(61);
  EXPECT_EQ(layer->getPosition(), (Vec2{384 - 5384, 0}));
  EXPECT_EQ(camera->convertToWorldSpace(Vec2{}), (Vec2{384, 512}));
  camera->removeFromParent();
  stepFrames(1);
  EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "follow ends when its node is gone";
}

// A node that shows a percentage, as the progress timer does.
class Bar : public Node, public PercentageTarget {
 public:
  static Bar* create() { return createWithInit(new Bar()); }
  float getPercentage() const override { return percent; }
  void setPercentage(float p) override { percent = p; }
  float percent = 20;
};

TEST_F(NodeAnimations, ProgressActionsDriveTheBarsPercentage) {
  Bar* bar = Bar::create();
  scene_->addChild(bar);
  bar->runAction(ProgressTo::create(1.0f, 80));
  stepFrames(31);
  EXPECT_NEAR(bar->percent, 50, 1e-3f);
  stepFrames(30);
  EXPECT_EQ(bar->percent, 80);
  bar->runAction(ProgressFromTo::create(0.5f, 100, 0));
  stepFrames(1);
  EXPECT_EQ(bar->percent, 100);
  stepFrames(30);
  EXPECT_EQ(bar->percent, 0);
}

TEST_F(NodeAnimations, AProgressActionOnAPlainNodeOnlyLogs) {
  Node* n = addNode();
  n->runAction(ProgressTo::create(0.1f, 50));
  stepFrames(10);
  EXPECT_TRUE(log.contains("not a progress timer"));
}

TEST_F(NodeAnimations, ACardinalSplinePassesThroughItsPointsAndEndsOnTheLast) {
  // The result board's flight in: from off screen through four points to the centre.
  Node* board = addNode();
  board->setPosition(907, 684);
  const std::vector<Vec2> points{{600, 900}, {500, 675}, {450, 600}, {400, 550}, {384, 512}};
  board->runAction(CardinalSplineTo::create(0.8f, points, 0));
  stepFrames(1);
  EXPECT_EQ(board->getPosition(), points[0]) << "the curve starts at its first point";
  for (size_t k = 1; k < points.size(); ++k) {
    stepFrames(12);  // a fifth... a quarter of the curve per point: 0.2 s at 0.8 s
    EXPECT_NEAR(board->getPositionX(), points[k].x, 1e-2f) << "point " << k;
    EXPECT_NEAR(board->getPositionY(), points[k].y, 1e-2f) << "point " << k;
  }
  EXPECT_EQ(board->getPosition(), points.back());
  EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
}

TEST_F(NodeAnimations, TensionBendsTheCurveBetweenItsPoints) {
  const std::vector<Vec2> corner{{0, 0}, {100, 0}, {100, 100}};
  // Tension 1 is straight lines; lower tension bulges outwards past the corner's segment.
  const Vec2 straight = CardinalSplineTo::pointOnSpline(corner, 1.0f, 0.25f);
  EXPECT_NEAR(straight.x, 50, 1e-4f);
  EXPECT_NEAR(straight.y, 0, 1e-4f);
  const Vec2 curved = CardinalSplineTo::pointOnSpline(corner, 0.0f, 0.25f);
  EXPECT_LT(curved.y, -1.0f);
  const Vec2 rom = CardinalSplineTo::pointOnSpline(corner, 0.5f, 0.25f);
  EXPECT_GT(rom.y, curved.y);
  EXPECT_LT(rom.y, straight.y);
}

TEST_F(NodeAnimations, CatmullRomByMovesRelativeToTheStart) {
  Node* n = addNode();
  n->setPosition(10, 10);
  n->runAction(CatmullRomBy::create(0.5f, {Vec2{0, 0}, Vec2{20, 20}, Vec2{40, 0}}));
  stepFrames(16);
  EXPECT_NEAR(n->getPositionX(), 30, 1e-2f);
  EXPECT_NEAR(n->getPositionY(), 30, 1e-2f);
  stepFrames(15);
  EXPECT_EQ(n->getPosition(), (Vec2{50, 10}));
}

}  // namespace
