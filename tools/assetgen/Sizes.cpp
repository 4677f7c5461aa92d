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

  // Play button at (389, 405) and sound button at (544, 284): 200 and 100 end at x 489 and start
  // at x 494, so a touch between them can only mean one of them.
  add(t, "MainScreen_play-button.png", 200, 200);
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
  add(t, "vd_phase1_char_hair_part.png", 160, 320);  // the lock over her right shoulder
  // The dyed hair that replaces the three locks covers the whole hairdo (450 x 440 at (405, 670))
  // from its centre at (409, 683), so no brown end shows below it.
  add(t, "vd_phase1_char_on_head.png", 460, 470);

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
  addRange(t, "vd_makup_tool9_%d.png", 1, 4, 200, 280);   // a braid over her left shoulder (shown at 0.9)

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
  add(t, "vd_makup_hair_part.png", 160, 320);  // the dyed shoulder lock of the make-up scene
  add(t, "vd_makup_use_cream.png", 300, 270);
  add(t, "vd_makup_use2_cream.png", 300, 220);
  add(t, "fire.png", 32, 32);  // the eraser brush, never shown
}

// --- mini-games (artB) ---
// Shared by the mini-games: result boards, pause panels and their round buttons.
void addGameBoards(Table& t) {
  // Board backdrops cover the screen; the panel itself is drawn in the middle (x 84..684,
  // y 262..782 in design points), which holds every button row (y 400..500) and caption (y 530..680)
  // the boards carry.
  add(t, "ColorTap_Board1.png", 768, 1024);
  add(t, "frog_Lev_comp_bg.png", 768, 1024);  // the frog board's touch blocker
  // Round board buttons stand 180 apart at scale 0.7 (find-the-jelly board), 190 apart at 0.8
  // (pause panels) and 146 apart at 0.7 (basketball results): 180 px gives 126..144 px on screen,
  // so neighbours keep at least 18 px and a tap between two of them hits neither.
  add(t, "ColorTap_menu.png", 180, 180);
  add(t, "ColorTap_Next.png", 180, 180);
  add(t, "ColorTap_Replay.png", 180, 180);
  add(t, "ColorTap_resume.png", 180, 180);
  // Score box: frog coin icon (160) and counter (220) inside at full size; football title (320)
  // and value (430) inside at x scale 0.9 (243..477).
  add(t, "ColorTap_Box.png", 260, 90);
  add(t, "pause-button.png", 100, 100);
  // Wide picture buttons of the baseball games. On the result screen MENU (x 1.2), NEXT (x 0.9) and replay
  // (x 1) stand at x 240, 384 and 530: 124 wide leaves 14 px and 28 px between them.
  add(t, "MENU.png", 124, 64);
  add(t, "NEXT.png", 124, 64);
  add(t, "replay.png", 124, 64);
  // Ball-game result board at (384, 512): the stars (y 570, x 210..560), the title (y 680) and the
  // buttons (y 400) all lie on it.
  add(t, "level_complete_board.png", 580, 470);
  add(t, "level_complete_star-1.png", 150, 144);  // full and empty stars pile up in one place
  add(t, "level_complete_star-2.png", 150, 144);
}

// Baseball and basketball: the girls stand in layers at body point (500, 400); the ball leaves the
// right-hand girl's hand at layer point (390, 430) and the mirrored girl's at (600, 430).
void addBallGames(Table& t) {
  add(t, "baseball_bg.png", 768, 1024);
  add(t, "BasketBall_bg.png", 768, 1024);
  // Body 240 x 320 around (500, 400): layer x 380..620, y 240..560. The throwing hand at x 390 is
  // inside it, the neck (y 560) meets the face, centred 215 higher. Both frames and all shadows
  // share the size because the throw animation swaps them in place.
  for (int girl = 1; girl <= 4; ++girl) {
    addRange(t, ("char" + std::to_string(girl) + "_body_%d.png").c_str(), 1, 2, 240, 320);
    addRange(t, ("char" + std::to_string(girl) + "_face_%d.png").c_str(), 1, 2, 190, 200);
    addRange(t, ("baseball_char" + std::to_string(girl) + "_shadow%d.png").c_str(), 1, 2, 240, 320);
  }
  // Thrown objects grow to scale 1 in flight; the touch marker's box is what must meet them, so a
  // 64 px ball and an 80 px marker forgive a child's tap by about 70 px around the ball's centre.
  add(t, "baseball_ball.png", 64, 64);
  add(t, "Basketball.png", 80, 80);
  add(t, "Bomb.png", 80, 80);
  addRange(t, "Bomb_Animation%d.png", 1, 14, 200, 200);
  add(t, "TennisTouch.png", 80, 80);
  // The basketball touch marker swaps to the hand frames and back, so they share its size.
  addRange(t, "BasketBall_hand_ani_%d.png", 1, 2, 80, 80);
  add(t, "baseball_bat.png", 190, 150);  // its anchor (0.3, 0.7) is the barrel's sweet spot
  // The machines are never shown, yet their boxes swallow taps: 100 x 90 around (130, 670) and
  // (600, 670) keeps that dead zone clear of both throwing hands (x 300 and 510).
  add(t, "tennis_ball_auto_machine.png", 100, 90);
  // Progress frame and fill at (140, 600): the fill sits inside the frame's rim.
  add(t, "loading_panel_bg1.png", 76, 420);
  add(t, "loading_panel_progress2.png", 52, 396);
  // Clock at (630, 950); the red frame replaces the plain one in place.
  add(t, "time-button.png", 110, 100);
  add(t, "time-button red.png", 110, 100);
  addRange(t, "Count%d.png", 1, 3, 260, 300);
}

// Flying fruit. The bird flies between the ground (dead below y 140) and the ceiling (taps above
// y 800 no longer lift it); pillars stand with their centres at y 25..225.
void addFlappy(Table& t) {
  add(t, "Flying_Bird_Bg.png", 768, 1024);    // tiles side by side, 2 px overlap
  add(t, "Flying_Bird_Grass.png", 768, 200);  // at y 100: grass tops at about y 160
  // 640 high puts the pillar tops at y 345..545: the lowest still rises well above the ground line,
  // the highest leaves 255 px under the ceiling, more than five hit boxes, to fly over it.
  add(t, "Piller.png", 110, 640);
  add(t, "Flying_Bird_Ani1.png", 100, 84);  // the flap swaps the two frames in place
  add(t, "Flying_Bird_Ani6.png", 100, 84);
  // The hit box is smaller than the bird, so a feather brushing a pillar does not end the game.
  add(t, "Intersection.png", 56, 46);
  add(t, "Icon.png", 114, 114);
  // Items of a group stand 75 (diagonal) or 100 apart: 64 px keeps them apart.
  add(t, "Flying_Bird_Coin.png", 64, 64);
  addRange(t, "Flying_Bird_Star%d.png", 1, 3, 64, 64);
  add(t, "Flying_Bird_Ballon.png", 70, 110);
  addRange(t, "bee%d.png", 1, 2, 100, 90);  // shown at 0.8
  add(t, "WaterDropBlast.png", 130, 130);
  // Top panel at (384, 959), y 894..1024, holds the clock plate (223, 960) and the score plate
  // (530, 957) whole: shallow, so that a bird flying high is hidden less and never wholly.
  add(t, "WISDOM_Button_Panel.png", 768, 130);
  add(t, "Timer_bg.png", 230, 84);   // "1:" at 233 and "00" at 293 sit right of its clock face
  add(t, "score_bg.png", 190, 122);  // y 896..1018: title at y 987, value at 934 in its window
  add(t, "LFD_pre.png", 100, 100);
  add(t, "Tutorial_flappy.png", 600, 560);         // at (384, 512), above the Play button
  add(t, "HelpScreen_FlappyFruit.png", 460, 320);  // its label sits in the middle
  add(t, "Play_Button_Bg.png", 280, 110);          // at (381, 200), clear of the tutorial
  // Scoreboard at bird x + 184: captions at y 620, values 530, buttons 400, 250 apart.
  add(t, "Level_Complete_BOX.png", 560, 480);
  add(t, "level_complete_MENU.png", 120, 120);
  add(t, "level_complete_REPLAY.png", 120, 120);
}

// Find the jelly: glasses rest at (244, 552) and (558, 552), 314 apart, over the jelly and the
// potty at y 512; lifted, they stand at y 762.
void addFindTheJelly(Table& t) {
  add(t, "findthejellyBACKGROUND.png", 768, 1024);
  // A resting glass (250 x 300: x +-125, y 402..702) covers a jelly or potty (x +-75, y 432..592)
  // even where the reveal puts it 20 or 30 off the glass's centre; the two glasses keep 64 px
  // between them; lifted (bottom at 612) a glass clears the jelly's top, so the reveal shows it.
  add(t, "glass.png", 250, 300);
  add(t, "JELLY.png", 150, 160);
  add(t, "POTTY.png", 150, 140);
}

// Frog jump: stands every 200 on y 320, the frog at (384, 350).
void addFrog(Table& t) {
  add(t, "Frog_sky.png", 768, 400);                       // at y 850: y 650 and up
  add(t, "Frog_river.png", 768, 1024);                    // water below the far bank
  add(t, "Frong_Main_Background_change.png", 1536, 420);  // 1536 apart, mirrored every other
  add(t, "Frog_river_animtion.png", 2072, 200);           // wraps at 2063: no seam shows
  add(t, "Frog_sun.png", 140, 140);
  add(t, "frog_Cloud1.png", 220, 100);  // clouds drift between y 820 and 930
  add(t, "frog_Cloud2.png", 180, 90);
  add(t, "frog_Cloud3.png", 260, 110);
  add(t, "frog_Cloud4.png", 200, 80);
  add(t, "frog_Cloud5.png", 160, 80);
  // A stand 170 wide leaves 30 px of water between neighbours and 230 px, more than a whole
  // stand, where a slot is empty: the player sees at a glance whether a short jump lands.
  add(t, "froge_stand.png", 170, 80);
  // The frog is centred on its eye child's point (57, 59); the closed eyes are drawn over it in a
  // picture of the same size, so the lids land on the eyes.
  add(t, "jelly_jump_Normal.png", 114, 118);
  add(t, "jelly_jump_Happy.png", 114, 118);
  add(t, "Frog_Eye-Close.png", 114, 118);
  add(t, "Frog_Get_Coin.png", 100, 100);  // shown at 0.5, on its glow
  add(t, "Frog_Get_Coin_Shedow.png", 120, 120);
  add(t, "Frog_Time-plus.png", 110, 110);
  addRange(t, "Frog_Down_Water_Anim%d.png", 1, 10, 240, 260);  // at (384, 350): water line at y 300
  addRange(t, "Water_Ring_Anim1%d.png", 1, 8, 320, 400);       // at (384, 450): rings at y 305
  add(t, "timer_background.png", 120, 120);
  add(t, "timer_foreground.png", 120, 120);
  // The hint's hops: ends 12 in from the bottom corners, so they span one slot (200) and two (400).
  add(t, "Frog_hop_short.png", 224, 100);
  add(t, "Frog_hop_long.png", 424, 150);
}

// Football: the judging compares the half-size ball with the goal zone, the keeper (at 0.7) and
// the net; tests/assets/FootballShotMatrixTest.cpp prints the outcome of every shot.
void addFootball(Table& t) {
  add(t, "footballsky.png", 768, 260);          // at y 900: the sky above the stands
  add(t, "footballbackground.png", 768, 1024);  // open above y 780, where sky and clouds show
  add(t, "footballsun.png", 130, 130);
  add(t, "footballcloud1.png", 200, 100);
  add(t, "footballcloud2.png", 240, 110);
  add(t, "footballcloud3.png", 180, 90);
  // The net (x 64..704, y 600..900) takes every judged shot that neither scores nor is saved, so
  // no judged shot is lost without a word.
  add(t, "footballnet.png", 640, 300);
  add(t, "footballside.png", 40, 440);  // the posts at x 74 and 700, from y 410 to 850
  // Goal zone 124: a half-size ball (50) scores within 87 px of the target's centre on both axes.
  // Wide enough that a swipe let go on any marker, from its centre to 20 px either side, scores
  // (the shot towards x 580 ends at x 500), and still only five or six of the sixteen judged shots
  // reach it from each target place.
  add(t, "footballtarget.png", 124, 124);
  // Keeper 240 x 120 at 0.7 (168 x 84, about 178 square when diving): wide arms make him save
  // most shots away from the target, and short enough that the high middle shots over his head
  // land in the net.
  add(t, "footballjellyHappy.png", 240, 120);
  add(t, "footballjellyNormal.png", 240, 120);
  add(t, "footballjellySad.png", 240, 120);
  add(t, "mainShadow-1.png", 240, 120);
  add(t, "football.png", 100, 100);  // a big ball to put a finger on
}

void addMiniGames(Table& t) {
  addGameBoards(t);
  addBallGames(t);
  addFlappy(t);
  addFindTheJelly(t);
  addFrog(t);
  addFootball(t);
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
