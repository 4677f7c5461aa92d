// The make-up scene as built, held against the layout it must have, stated here: every picture
// with its parent, position, anchor, scale, z-order, opacity and visibility, and the drawing order
// of the pictures that share a z-order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/effects/RenderTexture.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "salon/MakeUp.h"
#include "salon/makeup/MakeUpFixture.h"
#include "shared/Globals.h"
#include "toolkit/KOBImage.h"

namespace {

using makeuptest::MakeUpFixture;

// Builds the make-up scene once per test and compares its node tree with a table of expected
// pictures. Each row is looked up by file name under its parent, its properties are compared, and
// its place among the children is checked against the previous row of that parent. Child counts at
// the end show that nothing stands outside the table except the girl's layer and the still
// picture. Here Scene means the MakeUp layer itself, not the engine scene that holds it, and Girl
// means the character layer inside it.
enum class Parent { Scene, Girl };

// One expected picture. The file name is the key, so it must be unique among the rows of one
// parent. Position, scale and z-order are the node's own values relative to that parent, and
// opacity runs from 0 to 255.
struct Row {
  Parent parent;
  const char* file;
  float x, y;
  float anchorX, anchorY;
  float scaleX, scaleY;
  int z;
  int opacity;
  bool visible;
};

// The scene as it must stand (scene images, buttons, creams), stated here on its own rather than
// read from the scene's tables, so a picture moved in the scene fails; the rows of one parent and
// one z-order stand in drawing order.
const Row kLayout[] = {
    {Parent::Scene, "vd_makup_i_pad.png", 384, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Scene, "vd_makup_chair.png", 384, 295, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "ela_phase1_Character.png", 384, 223, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_face.png", 405, 581, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_left_hand.png", 631, 151, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_hand_right.png", 170, 147, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_makup_tool9_1.png", 473, 449, 0.5f, 1.0f, 0.9f, 0.9f, 0, 255, true},
    {Parent::Girl, "vd_makup_tool5_1.png", 410, 585, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_eye_left.png", 477, 570, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_right_eye.png", 338, 570, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_makup_pap_1.png", 405, 580, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_eye_bro.png", 407, 606, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_lips.png", 405, 448, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_makup_tool7_1.png", 411, 558, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_hair.png", 405, 670, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_neck.png", 417, 321, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_makup_hair_part.png", 321, 309, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_phase1_char_on_head.png", 409, 683, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Girl, "vd_makup_tool3_2.png", 397, 472, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Parent::Scene, "vd_makup_use2_cream.png", 393, 576, 0.5f, 0.5f, 1, 1, 0, 0, true},
    {Parent::Scene, "vd_makup_pannal_1.png", 100, 375, 0.5f, 0.5f, 1, 1, 5, 255, true},
    {Parent::Scene, "vd_makup_pannal_2.png", 650, 385, 0.5f, 0.5f, 1, 1, 5, 255, true},
    {Parent::Scene, "vd_makup_btn_1.png", 130, 570, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_2.png", 130, 450, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_3.png", 130, 320, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_4.png", 130, 160, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_5.png", 650, 615, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_6.png", 650, 500, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_7.png", 650, 375, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_8.png", 650, 260, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_btn_9.png", 650, 140, 0.5f, 0.5f, 1, 1, 10, 255, false},
    {Parent::Scene, "vd_makup_tool9_pan_2.png", 650, 126, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_use_stick.png", -500, 730, 0.5f, 0.5f, 1, 1, 10, 255, true},
    {Parent::Scene, "vd_makup_use2_use.png", -500, 730, 0.9f, 0.1f, 1, 1, 10, 255, true},
    {Parent::Scene, "img_hand.png", 549, 502, 0.5f, 0.5f, 1, 1, 10, 255, false},
    {Parent::Scene, "fire.png", 100000, 100000, 0.5f, 0.5f, 3, 3, -1, 255, true},
    {Parent::Scene, "vd_makup_use_cream.png", 393, 523, 0.5f, 0.5f, 1, 1, 3, 0, true},
    {Parent::Scene, "setting-button.png", 150, 920, 0.5f, 0.5f, 1, 1, 5, 255, true},
    {Parent::Scene, "menu-button.png", 150, 920, 0.5f, 0.5f, 0, 0, 5, 255, true},
    {Parent::Scene, "sound-on-button.png", 150, 920, 0.5f, 0.5f, 0, 0, 5, 255, true},
    {Parent::Scene, "MiniGame_Button.png", 600, 920, 0.5f, 0.5f, 1, 1, 5, 255, true},
};

// The children of `parent` that show `file`.
std::vector<engine::Sprite*> showing(engine::Node* parent, const std::string& file) {
  // Returns every match rather than the first, so a caller can tell a missing picture (0) from a
  // duplicate (2 or more). Grandchildren are not searched.
  std::vector<engine::Sprite*> out;
  for (engine::Node* child : parent->getChildren())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
      if (sprite->getFile() == file) out.push_back(sprite);
  return out;
}

class MakeUpLayoutTest : public MakeUpFixture {};

TEST_F(MakeUpLayoutTest, EveryPictureStandsWhereTheDesignPutsIt) {
  showMakeUp();
  engine::Node* girl = makeUp->fetchCharacterLayer();
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->getParent(), makeUp);
  EXPECT_FLOAT_EQ(girl->getPositionX(), -10);
  EXPECT_FLOAT_EQ(girl->getPositionY(), 0);
  EXPECT_FLOAT_EQ(girl->getScaleX(), 1);
  EXPECT_EQ(girl->getLocalZOrder(), 0);

  // Arrival order among the children of each parent, for the drawing order of equal z-orders.
  auto arrival = [](engine::Node* parent, engine::Node* node) {
    const auto& children = parent->getChildren();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i] == node) return static_cast<int>(i);
    return -1;
  };
  engine::Node* previous[2] = {nullptr, nullptr};
  int previousZ[2] = {0, 0};
  for (const Row& row : kLayout) {
    SCOPED_TRACE(row.file);
    engine::Node* parent = row.parent == Parent::Scene ? static_cast<engine::Node*>(makeUp) : girl;
    std::vector<engine::Sprite*> found = showing(parent, row.file);
    // The hands beside a lying cream and of the first visit's hint are the same picture; their
    // own tests place them.
    for (const KOBImage* hint :
         {makeUp->fetchLyingToolHint().fetchHand(), makeUp->fetchGestureHint().fetchHand()})
      found.erase(std::remove(found.begin(), found.end(), hint), found.end());
    ASSERT_EQ(found.size(), 1u);
    const engine::Sprite* sprite = found.front();
    EXPECT_FLOAT_EQ(sprite->getPositionX(), row.x);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), row.y);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, row.anchorX);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, row.anchorY);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), row.scaleX);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), row.scaleY);
    EXPECT_EQ(sprite->getLocalZOrder(), row.z);
    EXPECT_EQ(static_cast<int>(sprite->getOpacity()), row.opacity);
    EXPECT_EQ(sprite->isVisible(), row.visible);

    const int p = row.parent == Parent::Scene ? 0 : 1;
    if (previous[p] && previousZ[p] == row.z) {
      EXPECT_LT(arrival(parent, previous[p]), arrival(parent, const_cast<engine::Sprite*>(sprite)))
          << "drawn in the table's order";
    }
    previous[p] = const_cast<engine::Sprite*>(sprite);
    previousZ[p] = row.z;
  }

  // The still picture: the window's size, centred, tag 0, blended over the scene, empty.
  engine::RenderTexture* still = makeUp->fetchSnapshotTexture();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->getParent(), makeUp);
  EXPECT_EQ(still->pixelWidth(), 768);
  EXPECT_EQ(still->pixelHeight(), 1024);
  EXPECT_FLOAT_EQ(still->getPositionX(), 384);
  EXPECT_FLOAT_EQ(still->getPositionY(), 512);
  EXPECT_EQ(still->getTag(), 0);
  EXPECT_EQ(still->getLocalZOrder(), 4);
  EXPECT_TRUE(still->getSprite()->getBlendFunc() == engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  EXPECT_FLOAT_EQ(still->coverage(), 0.0f);
  EXPECT_TRUE(makeUp->fetchEraserBrush()->getBlendFunc() == engine::BlendFunc::ERASE);

  // The hand beside a lying cream waits hidden, above the panel buttons.
  const KOBImage* lyingHand = makeUp->fetchLyingToolHint().fetchHand();
  ASSERT_NE(lyingHand, nullptr);
  EXPECT_FALSE(lyingHand->isVisible());
  EXPECT_EQ(lyingHand->getLocalZOrder(), 11);
  EXPECT_EQ(lyingHand->getParent(), makeUp);

  // So does the first visit's drag hint.
  const KOBImage* dragHand = makeUp->fetchGestureHint().fetchHand();
  ASSERT_NE(dragHand, nullptr);
  EXPECT_FALSE(dragHand->isVisible());
  EXPECT_EQ(dragHand->getLocalZOrder(), 11);

  // Nothing else was added: the rows above, the girl's layer, the still picture and those hands.
  size_t sceneRows = 0, girlRows = 0;
  for (const Row& row : kLayout) (row.parent == Parent::Scene ? sceneRows : girlRows) += 1;
  EXPECT_EQ(makeUp->getChildren().size(), sceneRows + 4);
  EXPECT_EQ(girl->getChildren().size(), girlRows);
}

TEST_F(MakeUpLayoutTest, SoundButtonShowsTheSwitchAsItStands) {
  // Set before the scene is built, because the test expects the button's first picture to follow
  // the flag. The off picture must replace the on picture, not join it.
  sound_flag = 0;
  showMakeUp();
  EXPECT_EQ(showing(makeUp, "sound-on-button.png").size(), 0u);
  EXPECT_EQ(showing(makeUp, "sound-off-button.png").size(), 1u);
}

}  // namespace
