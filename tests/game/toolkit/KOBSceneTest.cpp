/*
 * Checks the helper that wraps a screen's layer in a scene. A null layer means the screen failed
 * to build; it gives no scene and a single log line with the screen's name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "toolkit/KOBScene.h"

namespace {

using KOBSceneTest = gametest::GameFixture;

TEST_F(KOBSceneTest, TheScreensLayerIsTheSceneOnlyChild) {
  engine::Layer* layer = engine::Layer::create();
  engine::Scene* scene = KOBScene::sceneWith(layer, "Some_Screen");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildren().size(), 1u);
  EXPECT_EQ(scene->getChildren().front(), layer);
  // Success is silent, so a line here would be a false alarm.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(KOBSceneTest, ALayerThatCouldNotBeBuiltGivesNoSceneAndOneLineNamingTheScreen) {
  EXPECT_EQ(KOBScene::sceneWith(nullptr, "Some_Screen"), nullptr);
  EXPECT_EQ(log.lines, std::vector<std::string>{"Some_Screen: the screen could not be built"});
}

}  // namespace
