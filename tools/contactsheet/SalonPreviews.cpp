// Preview tables of the menus and the two salon scenes: every picture at the position, scale,
// anchor and z-order the scene gives it.
#include <string>

#include "Preview.h"
#include "menus/MenuLayout.h"
#include "salon/SpaLayout.h"

namespace contactsheet {

namespace {

// A picture of a menu's layout where the menu puts it; `z` (when given) stands for the z-order of
// an overlay over the screen beneath.
Placement& add(Preview& p, const menus::Spot& spot, int z) {
  return p.add(spot.file, spot.x, spot.y, z, spot.scale);
}
Placement& add(Preview& p, const menus::Spot& spot) { return add(p, spot, spot.z); }

constexpr int kOverlayZ = 10;

void titleScreen() {
  namespace layout = menus::title;
  Preview p{"title"};
  add(p, layout::kBackground);
  p.add("vd_title_french.png", layout::kTitle.x, layout::kTitle.y, layout::kTitle.z);
  add(p, layout::kSoundButton);
  add(p, layout::kPlayButton);
  add(p, layout::kMiniGameButton);
  add(p, layout::kLanguageButton);
  addPreview(p);
}

void languageOverlay() {
  namespace layout = menus::language;
  Preview p{"language"};
  add(p, menus::title::kBackground);
  p.add("MainScreen_Halloween-lumi-salon.png", menus::title::kTitle.x, menus::title::kTitle.y,
        menus::title::kTitle.z);
  add(p, layout::kBackdrop, kOverlayZ).opacity = layout::kBackdropOpacity / 255.0;
  add(p, layout::kBox, kOverlayZ);
  add(p, layout::kClose, kOverlayZ);
  for (int i = 0; i <= 10; ++i)
    p.add("Language_" + std::to_string(i) + ".png", layout::kColumns[i % 3], layout::kRows[i / 3], kOverlayZ,
          layout::kFlagScale);
  addPreview(p);
}

void salonChooser() {
  namespace layout = menus::chooser;
  Preview p{"chooser"};
  for (const menus::Spot& spot : {layout::kBackground, layout::kSpaChoice, layout::kMakeUpChoice,
                                  layout::kBackButton, layout::kMiniGameButton, layout::kLanguageButton})
    add(p, spot);
  addPreview(p);
}

void miniGameChooser() {
  namespace layout = menus::minigames;
  Preview p{"minigames"};
  add(p, menus::chooser::kBackground);
  add(p, layout::kBackdrop, kOverlayZ).opacity = layout::kBackdropOpacity / 255.0;
  add(p, layout::kPopUp, kOverlayZ);
  add(p, layout::kClose, kOverlayZ);
  for (const menus::Spot& game : layout::kGames) add(p, game, kOverlayZ);
  addPreview(p);
}

// The spa room and girl from the scene's own table (parts in the character layer at (-10, 0)).
// Treated: the dyed hair and a painted face mask instead of the three locks.
void spaRoomAndGirl(Preview& p, bool treated) {
  for (const spa::SceneImage& row : spa::kSceneImages) {
    const bool inLayer = row.parent == spa::Parent::Character;
    p.offsetX = inLayer ? spa::kCharacterLayer.x : 0;
    p.offsetY = inLayer ? spa::kCharacterLayer.y : 0;
    Placement& item = p.add(row.file, row.position.x, row.position.y, row.z);
    item.opacity = row.transparent ? 0 : 1;
    if (row.z == 0 && !inLayer) item.box = false;  // the two backgrounds
    if (!treated) continue;
    switch (row.slot) {
      case spa::Slot::FaceCream:
        item.opacity = 0.8;
        break;
      case spa::Slot::HairLayer:
      case spa::Slot::HairPart:
        item.opacity = 0;
        break;
      case spa::Slot::OnHead:
        item.opacity = 1;
        break;
      default:
        break;
    }
  }
  p.offsetX = p.offsetY = 0;
}

void spaPanels(Preview& p) {
  for (const spa::Picture& panel : spa::kPanels)
    p.add(panel.file, panel.position.x, panel.position.y, spa::kPanelZ);
}

void spaScene() {
  Preview p{"spa"};
  spaRoomAndGirl(p, false);
  // blemishes, scene layer
  for (const spa::Picture& skin : spa::kSkins) p.add(skin.file, skin.position.x, skin.position.y);
  p.add(spa::kDirtSpots.file, spa::kDirtSpots.position.x, spa::kDirtSpots.position.y);
  for (const spa::Picture& injury : spa::kInjuries) p.add(injury.file, injury.position.x, injury.position.y);
  for (const spa::Point& mole : spa::kMoles) p.add(spa::kMoleFile, mole.x, mole.y);
  for (const spa::Picture& patch : spa::kWaxHairs) p.add(patch.file, patch.position.x, patch.position.y);
  spaPanels(p);
  for (const spa::Tool& tool : spa::kTools)
    p.add(tool.icon, tool.iconPosition.x, tool.iconPosition.y, spa::kToolZ);
  p.add("setting-button.png", 150, 920, 5);
  p.add("menu-button.png", 260, 920, 5);
  p.add("sound-on-button.png", 360, 920, 5);
  p.add("MiniGame_Button.png", 600, 935, 5);
  Placement& hand = p.add(spa::kHintHandFile, spa::kMoles[0].x + spa::kMoleHintOffset.x,
                          spa::kMoles[0].y + spa::kMoleHintOffset.y, spa::kToolZ);
  hand.rotation = spa::kHintHandRotation;
  p.zoomX = 220;
  p.zoomY = 380;
  p.zoomW = 360;
  p.zoomH = 340;
  addPreview(p);
}

// The spa girl after every treatment, with the wax strips on and the hint hands showing.
void spaTreated() {
  Preview p{"spa_treated"};
  spaRoomAndGirl(p, true);
  for (const spa::Picture& patch : spa::kWaxHairs)
    p.add(spa::kWaxClothFile, patch.position.x, patch.position.y);
  p.add(spa::kWaxClothFrames[1], 600, 700);
  p.add(spa::kWaxClothFrames[2], 600, 620);
  for (const spa::Picture& patch : spa::kWaxHairs)
    p.add(spa::kHintHandFile, patch.position.x + spa::kWaxHintOffset.x,
          patch.position.y + spa::kWaxHintOffset.y, spa::kToolZ)
        .rotation = spa::kHintHandRotation;
  spaPanels(p);
  addPreview(p);
}

// Each held tool at a finger point, with the tip probe where the scene puts the working tip, so
// one can see that the drawn working end is where the game tests it.
void spaTools() {
  Preview p{"spa_tools"};
  p.add("vd_phase1main_bg_i_pad.png", 384, 512).box = false;
  for (int k = 0; k < spa::kToolCount; ++k) {
    const spa::Tool& tool = spa::kTools[k];
    const double fx = 230 + (k % 2) * 330, fy = 860 - (k / 2) * 230;
    Placement& t = p.add(tool.held, fx, fy, 1);
    t.anchorX = tool.heldAnchor.x;
    t.anchorY = tool.heldAnchor.y;
    p.add(spa::kTipProbe.file, fx + tool.tip.x, fy + tool.tip.y, 2).opacity = 0.6;
    p.add("fire.png", fx, fy, 3).opacity = 0.8;  // the finger
    if (k == 5)
      p.add(spa::kLaserMachine.file, fx + spa::kLaserMachineFollow.x, fy + spa::kLaserMachineFollow.y, 2);
  }
  addPreview(p);
}

// The make-up room and the girl's body in her character layer (at (-10, 0)); the layer offset stays
// on for the face parts that follow.
void addMakeUpRoomAndBody(Preview& p) {
  p.add("vd_makup_i_pad.png", 384, 512);
  p.add("vd_makup_chair.png", 384, 295);
  p.offsetX = -10;
  p.add("ela_phase1_Character.png", 384, 223);
  p.add("vd_phase1_char_face.png", 405, 581);
  p.add("vd_phase1_char_left_hand.png", 631, 151);
  p.add("vd_phase1_char_hand_right.png", 170, 147);
}

// The hair, neck and head parts drawn over the face parts.
void addHairOverFace(Preview& p) {
  p.add("vd_phase1_char_hair.png", 405, 670);
  p.add("vd_phase1_char_neck.png", 417, 321);
  p.add("vd_phase1_char_hair_part.png", 321, 309);
  p.add("vd_phase1_char_on_head.png", 409, 683);
}

// The make-up girl in her chair (character layer at (-10, 0)) with the item panels.
void makeUpScene() {
  Preview p{"makeup"};
  addMakeUpRoomAndBody(p);
  Placement& braid = p.add("vd_makup_tool9_1.png", 473, 449);
  braid.anchorY = 1;
  braid.scale = 0.9;
  p.add("vd_makup_tool5_1.png", 410, 585);
  p.add("vd_phase1_char_eye_left.png", 477, 570);
  p.add("vd_phase1_char_right_eye.png", 338, 570);
  p.add("vd_makup_pap_1.png", 405, 580);
  p.add("vd_phase1_char_eye_bro.png", 407, 606);
  p.add("vd_phase1_char_lips.png", 405, 448);
  p.add("vd_makup_tool7_1.png", 411, 558);
  addHairOverFace(p);
  p.add("vd_makup_tool3_2.png", 397, 472);
  p.offsetX = 0;
  p.add("vd_makup_use2_cream.png", 393, 576).opacity = 0;
  p.add("vd_makup_pannal_1.png", 100, 375, 5);
  p.add("vd_makup_pannal_2.png", 650, 385, 5);
  const double bx[] = {130, 130, 130, 130, 650, 650, 650, 650, 650},
               by[] = {570, 450, 320, 160, 615, 500, 375, 260, 140};
  for (int i = 0; i < 9; ++i) {
    Placement& b = p.add("vd_makup_btn_" + std::to_string(i + 1) + ".png", bx[i], by[i], 10);
    if (i == 8) b.opacity = 0;  // hidden: only its box is item 9's hit area
  }
  p.add("vd_makup_tool9_pan_2.png", 650, 126, 10);
  p.add("vd_makup_use_cream.png", 393, 523, 3).opacity = 0;
  p.add("setting-button.png", 150, 920, 5);
  p.add("MiniGame_Button.png", 600, 920, 5);
  p.add("img_hand.png", 549, 502, 10);
  p.zoomX = 220;
  p.zoomY = 380;
  p.zoomW = 360;
  p.zoomH = 340;
  addPreview(p);
}

// The make-up girl with other variants of every item, and the previews they put on the panel.
void makeUpDressed() {
  Preview p{"makeup_dressed"};
  addMakeUpRoomAndBody(p);
  Placement& braid = p.add("vd_makup_tool9_3.png", 473, 449);
  braid.anchorY = 1;
  braid.scale = 0.9;
  p.add("vd_makup_tool5_4.png", 410, 585);
  p.add("vd_phase1_char_eye_left.png", 477, 570);
  p.add("vd_phase1_char_right_eye.png", 338, 570);
  p.add("vd_makup_pap_3.png", 405, 580);
  p.add("vd_makup_tool8_5.png", 405, 448);
  p.add("vd_makup_tool7_4.png", 411, 558);
  addHairOverFace(p);
  p.add("vd_makup_tool4_3.png", 407, 606);
  p.add("vd_makup_tool3_4.png", 397, 472);
  p.offsetX = 0;
  p.add("vd_makup_pannal_1.png", 100, 375, 5);
  p.add("vd_makup_pannal_2.png", 650, 385, 5);
  p.add("vd_makup_btn_1.png", 130, 570, 10);
  p.add("vd_makup_btn_2.png", 130, 450, 10);
  p.add("vd_makup_tool3_pan_5.png", 130, 320, 10);
  p.add("vd_makup_tool4_pan_5.png", 130, 180, 10);
  p.add("vd_makup_tool5_pan1_5.png", 650, 615, 10);
  p.add("vd_makup_pap_pan_4.png", 650, 500, 10);
  p.add("vd_makup_tool7_pan_4.png", 650, 375, 10);
  p.add("vd_makup_tool8_pan_6.png", 650, 260, 10);
  p.add("vd_makup_tool9_pan_4.png", 650, 126, 10);
  Placement& stick = p.add("vd_makup_use_stick.png", 560, 760, 10);
  stick.box = true;
  Placement& puff = p.add("vd_makup_use2_use.png", 250, 800, 10);
  puff.anchorX = 0.9;
  puff.anchorY = 0.1;
  addPreview(p);
}

void registerSalonPreviews() {
  titleScreen();
  languageOverlay();
  salonChooser();
  miniGameChooser();
  spaScene();
  spaTreated();
  spaTools();
  makeUpScene();
  makeUpDressed();
}

const PreviewSet kSalon(registerSalonPreviews);

}  // namespace

}  // namespace contactsheet
