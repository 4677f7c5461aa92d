// Preview tables of the menus and the two salon scenes: every picture at the position, scale,
// anchor and z-order the scene gives it.
#include <string>

#include "Preview.h"
#include "menus/MenuLayout.h"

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

// The girl of the spa scene, parts in the character layer at (-10, 0).
void spaGirl(Preview& p, bool treated) {
  p.offsetX = -10;
  p.add("ela_phase1_Character.png", 384, 223);
  p.add("vd_phase1_char_face.png", 405, 581);
  p.add("vd_phase1_char_left_hand.png", 631, 151);
  p.add("vd_phase1_char_hand_right.png", 170, 147);
  p.add("vd_phase1_char_dress.png", 436, 110);
  p.add("vd_phase1_char_eye_left.png", 476, 570);
  p.add("vd_phase1_char_right_eye.png", 338, 570);
  p.add("vd_phase1_char_eye_bro.png", 407, 606);
  p.add("vd_phase1_char_lips.png", 405, 448);
  p.offsetX = 0;
  p.add("ela_phase1_face-cream.png", 396, 523, 2).opacity = treated ? 0.8 : 0;
  p.add("ela_phase1_perfume-mask.png", 396, 533, 2).opacity = 0;
  p.offsetX = -10;
  p.add("vd_phase1_char_hair.png", 405, 670);
  p.add("vd_phase1_char_neck.png", 417, 321);
  p.add("vd_phase1_hair_1.png", 292, 677).opacity = treated ? 0 : 1;
  p.add("vd_phase1_2.png", 494, 675).opacity = treated ? 0 : 1;
  p.add("vd_phase1_hair3.png", 288, 726).opacity = treated ? 0 : 1;
  p.add("vd_phase1_hair1.png", 292, 677).opacity = 0;
  p.add("vd_phase1_hair_2.png", 494, 675).opacity = 0;
  p.add("vd_phase1_hair1.png", 288, 726).opacity = 0;
  p.add("vd_phase1_char_hair_part.png", 319, 309).opacity = treated ? 0 : 1;
  p.add("vd_phase1_char_on_head.png", 409, 683).opacity = treated ? 1 : 0;
  p.offsetX = 0;
}

void spaScene() {
  Preview p{"spa"};
  p.add("vd_phase1main_bg_i_pad.png", 384, 512);
  p.add("ela_phase1_Background.png", 384, 485);
  spaGirl(p, false);
  // blemishes, scene layer
  p.add("ela_phase1_head-skin.png", 398, 598);
  p.add("ela_phase1_left-eye-skin.png", 320, 566);
  p.add("ela_phase1_right-eye-skin.png", 468, 566);
  p.add("ela_phase1_face-dot.png", 390, 571);
  p.add("ela_phase1_injuri3.png", 483, 472);
  p.add("ela_phase1_injuri-2.png", 340, 436);
  p.add("ela_phase1_injuri-4.png", 312, 483);
  p.add("ela_phase1_mole.png", 507, 508);
  p.add("ela_phase1_mole.png", 394, 407);
  p.add("ela_phase1_mole.png", 347, 492);
  p.add("ela_phase1_wax-hair-1.png", 392, 476);
  p.add("ela_phase1_wax-hair-2.png", 395, 604);
  p.add("ela_phase1_wax-hair-3.png", 404, 411);
  p.add("vd_phase1_pannal_right.png", 125, 375, 5);
  p.add("vd_phase1_pannal_left.png", 640, 375, 5);
  const char* icons[] = {"ela_phase1_hair-cream-bottle.png", "ela_phase1_wax-cream-bottle.png",
                         "ela_phase1_panel-acorn.png",       "ela_phase1_face-clean-cream.png",
                         "ela_phase1_mole-remover.png",      "ela_phase1_machine on panel.png",
                         "ela_phase1_panel-syringe.png",     "ela_phase1_panel-perfume.png"};
  const double ix[] = {100, 100, 100, 100, 660, 660, 660, 660},
               iy[] = {580, 440, 300, 180, 575, 435, 300, 170};
  for (int k = 0; k < 8; ++k) p.add(icons[k], ix[k], iy[k], 10);
  p.add("setting-button.png", 150, 920, 5);
  p.add("menu-button.png", 260, 920, 5);
  p.add("sound-on-button.png", 360, 920, 5);
  p.add("MiniGame_Button.png", 600, 935, 5);
  Placement& hand = p.add("img_hand.png", 507 + 70, 508 + 40, 10);
  hand.rotation = -50;
  p.zoomX = 220;
  p.zoomY = 380;
  p.zoomW = 360;
  p.zoomH = 340;
  addPreview(p);
}

// The spa girl after every treatment, with the wax strips on and the hint hands showing.
void spaTreated() {
  Preview p{"spa_treated"};
  p.add("vd_phase1main_bg_i_pad.png", 384, 512);
  p.add("ela_phase1_Background.png", 384, 485);
  spaGirl(p, true);
  const double wx[] = {392, 395, 404}, wy[] = {476, 604, 411};
  for (int i = 0; i < 3; ++i) p.add("ela_phase1_wax-cloth.png", wx[i], wy[i]);
  p.add("ela_phase1_wax_cloth_animation-2.png", 600, 700);
  p.add("ela_phase1_wax_cloth_animation-3.png", 600, 620);
  for (int i = 0; i < 3; ++i) p.add("img_hand.png", wx[i] + 50, wy[i] + 40, 10).rotation = -50;
  p.add("vd_phase1_pannal_right.png", 125, 375, 5);
  p.add("vd_phase1_pannal_left.png", 640, 375, 5);
  addPreview(p);
}

// Each held tool at a finger point, with the tip probe where the scene puts the working tip, so
// one can see that the drawn working end is where the game tests it.
void spaTools() {
  Preview p{"spa_tools"};
  p.add("vd_phase1main_bg_i_pad.png", 384, 512).box = false;
  struct Tool {
    const char* file;
    double ax, ay, tipX, tipY;
  };
  const Tool tools[] = {
      {"ela_phase1_hair-cream-brush.png", 0.9, 0.85, -160, -10},
      {"ela_phase1_wax-tool.png", 0.9, 0.1, -60, 120},
      {"ela_phase1_face-acorn.png", 0.5, 0.2, -30, 90},
      {"ela_phase1_brush.png", 0.2, 0.3, 105, -40},
      {"ela_phase1_mole-remover-on-face.png", 0.8, 0.2, -120, 85},
      {"ela_phase1_machine on panel.png", 0.9, 0.2, -155, 40},
      {"ela_phase1_syringe-animation-1.png", 0.5, 0.7, -80, -110},
      {"ela_phase1_face-perfume.png", 0.3, 0.4, 0, 0},
  };
  for (int k = 0; k < 8; ++k) {
    const double fx = 230 + (k % 2) * 330, fy = 860 - (k / 2) * 230;
    Placement& t = p.add(tools[k].file, fx, fy, 1);
    t.anchorX = tools[k].ax;
    t.anchorY = tools[k].ay;
    p.add("CloseSelected.png", fx + tools[k].tipX, fy + tools[k].tipY, 2).opacity = 0.6;
    p.add("fire.png", fx, fy, 3).opacity = 0.8;  // the finger
    if (k == 5) p.add("ela_phase1_machine-lezer.png", fx - 135, fy + 45, 2);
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
