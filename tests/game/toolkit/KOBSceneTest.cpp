#include <gtest/gtest.h>

#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "toolkit/KOBScene.h"

namespace {

using KOBSceneTest = gametest::GameFixture;

TEST_F(KOBSceneTest, HoldsTheLayerOrGivesNoSceneWithOneLogLine) {
  engine::Layer* layer = engine::Layer::create();
  engine::Scene* made = KOBScene::sceneWith(layer, "Test screen");
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->getChildren().size(), 1u);
  EXPECT_EQ(made->getChildren().front(), layer);
  EXPECT_EQ(layer->getParent(), made);
  EXPECT_TRUE(log.lines.empty());

  EXPECT_EQ(KOBScene::sceneWith(nullptr, "Test screen"), nullptr);
  EXPECT_EQ(log.count("Test screen could not be built"), 1u);
}

}  // namespace
