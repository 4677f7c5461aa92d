// The spa scene as built, held against its layout written out once more here, by hand, from the
// scene's description: every picture in its order, with its parent, position, anchor, scale, z,
// opacity and visibility. The scene builds from its own table (SpaLayout.h); this is the second
// reading that catches a slip in either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "salon/SalonFixture.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBLayer.h"

namespace {

using salontest::SalonFixture;

struct Row {
  const char* file;
  float x, y;
  int z = 0;
  float scale = 1;  // uniform (stretched pictures have 1 on both axes on this window)
  int opacity = 255;
  bool visible = true;
  float anchorX = 0.5f, anchorY = 0.5f;
  float rotation = 0;
};

// The girl's parts, in the character layer at (-10, 0).
const std::vector<Row> kCharacterRows = {
    {"ela_phase1_Character.png", 384, 223},
    {"vd_phase1_char_face.png", 405, 581},
    {"vd_phase1_char_left_hand.png", 631, 151},
    {"vd_phase1_char_hand_right.png", 170, 147},
    {"vd_phase1_char_dress.png", 436, 110},
    {"vd_phase1_char_eye_left.png", 476, 570},
    {"vd_phase1_char_right_eye.png", 338, 570},
    {"vd_phase1_char_eye_bro.png", 407, 606},
    {"vd_phase1_char_lips.png", 405, 448},
    {"vd_phase1_char_hair.png", 405, 670},
    {"vd_phase1_char_neck.png", 417, 321},
    {"vd_phase1_hair_1.png", 292, 677},
    {"vd_phase1_2.png", 494, 675},
    {"vd_phase1_hair3.png", 288, 726},
    {"vd_phase1_hair1.png", 292, 677, 0, 1, 0},
    {"vd_phase1_hair_2.png", 494, 675, 0, 1, 0},
    {"vd_phase1_hair1.png", 288, 726, 0, 1, 0},
    {"vd_phase1_char_hair_part.png", 319, 309},
    {"vd_phase1_char_on_head.png", 409, 683, 0, 1, 0},
};

// The pictures of the scene layer itself, in the order they are added.
const std::vector<Row> kSceneRows = {
    {"vd_phase1main_bg_i_pad.png", 384, 512},
    {"ela_phase1_Background.png", 384, 485},
    {"ela_phase1_face-cream.png", 396, 523, 2, 1, 0},
    {"ela_phase1_perfume-mask.png", 396, 533, 2, 1, 0},
    // blemishes
    {"ela_phase1_head-skin.png", 398, 598},
    {"ela_phase1_left-eye-skin.png", 320, 566},
    {"ela_phase1_right-eye-skin.png", 468, 566},
    {"ela_phase1_face-dot.png", 390, 571},
    {"ela_phase1_injuri3.png", 483, 472},
    {"ela_phase1_injuri-2.png", 340, 436},
    {"ela_phase1_injuri-4.png", 312, 483},
    {"ela_phase1_mole.png", 507, 508},
    {"ela_phase1_mole.png", 394, 407},
    {"ela_phase1_mole.png", 347, 492},
    {"ela_phase1_wax-hair-1.png", 392, 476},
    {"ela_phase1_wax-hair-2.png", 395, 604},
    {"ela_phase1_wax-hair-3.png", 404, 411},
    {"ela_phase1_wax-cloth.png", 392, 476, 0, 1, 0},
    {"ela_phase1_wax-cloth.png", 395, 604, 0, 1, 0},
    {"ela_phase1_wax-cloth.png", 404, 411, 0, 1, 0},
    {"ela_phase1_machine-lezer.png", -375, 600, 10},
    // panels
    {"vd_phase1_pannal_right.png", 125, 375, 5},
    {"vd_phase1_pannal_left.png", 640, 375, 5},
    // icons, not yet popped in
    {"ela_phase1_hair-cream-bottle.png", 100, 580, 10, 0},
    {"ela_phase1_wax-cream-bottle.png", 100, 440, 10, 0},
    {"ela_phase1_panel-acorn.png", 100, 300, 10, 0},
    {"ela_phase1_face-clean-cream.png", 100, 180, 10, 0},
    {"ela_phase1_mole-remover.png", 660, 575, 10, 0},
    {"ela_phase1_machine on panel.png", 660, 435, 10, 0},
    {"ela_phase1_panel-syringe.png", 660, 300, 10, 0},
    {"ela_phase1_panel-perfume.png", 660, 170, 10, 0},
    // held pictures, waiting off screen
    {"ela_phase1_hair-cream-brush.png", -500, 730, 10, 1, 255, true, 0.9f, 0.85f},
    {"ela_phase1_wax-tool.png", -500, 730, 10, 1, 255, true, 0.9f, 0.1f},
    {"ela_phase1_face-acorn.png", -500, 730, 10, 1, 255, true, 0.5f, 0.2f},
    {"ela_phase1_brush.png", -500, 730, 10, 1, 255, true, 0.2f, 0.3f},
    {"ela_phase1_mole-remover-on-face.png", -500, 730, 10, 1, 255, true, 0.8f, 0.2f},
    {"ela_phase1_machine on panel.png", -500, 730, 10, 1, 255, true, 0.9f, 0.2f},
    {"ela_phase1_syringe-animation-1.png", -500, 730, 10, 1, 255, true, 0.5f, 0.7f},
    {"ela_phase1_face-perfume.png", -500, 730, 10, 1, 255, true, 0.3f, 0.4f},
    {"CloseSelected.png", 500, 730, 0, 1, 255, false},
    // hint hands
    {"img_hand.png", -379, 685, 10, 1, 255, false, 0.5f, 0.5f, -50},
    {"img_hand.png", -379, 685, 10, 1, 255, false, 0.5f, 0.5f, -50},
    {"img_hand.png", -379, 685, 10, 1, 255, false, 0.5f, 0.5f, -50},
    {"img_hand.png", -379, 685, 10, 1, 255, false, 0.5f, 0.5f, -50},
    {"img_hand.png", -379, 685, 10, 1, 255, false, 0.5f, 0.5f, -50},
    // the hand beside a tool left lying on the face, and the first visit's drag hint
    {"img_hand.png", 0, 0, 11, 1, 255, false, 0.5f, 0.5f, -50},
    {"img_hand.png", 0, 0, 11, 1, 255, false, 0.5f, 0.5f, -50},
    // top buttons: the menu and sound buttons folded into the gear
    {"setting-button.png", 150, 920, 5},
    {"menu-button.png", 150, 920, 5, 0},
    {"sound-on-button.png", 150, 920, 5, 0},
    {"MiniGame_Button.png", 600, 935, 5},
};

// The children stand in drawing order: by z, ties in the order they were added.
void expectRows(engine::Node* parent, std::vector<Row> rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z < b.z; });
  std::vector<KOBImage*> images;
  for (engine::Node* child : parent->getChildren())
    if (auto* image = dynamic_cast<KOBImage*>(child)) images.push_back(image);
  ASSERT_EQ(images.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const KOBImage* image = images[i];
    SCOPED_TRACE(std::to_string(i) + ": " + row.file);
    ASSERT_NE(image->getTexture(), nullptr);
    EXPECT_EQ(image->getTexture()->name(), row.file);
    EXPECT_FLOAT_EQ(image->getPositionX(), row.x);
    EXPECT_FLOAT_EQ(image->getPositionY(), row.y);
    EXPECT_EQ(image->getLocalZOrder(), row.z);
    EXPECT_FLOAT_EQ(image->getScaleX(), row.scale);
    EXPECT_FLOAT_EQ(image->getScaleY(), row.scale);
    EXPECT_EQ(image->getOpacity(), row.opacity);
    EXPECT_EQ(image->isVisible(), row.visible);
    EXPECT_FLOAT_EQ(image->getAnchorPoint().x, row.anchorX);
    EXPECT_FLOAT_EQ(image->getAnchorPoint().y, row.anchorY);
    EXPECT_FLOAT_EQ(image->getRotation(), row.rotation);
  }
}

class Phase1LayoutTest : public SalonFixture {};

TEST_F(Phase1LayoutTest, TheBuiltTreeIsTheSceneTable) {
  showSpa();
  // The first frame has not yet moved anything: the laser head's pulse and the hands' bobbing
  // only start with the next one.
  KOBLayer* character = spa->fetchCharacterLayer();
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->getParent(), spa);
  EXPECT_FLOAT_EQ(character->getPositionX(), -10);
  EXPECT_FLOAT_EQ(character->getPositionY(), 0);
  EXPECT_FLOAT_EQ(character->getScaleX(), 1);
  EXPECT_EQ(character->getLocalZOrder(), 0);
  expectRows(character, kCharacterRows);
  expectRows(spa, kSceneRows);

  // The character layer comes right after the two backgrounds.
  const std::vector<engine::Node*>& children = spa->getChildren();
  ASSERT_GE(children.size(), 3u);
  EXPECT_EQ(children[2], character);

  // The spray and the cream wait on the first icon, switched off.
  std::vector<engine::ParticleSystem*> particles;
  for (engine::Node* child : children)
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) particles.push_back(p);
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_EQ(particles[0], spa->fetchSprayParticle());
  EXPECT_EQ(particles[1], spa->fetchCreamParticle());
  for (engine::ParticleSystem* p : particles) {
    EXPECT_FLOAT_EQ(p->getPositionX(), 100);
    EXPECT_FLOAT_EQ(p->getPositionY(), 580);
    EXPECT_EQ(p->getLocalZOrder(), 9);
    EXPECT_FLOAT_EQ(p->getLife(), -1);
    EXPECT_EQ(p->getParticleCount(), 0u);
  }
}

TEST_F(Phase1LayoutTest, BuildingTellsTheHostAndTakesTheHostMessage) {
  which_screen = 1;
  is_main_screen = true;
  showSpa();
  EXPECT_EQ(which_screen, 10);
  EXPECT_FALSE(is_main_screen);
  const std::vector<std::string> methods = host.methodNames();
  ASSERT_GE(methods.size(), 2u);
  EXPECT_EQ(methods[0], "mainScreenFalse");
  EXPECT_EQ(methods[1], "hideMore");
  EXPECT_TRUE(spa->isKeypadEnabled());
  EXPECT_TRUE(spa->isTouchEnabled());
  // hideMore every frame
  host.clearCalls();
  stepFrames(10);
  EXPECT_EQ(hostCalls("hideMore"), 10u);
}

TEST_F(Phase1LayoutTest, TheSoundButtonShowsTheSoundSwitch) {
  sound_flag = 0;
  showSpa();
  EXPECT_EQ(spa->fetchSoundButton()->getTexture()->name(), "sound-off-button.png");
}

TEST_F(Phase1LayoutTest, TheLaserHeadPulsesAndTheHandsBobEachAtItsOwnPace) {
  showSpa();
  KOBImage* laser = spriteShowing(spa, "ela_phase1_machine-lezer.png");
  ASSERT_NE(laser, nullptr);
  advance(0.2);
  EXPECT_NEAR(laser->getScaleX(), 0.95f, 0.01f);
  advance(0.2);
  EXPECT_NEAR(laser->getScaleX(), 1.0f, 0.01f);
  // Five hands, five periods: within two seconds they stand at different heights, each between
  // its rest and 10 above.
  int apart = 0;
  for (int frame = 0; frame < 120; ++frame) {
    stepFrames(1);
    std::vector<float> heights;
    for (int h = 0; h < 5; ++h) heights.push_back(spa->fetchHintHand(h)->getPositionY());
    for (int a = 0; a < 5; ++a) {
      EXPECT_GE(heights[a], 685.0f - 1e-3f);
      EXPECT_LE(heights[a], 695.0f + 1e-3f);
      for (int b = a + 1; b < 5; ++b) apart += std::abs(heights[a] - heights[b]) > 0.5f;
    }
  }
  EXPECT_GT(apart, 0);
}

}  // namespace
