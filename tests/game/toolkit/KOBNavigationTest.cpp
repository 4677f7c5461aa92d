/*
 * Checks scene changes on the director's stack: present swaps the top scene, push pauses it and
 * puts another above, pop removes the top one and resumes the one beneath. A call only requests
 * the change, which happens at the next frame, so the tests step frames before they check the
 * outcome. Layers that add up their timer's time show whether a scene is running or waiting.
 */
#include <gtest/gtest.h>

#include "engine/node/Scene.h"
#include "engine/transition/TransitionScene.h"
#include "game/GameFixture.h"
#include "toolkit/KOBNavigation.h"

namespace {

using gametest::GameFixture;

// A screen that counts the seconds its timer has run, to show which scene is running.
class TickingLayer : public engine::Layer {
 public:
  static TickingLayer* create() {
    auto* layer = new TickingLayer();
    layer->init();
    layer->autorelease();
    // The lambda holds a bare pointer to the layer, which works because the timer is the layer's
    // own. The interval of 0 makes it run each frame.
    layer->schedule([layer](float dt) { layer->seconds += dt; }, "tick", 0);
    return layer;
  }
  float seconds = 0;
};

// Both pointers are plain ones: the scene owns the layer, but nothing here owns the scene until it
// is handed to the director.
struct Screen {
  engine::Scene* scene;
  TickingLayer* layer;
};

class KOBNavigationTest : public GameFixture {
 protected:
  static Screen makeScreen() {
    engine::Scene* scene = engine::Scene::create();
    TickingLayer* layer = TickingLayer::create();
    scene->addChild(layer);
    return {scene, layer};
  }
  static size_t depth() { return director()->getSceneDepth(); }
  static engine::Scene* running() { return director()->getRunningScene(); }
};

TEST_F(KOBNavigationTest, PresentReplacesTheRunningSceneAtTheNextFrameAndKeepsTheDepth) {
  Screen next = makeScreen();
  KOBNavigation::presentView(next.scene);
  EXPECT_EQ(running(), scene) << "nothing changes before the next frame";
  stepFrames(1);
  EXPECT_EQ(running(), next.scene);
  // The fixture's scene already counts as one, so a swap leaves the depth at 1.
  EXPECT_EQ(depth(), 1u);
}

TEST_F(KOBNavigationTest, PushPausesTheOpenerAndPopResumesItWithItsOverlayStillOpen) {
  Screen opener = makeScreen();
  KOBNavigation::presentView(opener.scene);
  stepFrames(1);
  // The weak reference turns null if the overlay is destroyed while its screen waits, which the
  // check after the pop would catch.
  engine::WeakRef<engine::Layer> overlay = TickingLayer::create();
  opener.layer->addChild(overlay.get(), 100000);

  Screen game = makeScreen();
  KOBNavigation::pushView(game.scene);
  stepFrames(1);
  EXPECT_EQ(running(), game.scene);
  EXPECT_EQ(depth(), 2u);
  // Read after the push has taken effect, so growth from here on would mean the opener is still
  // ticking.
  const float pausedAt = opener.layer->seconds;
  advance(1.0);
  EXPECT_FLOAT_EQ(opener.layer->seconds, pausedAt) << "the scene beneath waits, paused";

  KOBNavigation::popView();
  stepFrames(1);
  EXPECT_EQ(running(), opener.scene);
  EXPECT_EQ(depth(), 1u);
  ASSERT_NE(overlay.get(), nullptr);
  EXPECT_EQ(overlay->getParent(), opener.layer);
  advance(0.5);
  EXPECT_GT(opener.layer->seconds, pausedAt);
}

TEST_F(KOBNavigationTest, AGameThatRestartsItselfStillPopsBackToItsOpener) {
  Screen opener = makeScreen();
  KOBNavigation::presentView(opener.scene);
  stepFrames(1);
  KOBNavigation::pushView(makeScreen().scene);
  stepFrames(1);
  KOBNavigation::presentView(makeScreen().scene);  // the game restarts
  stepFrames(1);
  // Present replaced only the top of the stack; the opener beneath it was not touched.
  EXPECT_EQ(depth(), 2u);
  KOBNavigation::popView();
  stepFrames(1);
  EXPECT_EQ(running(), opener.scene);
}

TEST_F(KOBNavigationTest, PoppingTheLastSceneEndsTheGame) {
  // The fixture's scene is the only one on the stack, so this empties it.
  KOBNavigation::popView();
  stepFrames(1);
  EXPECT_TRUE(director()->isEnded());
}

TEST_F(KOBNavigationTest, TransitionKindsOutsideTheTableChangeNothing) {
  // The cast lets through values below and above the named kinds. Such a call must also leave no
  // change pending, or the scene would switch at a later frame.
  for (int kind : {-1, 34, 100}) {
    KOBNavigation::presentView(makeScreen().scene, static_cast<KOBTransition>(kind), 0.5f);
    stepFrames(1);
    EXPECT_EQ(running(), scene) << kind;
    EXPECT_FALSE(director()->hasPendingSceneChange()) << kind;
  }
}

TEST_F(KOBNavigationTest, TheGamesTransitionShowsTheEffectThenHandsOverToTheNewScene) {
  Screen next = makeScreen();
  KOBNavigation::presentView(next.scene, KOBTransition::ProgressVertical, 0.5f);
  stepFrames(1);
  // While the effect plays, the transition itself is the running scene, and the new one can only
  // be asked for through it.
  auto* through = dynamic_cast<engine::TransitionScene*>(running());
  ASSERT_NE(through, nullptr) << "the change goes through a transition";
  EXPECT_EQ(through->reportedScene(), next.scene);
  EXPECT_FLOAT_EQ(through->getDuration(), 0.5f);
  advance(0.5);
  // The finished effect hands over by a further scene change, which needs frames of its own.
  stepFrames(2);
  EXPECT_EQ(running(), next.scene);
  EXPECT_EQ(depth(), 1u);
}

TEST_F(KOBNavigationTest, EveryKindLandsOnTheNewScene) {
  // Each round replaces the scene the last one left, so a kind that failed to take its transition
  // off the stack would upset the depth.
  for (int kind = 0; kind < kKOBTransitionCount; ++kind) {
    Screen next = makeScreen();
    KOBNavigation::presentView(next.scene, static_cast<KOBTransition>(kind), 0.2f);
    advance(0.2);
    stepFrames(3);
    EXPECT_EQ(running(), next.scene) << "kind " << kind;
    EXPECT_EQ(depth(), 1u) << "kind " << kind;
  }
}

}  // namespace
