/*
 * Checks the two states of the pause panel: parked far off screen, where it waits as a transparent
 * layer, and open, where it tells which of its three buttons lies under a point. The fixture
 * writes the pictures before it creates the panel, and opening and parking work on that same
 * object.
 */
#include <gtest/gtest.h>

#include "engine/node/Sprite.h"
#include "game/GameFixture.h"
#include "toolkit/KOBPausePanel.h"

namespace {

using gametest::GameFixture;

class KOBPausePanelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writePng("ColorTap_Board1.png", 768, 1024);
    for (const char* button : {"ColorTap_menu.png", "ColorTap_resume.png", "ColorTap_Replay.png"})
      writePng(button, 180, 180);
    panel = KOBPausePanel::create();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
    // unchecked.
    ASSERT_NE(panel, nullptr);
    root->addChild(panel, 15);
  }
  KOBPausePanel* panel = nullptr;
};

TEST_F(KOBPausePanelTest, WaitsParkedAsASeeThroughFullScreenLayer) {
  EXPECT_EQ(panel->className(), "LayerColor");
  EXPECT_EQ(panel->getPosition(), engine::Vec2(20000, 20000));
  EXPECT_EQ(panel->getContentSize(), engine::Size(768, 1024));
  EXPECT_EQ(panel->getOpacity(), 0);
  EXPECT_FALSE(panel->fetchIsOpen());
  ASSERT_EQ(panel->getChildrenCount(), 4u);
  for (auto [choice, x] : {std::pair{KOBPausePanel::Menu, 200.0f},
                           {KOBPausePanel::Resume, 390.0f},
                           {KOBPausePanel::Replay, 580.0f}}) {
    engine::Sprite* button = panel->fetchButton(choice);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(x, 500));
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
  }
  EXPECT_EQ(panel->fetchButton(KOBPausePanel::None), nullptr);
}

TEST_F(KOBPausePanelTest, OpenPanelNamesTheButtonUnderTheTouchAndNothingElse) {
  panel->applyOpen();
  EXPECT_TRUE(panel->fetchIsOpen());
  struct Case {
    float x, y;
    KOBPausePanel::Choice expected;
  };
  // Each button is 144 points wide at scale 0.8; the gaps and the board answer nothing.
  const Case cases[] = {
      {200, 500, KOBPausePanel::Menu},   {271, 571, KOBPausePanel::Menu},
      {390, 500, KOBPausePanel::Resume}, {580, 500, KOBPausePanel::Replay},
      {295, 500, KOBPausePanel::None},   {200, 580, KOBPausePanel::None},
      {384, 900, KOBPausePanel::None},   {652.5f, 500, KOBPausePanel::None},
  };
  // Menu spans 200 - 72 = 128 to 272 across and 428 to 572 up, so (271, 571) is just inside its
  // corner. 295 falls in the gap before Resume starts at 318, and Replay ends at 652, so 652.5
  // just misses it.
  for (const Case& c : cases)
    EXPECT_EQ(panel->fetchChoice({c.x, c.y}), c.expected) << "at (" << c.x << ", " << c.y << ")";
  panel->applyPark();
  EXPECT_FALSE(panel->fetchIsOpen());
  EXPECT_EQ(panel->getPosition(), engine::Vec2(20000, 20000));
}

}  // namespace
