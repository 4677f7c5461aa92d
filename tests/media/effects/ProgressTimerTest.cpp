/*
 * Tests how a progress timer turns a percentage into a drawn part of its sprite, as a bar and as a
 * radial sweep. The bar is checked at three levels: the fraction rectangle it computes, the quad
 * that reaches a recording renderer, and its change over time under an action. The sweep is drawn
 * into a small pixel canvas instead, where single points show which quarters are covered.
 */
#include <gmock/gmock.h>

#include "engine/action/ProgressTo.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "media/MediaFixture.h"

namespace mediatest {
namespace {

using engine::ProgressTimer;

class ProgressTimerTest : public MediaTest {
 protected:
  // A 40 x 200 bar centred at (100, 300) in a running scene.
  ProgressTimer* bar() {
    // The scene has to be running, because drawFrame and the frame steps reach the timer through
    // it.
    ProgressTimer* timer =
        ProgressTimer::create(engine::Sprite::createWithTexture(solidTexture(40, 200, {0, 200, 0, 255})));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setPosition(100, 300);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(timer);
    runScene(scene);
    return timer;
  }
  engine::Quad drawnQuad() {
    engine::RecordingRenderer recorder(testsupport::kDesignArea);
    director()->setRenderer(&recorder);
    director()->drawFrame();
    // The recorder lives on this method's stack, so the director must let go of it before the
    // return.
    director()->setRenderer(nullptr);
    // EXPECT and not ASSERT, since a GoogleTest ASSERT can't be used in a method that returns a
    // value. The empty quad below keeps a failed count from reading past the list.
    EXPECT_EQ(recorder.quadCount(), 1u);
    return recorder.quadCount() ? recorder.quads()[0].quad : engine::Quad{};
  }
};

TEST_F(ProgressTimerTest, AnUpwardBarFillsFromTheBottom) {
  ProgressTimer* timer = bar();
  timer->setMidpoint({0.5f, 0});
  timer->setBarChangeRate({0, 1});
  timer->setPercentage(25);
  const engine::Quad q = drawnQuad();
  // Full width, the bottom quarter of the height: y from 200 to 250.
  EXPECT_NEAR(q.corners[0].x, 80, 0.01);
  // Corner 0 is bottom left, 1 bottom right and 2 on the top edge. The bar is 200 high around y =
  // 300, so its bottom edge is at 200, and 25 percent adds 50.
  EXPECT_NEAR(q.corners[1].x, 120, 0.01);
  EXPECT_NEAR(q.corners[0].y, 200, 0.01);
  EXPECT_NEAR(q.corners[2].y, 250, 0.01);
  // The bottom quarter of the picture: texture rows 150..200 (rows count from the top).
  EXPECT_NEAR(q.textureRect.minY(), 150, 0.01);
  EXPECT_NEAR(q.textureRect.size.height, 50, 0.01);
  EXPECT_NEAR(q.textureRect.size.width, 40, 0.01);
}

// The rectangle is in fractions of the sprite. An axis with rate 0 keeps its full size and one
// with rate 1 shrinks to the percentage; the midpoint then says where the remaining space goes, as
// origin = midpoint x (1 - size). Right to left at 30 percent gives 1 x (1 - 0.3) = 0.7, and from
// the centre at 50 percent 0.5 x 0.5 = 0.25.
TEST_F(ProgressTimerTest, BarRectFollowsMidpointAndRate) {
  struct Case {
    engine::Vec2 midpoint, rate;
    float percent;
    engine::Rect expected;
  };
  const Case cases[] = {
      {{0.5f, 0}, {0, 1}, 50, {0, 0, 1, 0.5f}},                // upwards
      {{0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},                // left to right
      {{1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},             // right to left
      {{0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},  // from the centre out
      {{0.5f, 0}, {0, 1}, 100, {0, 0, 1, 1}},
      {{0.5f, 0}, {0, 1}, 0, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    // No scene is needed here, as barRect is read straight from the timer and nothing is drawn.
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::createWithTexture(solidTexture(10, 10, {})));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percent);
    const engine::Rect r = timer->barRect();
    EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-5) << c.percent;
    EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-5) << c.percent;
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-5) << c.percent;
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-5) << c.percent;
  }
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndAnEmptyBarDrawsNothing) {
  ProgressTimer* timer = bar();
  timer->setPercentage(140);
  EXPECT_EQ(timer->getPercentage(), 100);
  timer->setPercentage(-3);
  EXPECT_EQ(timer->getPercentage(), 0);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  director()->setRenderer(nullptr);
  // At 0 percent no quad may be sent at all, not even one without height.
  EXPECT_EQ(recorder.quadCount(), 0u);
}

TEST_F(ProgressTimerTest, ProgressToDrivesIt) {
  ProgressTimer* timer = bar();
  timer->setPercentage(10);
  timer->runAction(engine::ProgressTo::create(1.0f, 60));
  stepFrames(30);
  // Half of the one-second action has run: 10 + (60 - 10) / 2 = 35. The tolerance leaves room for
  // a frame or two of offset.
  EXPECT_NEAR(timer->getPercentage(), 35, 2);
  // These frames go past the end of the action, and the value must stop at exactly 60.
  stepFrames(40);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 60);
}

TEST_F(ProgressTimerTest, ARadialSweepCoversItsShareClockwiseFromTwelve) {
  // Drawn into pixels: a quarter sweep covers the top-right quarter only.
  ProgressTimer* timer =
      ProgressTimer::create(engine::Sprite::createWithTexture(solidTexture(100, 100, {255, 0, 0, 255})));
  // Centred at (50, 50), the 100 x 100 picture fills the canvas exactly, so the points at 25 and
  // 75 each lie in the middle of a quarter. No type is set: the sweep is what a new timer draws.
  timer->setPosition(50, 50);
  timer->setPercentage(25);
  engine::PixelCanvas canvas(100, 100);
  engine::DrawContext ctx;
  ctx.renderer = &canvas;
  timer->visit(ctx);
  EXPECT_EQ(canvas.pixelAt(75, 75).a, 255);  // top right
  EXPECT_EQ(canvas.pixelAt(25, 75).a, 0);    // top left
  EXPECT_EQ(canvas.pixelAt(75, 25).a, 0);    // bottom right
  timer->setReverseDirection(true);
  // Without clearing, the quarter painted by the first visit would still be there and the check
  // for an empty top right would fail.
  canvas.clear({0, 0, 0, 0});
  timer->visit(ctx);
  EXPECT_EQ(canvas.pixelAt(25, 75).a, 255);
  EXPECT_EQ(canvas.pixelAt(75, 75).a, 0);
  // Three quarters leave only the top-left quarter empty.
  timer->setReverseDirection(false);
  timer->setPercentage(75);
  canvas.clear({0, 0, 0, 0});
  timer->visit(ctx);
  EXPECT_EQ(canvas.pixelAt(25, 25).a, 255);
  EXPECT_EQ(canvas.pixelAt(25, 75).a, 0);
}

}  // namespace
}  // namespace mediatest
