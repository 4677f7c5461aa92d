#include "Sizes.h"

#include <cstdio>

namespace assetgen {

namespace {

using Table = std::map<std::string, PictureSize>;

void add(Table& t, const std::string& file, int w, int h) { t[file] = PictureSize{w, h}; }

// A numbered family: printf pattern with one %d, numbers first..last.
void addRange(Table& t, const char* pattern, int first, int last, int w, int h) {
  for (int i = first; i <= last; ++i) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, i);
    add(t, name, w, h);
  }
}

// --- menus: title screen, language selection, salon chooser, mini-game chooser -------------------
void addMenus(Table& t) {
  // Backgrounds and the overlay backdrop cover the whole 768 x 1024 design screen; the backdrop is
  // a button whose box must take every touch so none reaches the screen beneath.
  add(t, "MainScreen_Background.png", 768, 1024);
  add(t, "Level_background.png", 768, 1024);
  add(t, "PopUp_Bg.png", 768, 1024);

  // Title pictures at (384, 710): 600 wide leaves 84 px each side; the lettering keeps to the lower
  // 200 px (and a small crown in the middle above it) so the mini-game button at (150, 850) and the
  // language button at (625, 850), drawn under the title, stay in sight.
  for (const char* lang :
       {"chinese", "french", "german", "spanish", "russain", "korea", "japanese", "dutch", "arabic", "hindi"})
    add(t, std::string("vd_title_") + lang + ".png", 600, 280);
  add(t, "MainScreen_Halloween-lumi-salon.png", 600, 280);

  // Play button at (389, 405) and sound button at (544, 284): 220 and 100 keep their boxes 5 px
  // apart, so a touch ending between them can only mean one of them.
  add(t, "MainScreen_play-button.png", 220, 220);
  add(t, "sound-on-button.png", 100, 100);
  add(t, "sound-off-button.png", 100, 100);

  // Round side buttons. On the salon chooser they stand in one column at x 600 (y 875, 740, 600):
  // 110, 120 and 120 high leave 20 px between neighbours.
  add(t, "MiniGame_Button.png", 130, 120);
  add(t, "language-button.png", 120, 120);
  add(t, "Level_back-button.png", 110, 100);

  // Salon chooser: two big round choices at (240, 750) and (509, 330); 320 keeps both clear of the
  // button column (x 535 and more) and of each other.
  add(t, "Level_spa-view.png", 320, 320);
  add(t, "Level_makeup.png", 320, 320);

  // Language selection: the box holds the 3 x 4 grid (x 180..580, y 240..740) and the close button
  // at (620, 850) on its top-right corner. Language buttons are shown at scale 0.6: 300 x 200 gives
  // 180 x 120 on a grid of 200 x 160..170, so neighbours keep 20 px and the top-right button ends
  // 10 px below the close button.
  add(t, "PopUp_Box.png", 620, 760);
  add(t, "PopUp_Close.png", 80, 80);
  addRange(t, "Language_%d.png", 0, 10, 300, 200);

  // Mini-game chooser: game buttons on a grid of 260 x 250..255 (x 255, 515; y 780, 530, 275); at
  // 220 x 200 they keep 40 px across and 50 px down. The close button at (630, 920) sits on the
  // pop-up's top-right corner and 76 px keeps it 2 px above the top-right game button.
  add(t, "MiniGame_pop-Up.png", 600, 840);
  add(t, "MiniGame_close.png", 76, 76);
  for (const char* game : {"Find-Jelly.png", "Basket-Ball.png", "Foot-Ball.png", "Flappy.png",
                           "Base-Ball.png", "Jump-in-Water.png"})
    add(t, game, 220, 200);

  // Settings panel of both salon scenes: gear at (150, 920), menu at (260, 920) and sound at
  // (360, 920) once open; 100, 90 and 100 leave 15 px and 5 px between them.
  add(t, "setting-button.png", 100, 100);
  add(t, "menu-button.png", 90, 90);
}

// --- salon: the spa treatment scene -------------------------------------------------------------
// The girl is drawn in one design space (the character layer's), each part cut out at the size and
// position the scene gives it, so the parts meet. Face: an oval centred at (405, 581) in layer
// space, 300 wide and 380 high (chin at about 391); eyes at (338, 570) and (476, 570).
void addSpa(Table& t) {
  add(t, "vd_phase1main_bg_i_pad.png", 768, 1024);
  add(t, "ela_phase1_Background.png", 768, 970);  // at (384, 485): from the bottom edge up to y 970

  add(t, "ela_phase1_Character.png", 540, 440);  // shoulders and arms, layer x 114..654, y 3..443
  add(t, "vd_phase1_char_face.png", 340, 390);   // face with ears, 235..575 x 386..776
  add(t, "vd_phase1_char_left_hand.png", 100, 100);
  add(t, "vd_phase1_char_hand_right.png", 100, 100);
  add(t, "vd_phase1_char_dress.png", 340, 230);  // bodice and skirt; its bow makes it sit right of centre
  add(t, "vd_phase1_char_eye_left.png", 90, 80);
  add(t, "vd_phase1_char_right_eye.png", 90, 80);
  add(t, "vd_phase1_char_eye_bro.png", 260, 50);  // both brows in one picture
  add(t, "vd_phase1_char_lips.png", 90, 50);
  add(t, "vd_phase1_char_hair.png", 450, 440);  // the whole hairdo, with the face left open
  add(t, "vd_phase1_char_neck.png", 140, 180);
  add(t, "vd_phase1_char_hair_part.png", 120, 280);  // the lock over her right shoulder
  add(t, "vd_phase1_char_on_head.png", 440, 330);    // the dyed hair that replaces the three locks

  // The three hair locks are the hair brush's targets; their boxes (shifted 10 right by the layer)
  // must be big enough to colour by sweeping, but not reach over the face: the brush tip is 160 px
  // left of the finger, so the finger stays over the face while the tip works the hair.
  add(t, "vd_phase1_hair_1.png", 130, 170);
  add(t, "vd_phase1_2.png", 130, 170);
  add(t, "vd_phase1_hair3.png", 130, 150);
  add(t, "vd_phase1_hair1.png", 130, 170);  // dyed lock, shown over hair_1 and hair3
  add(t, "vd_phase1_hair_2.png", 130, 170);

  // Overlays painted by the mask brush and the perfume; the cream's box is also the face area of
  // several hit tests, so it covers the face from chin to forehead and no more.
  add(t, "ela_phase1_face-cream.png", 300, 270);
  add(t, "ela_phase1_perfume-mask.png", 320, 300);

  // Side panels: 220 wide so the widest icon (the laser, 180) fits on them.
  add(t, "vd_phase1_pannal_right.png", 220, 600);
  add(t, "vd_phase1_pannal_left.png", 220, 600);

  // Panel icons, 110..180 wide and at most 120 high: the icon rows are 120..140 apart, so no two
  // boxes overlap and a touch picks one tool.
  add(t, "ela_phase1_hair-cream-bottle.png", 110, 120);
  add(t, "ela_phase1_wax-cream-bottle.png", 110, 110);
  add(t, "ela_phase1_panel-acorn.png", 110, 110);
  add(t, "ela_phase1_face-clean-cream.png", 120, 100);
  add(t, "ela_phase1_mole-remover.png", 130, 110);
  add(t, "ela_phase1_machine on panel.png", 180, 120);  // also the held laser
  add(t, "ela_phase1_panel-syringe.png", 140, 110);
  add(t, "ela_phase1_panel-perfume.png", 110, 120);

  // Held tools: each is drawn so that its working end sits where the scene puts the tip (the
  // finger plus the tool's tip offset), given the anchor the scene sets. The sizes follow from
  // that: e.g. the hair brush (anchor 0.9, 0.85; tip 160 left, 10 down) must be over 180 wide.
  add(t, "ela_phase1_hair-cream-brush.png", 200, 100);
  add(t, "ela_phase1_wax-tool.png", 130, 170);
  add(t, "ela_phase1_face-acorn.png", 140, 150);
  add(t, "ela_phase1_brush.png", 160, 170);
  add(t, "ela_phase1_mole-remover-on-face.png", 170, 130);
  add(t, "ela_phase1_syringe-animation-1.png", 180, 160);
  add(t, "ela_phase1_syringe-animation-2.png", 180, 160);
  add(t, "ela_phase1_face-perfume.png", 160, 200);
  add(t, "ela_phase1_machine-lezer.png", 70, 70);

  // The tip probe: its box is the working area of every tool tip. 48 px means the tip must come
  // within 24 px of a mole's centre: easy for a child, yet one mole at a time.
  add(t, "CloseSelected.png", 48, 48);
  add(t, "img_hand.png", 100, 80);

  // Blemishes, all on the face (scene space = layer space - 10 in x).
  add(t, "ela_phase1_head-skin.png", 90, 60);       // frown lines between the brows
  add(t, "ela_phase1_left-eye-skin.png", 110, 80);  // tired rings round each eye
  add(t, "ela_phase1_right-eye-skin.png", 110, 80);
  add(t, "ela_phase1_face-dot.png", 260, 250);  // dirt over the whole face
  add(t, "ela_phase1_injuri3.png", 60, 50);
  add(t, "ela_phase1_injuri-2.png", 60, 50);
  add(t, "ela_phase1_injuri-4.png", 60, 50);
  add(t, "ela_phase1_mole.png", 30, 30);
  add(t, "ela_phase1_wax-hair-1.png", 80, 34);  // upper lip
  add(t, "ela_phase1_wax-hair-2.png", 70, 34);  // between the brows
  add(t, "ela_phase1_wax-hair-3.png", 70, 34);  // chin
  // The strip swaps its texture for the three frames of the pull, which keep its rectangle: all
  // four share one size, a little larger than the largest patch so it covers it.
  add(t, "ela_phase1_wax-cloth.png", 100, 50);
  addRange(t, "ela_phase1_wax_cloth_animation-%d.png", 1, 3, 100, 50);
}

// --- salon: the make-up scene --------------------------------------------------------------------
void addMakeUp(Table& t) {
  add(t, "vd_makup_i_pad.png", 768, 1024);
  add(t, "vd_makup_chair.png", 600, 580);  // at (384, 295): armrests under both hands

  // Items on the girl. Variants of one item swap textures in place, which keeps the rectangle, so
  // every variant of an item has the size of its first picture.
  addRange(t, "vd_makup_tool3_%d.png", 1, 5, 400, 170);   // earrings, hanging from both ears
  addRange(t, "vd_makup_tool4_%d.png", 1, 7, 260, 50);    // eyebrows, like the plain brows
  addRange(t, "vd_makup_tool5_%d.png", 1, 10, 300, 100);  // eye shadow, under the eyes
  addRange(t, "vd_makup_pap_%d.png", 1, 5, 300, 110);     // lashes and liner, over the eyes
  addRange(t, "vd_makup_tool7_%d.png", 1, 7, 340, 170);   // blush and face paint on the cheeks
  addRange(t, "vd_makup_tool8_%d.png", 1, 8, 90, 50);     // lipstick, like the plain lips
  addRange(t, "vd_makup_tool9_%d.png", 1, 4, 160, 280);   // a braid over her left shoulder (shown at 0.9)

  // Panel buttons and their previews: rows on the right are 115..125 apart and on the left
  // 120..160 (item 4's preview stands at y 180, 20 above its first button), so 100 x 100 keeps
  // every pair apart, including the hidden button 9 at (650, 140) that is item 9's hit area.
  addRange(t, "vd_makup_btn_%d.png", 1, 9, 100, 100);
  addRange(t, "vd_makup_tool3_pan_%d.png", 1, 5, 100, 100);
  addRange(t, "vd_makup_tool4_pan_%d.png", 1, 7, 100, 100);
  addRange(t, "vd_makup_tool5_pan1_%d.png", 1, 10, 100, 100);
  addRange(t, "vd_makup_pap_pan_%d.png", 1, 5, 100, 100);
  addRange(t, "vd_makup_tool7_pan_%d.png", 1, 7, 100, 100);
  addRange(t, "vd_makup_tool8_pan_%d.png", 1, 8, 100, 100);
  addRange(t, "vd_makup_tool9_pan_%d.png", 1, 4, 100, 100);
  add(t, "vd_makup_pannal_1.png", 190, 620);
  add(t, "vd_makup_pannal_2.png", 190, 640);

  // Creams: the stick works 20 left and 40 up of the finger, the applicator at the finger itself.
  add(t, "vd_makup_use_stick.png", 80, 140);
  add(t, "vd_makup_use2_use.png", 130, 130);
  add(t, "vd_makup_use_cream.png", 300, 270);
  add(t, "vd_makup_use2_cream.png", 300, 220);
  add(t, "fire.png", 32, 32);  // the eraser brush, never shown
}

// --- mini-games (artB) ---
void addMiniGames(Table& t) {
  (void)t;  // the mini-game pictures' sizes go here
}
// --- end of mini-games ---

Table build() {
  Table t;
  addMenus(t);
  addSpa(t);
  addMakeUp(t);
  addMiniGames(t);
  return t;
}

}  // namespace

const std::map<std::string, PictureSize>& pictureSizes() {
  static const Table table = build();
  return table;
}

bool hasPictureSize(const std::string& file) { return pictureSizes().count(file) != 0; }

PictureSize pictureSize(const std::string& file) {
  auto it = pictureSizes().find(file);
  if (it == pictureSizes().end()) {
    std::fprintf(stderr, "assetgen: no size for %s in the size table\n", file.c_str());
    return PictureSize{};
  }
  return it->second;
}

}  // namespace assetgen
