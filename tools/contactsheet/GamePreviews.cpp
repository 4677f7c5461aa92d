// Preview tables of the six mini-games and the ball games' result screen: every picture at the
// position, scale, anchor and z-order its scene gives it (hidden helpers left out unless their box
// matters to play, such as the ball games' throwing machines).
#include <string>

#include "Preview.h"

namespace contactsheet {

namespace {

// One girl in her layer: shadow, body and face, the left-hand layer mirrored.
void addGirl(Preview& p, int girl, double layerX, double layerY, bool mirrored, double shadowDx,
             double shadowDy, double faceX, double faceY, double faceDx) {
  const std::string n = std::to_string(girl);
  // Both offsets are added to the position of each picture added until they are cleared below, so
  // the parts keep their in-layer coordinates: a body at (500, 400) in the layer at (-300, 200)
  // lands at (200, 600).
  p.offsetX = layerX;
  p.offsetY = layerY;
  // The three parts share z 2 and ties draw in table order, so the shadow has to be added first
  // and the face last.
  p.add("baseball_char" + n + "_shadow1.png", 500 + shadowDx, 400 + shadowDy, 2).flipX = mirrored;
  p.add("char" + n + "_body_1.png", 500, 400, 2).flipX = mirrored;
  // flipX turns the picture but not its position, so the face is moved by hand: girl 1's face at
  // 525 is 25 right of the body, and -50 puts it 25 left, at 475.
  p.add("char" + n + "_face_1.png", faceX + faceDx, faceY, 2).flipX = mirrored;
  // The caller goes on adding scene-level pictures to the same preview, and a leftover offset
  // would shift them too.
  p.offsetX = 0;
  p.offsetY = 0;
}

void baseball() {
  Preview p{"baseball"};
  p.add("baseball_bg.png", 384, 512, 1);
  // level 3 and up: girl 1 on both sides (the left one mirrored, with its second offsets)
  addGirl(p, 1, -300, 200, true, 30, -80, 525, 615, -50);
  addGirl(p, 1, 120, 200, false, -30, -70, 525, 615, 0);
  // The box flag stays on by default, so the machines keep their outline in the boxed variant
  // while the picture itself is faint.
  p.add("tennis_ball_auto_machine.png", 130, 670, 2).opacity = 0.35;
  p.add("tennis_ball_auto_machine.png", 600, 670, 2).opacity = 0.35;
  p.add("baseball_ball.png", 510, 630, 5);
  p.add("baseball_ball.png", 420, 860, 5);
  p.add("Bomb.png", 250, 760, 5);
  p.add("baseball_ball.png", 330, 520, 5);
  p.add("Bomb_Animation6.png", 560, 420, 5);
  // The reference points into the item list, which the next add may reallocate, so the bat's
  // fields are set before anything else is added. Anchor (0.7, 0.7) puts the point shared with the
  // ball, (330, 520), up and to the right of the bat picture's centre.
  Placement& bat = p.add("baseball_bat.png", 330, 520, 6);
  bat.anchorX = 0.7;
  bat.anchorY = 0.7;
  bat.flipX = true;
  p.add("TennisTouch.png", 330, 520, 50);
  p.add("loading_panel_bg1.png", 140, 600, 4);
  p.add("loading_panel_progress2.png", 140, 600, 4);
  p.add("time-button.png", 630, 950, 1);
  p.add("MENU.png", 160, 900, 100, 1.2);
  p.add("ColorTap_menu.png", 950, 92, 1, 0.65);
  // A copy is stored, so the preview must be complete before this call.
  addPreview(p);

  Preview c{"baseball_countdown"};
  c.add("baseball_bg.png", 384, 512, 1);
  addGirl(c, 4, 120, 200, false, -30, -70, 530, 610, 0);
  // z 7 draws the ball over the count at z 5, although it is added first.
  c.add("baseball_ball.png", 384, 500, 7);
  c.add("Count3.png", 384, 512, 5);
  c.add("time-button red.png", 630, 950, 1);
  c.add("loading_panel_bg1.png", 140, 600, 4);
  c.add("MENU.png", 160, 900, 100, 1.2);
  addPreview(c);
}

void basketball() {
  Preview p{"basketball"};
  p.add("BasketBall_bg.png", 384, 512, 1);
  // level 3 and up with Selected_Character 1: girl 4 on the left, girl 1 on the right
  addGirl(p, 4, -300, 100, true, 30, -80, 530, 610, -50);
  addGirl(p, 1, 120, 100, false, -30, -70, 530, 610, 0);
  p.add("Basketball.png", 510, 530, 5);
  p.add("Basketball.png", 280, 445, 5, 0.5);
  p.add("Basketball.png", 430, 800, 5);
  p.add("Bomb.png", 200, 700, 5);
  p.add("BasketBall_hand_ani_1.png", 430, 800, 50);
  p.add("loading_panel_bg1.png", 140, 600, 4);
  p.add("loading_panel_progress2.png", 140, 600, 4);
  p.add("time-button.png", 630, 950, 1);
  p.add("ColorTap_menu.png", 160, 900, 100, 0.7);
  addPreview(p);
}

void results() {
  // Pass 0 builds the baseball screen and pass 1 the basketball one; board and stars are shared,
  // while name, background and button art depend on the pass.
  for (int basket = 0; basket < 2; ++basket) {
    Preview p{basket ? "basketball_result" : "baseball_result"};
    p.add(basket ? "BasketBall_bg.png" : "baseball_bg.png", 384, 512, 0);
    p.add("level_complete_board.png", 384, 512, 1);
    p.add("level_complete_star-2.png", 560, 570, 2);
    p.add("level_complete_star-1.png", 210, 570, 3);
    p.add("level_complete_star-1.png", 384, 570, 3);
    if (basket) {
      p.add("ColorTap_menu.png", 240, 400, 4, 0.7);
      p.add("ColorTap_Next.png", 384, 400, 4, 0.7);
      p.add("ColorTap_Replay.png", 530, 400, 4, 0.7);
    } else {
      p.add("MENU.png", 240, 400, 4, 1.2);
      p.add("NEXT.png", 384, 400, 4, 0.9);
      p.add("replay.png", 530, 400, 4, 1);
    }
    addPreview(p);
  }
}

void flappy() {
  Preview p{"flappy"};
  // a moment into the run: camera at x 1200, so the layer is shifted by 384 - 1200
  const double c = 1200;
  // The shift is -816, so x 1200 lands in the middle of the 768-wide view and x 816 to 1584 is
  // what shows. Positions below are in the layer's own coordinates.
  p.offsetX = 384 - c;
  // The tiles are 766 apart, 2 less than the design width, and their centres land at -432, 334 and
  // 1100 on screen.
  for (int i = 0; i < 3; ++i) p.add("Flying_Bird_Bg.png", 384 + i * 766, 512, 0);
  for (int i = 0; i < 3; ++i) p.add("Flying_Bird_Grass.png", 384 + i * 766, 100, 0);
  // pillars flipped upright: the tallest (centre y 225) and the lowest (25)
  const double pillars[][2] = {{1100, 225}, {1580, 25}, {2050, 130}};
  for (const auto& pl : pillars) {
    Placement& pillar = p.add("Piller.png", pl[0], pl[1], 0);
    // A half turn reverses both axes and flipX undoes the left-right part, which leaves a pure
    // top-to-bottom flip.
    pillar.rotation = 180;
    pillar.flipX = true;
  }
  p.add("Flying_Bird_Coin.png", 1265, 700, 3);
  p.add("Flying_Bird_Coin.png", 1340, 775, 3);
  p.add("Flying_Bird_Coin.png", 1415, 700, 3);
  p.add("Flying_Bird_Ballon.png", 1820, 260, 3);
  p.add("Flying_Bird_Star1.png", 1250, 330, 3);
  p.add("Flying_Bird_Star2.png", 1350, 330, 3);
  p.add("bee1.png", 1500, 820, 10, 0.8);
  p.add("WaterDropBlast.png", 1180, 640, 3);
  // 1000 in the layer is 184 on screen, the same x as the bird in the tutorial preview.
  Placement& bird = p.add("Flying_Bird_Ani1.png", c - 200, 620, 5);
  bird.rotation = -20;
  p.add("Intersection.png", c - 200, 620, 5).opacity = 0.5;
  // Written relative to c, the panel, timer and score cancel the camera shift and stay put on
  // screen if c changes.
  p.add("WISDOM_Button_Panel.png", c, 942, 5);
  p.add("Timer_bg.png", c - 231, 960, 5);
  p.add("score_bg.png", c + 224, 999, 5);
  p.add("LFD_pre.png", c - 250, 850, 20);
  addPreview(p);

  // A new Preview starts with zero offsets, so these are plain screen positions.
  Preview t{"flappy_tutorial"};
  t.add("Flying_Bird_Bg.png", 384, 512, 0);
  t.add("Flying_Bird_Grass.png", 384, 100, 0);
  t.add("Flying_Bird_Ani1.png", 184, 512, 5);
  t.add("HelpScreen_FlappyFruit.png", 384, 512, 10);
  t.add("Tutorial_flappy.png", 384, 512, 25);
  t.add("Play_Button_Bg.png", 381, 200, 25);
  t.add("WISDOM_Button_Panel.png", 384, 942, 5);
  t.add("Timer_bg.png", 223, 960, 5);
  t.add("score_bg.png", 530, 999, 5);
  addPreview(t);

  Preview s{"flappy_scoreboard"};
  s.add("Flying_Bird_Bg.png", 384, 512, 0);
  s.add("Flying_Bird_Grass.png", 384, 100, 0);
  s.add("Flying_Bird_Ani6.png", 184, 140, 5);
  s.add("Level_Complete_BOX.png", 384, 512, 50);
  s.add("level_complete_MENU.png", 250, 400, 50);
  s.add("level_complete_REPLAY.png", 500, 400, 50);
  addPreview(s);
}

void frog() {
  Preview p{"frog"};
  p.add("Frog_sky.png", 384, 850, 1);
  p.add("Frog_sun.png", 500, 850, 2);
  p.add("frog_Cloud1.png", 150, 900, 3);
  p.add("frog_Cloud3.png", 560, 860, 3);
  p.add("frog_Cloud5.png", 700, 930, 3);
  Placement& bank1 = p.add("Frong_Main_Background_change.png", 0, 563, 5);
  // With anchorX 0 the x of 0 is the picture's left edge; y still refers to its centre.
  bank1.anchorX = 0;
  // z 3 keeps the river under the bank at z 5, and being added after the clouds draws it over
  // them.
  p.add("Frog_river.png", 384, 512, 3);
  p.add("Frog_river_animtion.png", 0, 320, 4).anchorX = 0;
  p.add("ColorTap_Box.png", 180, 150, 20);
  p.add("Frog_Get_Coin.png", 160, 150, 21, 0.5);
  // the first stand under the frog, one empty slot, then a batch of three
  for (double x : {384.0, 784.0, 984.0, 1184.0, -16.0, 184.0}) p.add("froge_stand.png", x, 320, 6);
  // The shadow and coin share z 12 and a point, so the shadow goes first; both sit 10 above the
  // centre of the stand at x 784.
  p.add("Frog_Get_Coin_Shedow.png", 784, 330, 12, 0.5);
  p.add("Frog_Get_Coin.png", 784, 330, 12, 0.5);
  p.add("Frog_Time-plus.png", 184, 330, 12, 0.5);
  p.add("Water_Ring_Anim13.png", 384, 450, 5);
  p.add("jelly_jump_Normal.png", 384, 350, 8);
  p.add("timer_background.png", 600, 900, 20);
  p.add("timer_foreground.png", 600, 900, 22);
  p.add("pause-button.png", 600, 750, 100, 0.9);
  addPreview(p);

  Preview s{"frog_splash"};
  s.add("Frog_sky.png", 384, 850, 1);
  s.add("Frong_Main_Background_change.png", 0, 563, 5).anchorX = 0;
  s.add("Frog_river.png", 384, 512, 3);
  s.add("froge_stand.png", 584, 320, 6);
  s.add("froge_stand.png", 184, 320, 6);
  s.add("Frog_Down_Water_Anim4.png", 384, 350, 7);
  s.add("jelly_jump_Happy.png", 560, 420, 8);
  addPreview(s);

  Preview b{"frog_board"};
  b.add("Frog_sky.png", 384, 850, 1);
  b.add("Frong_Main_Background_change.png", 0, 563, 5).anchorX = 0;
  b.add("Frog_river.png", 384, 512, 3);
  b.add("froge_stand.png", 384, 320, 6);
  b.add("jelly_jump_Normal.png", 384, 350, 8);
  // Converts a 0..255 opacity to 0..1, here about 0.51. The .0 matters: integer division would
  // give 0 and hide the picture.
  b.add("frog_Lev_comp_bg.png", 384, 512, 50).opacity = 130 / 255.0;
  b.add("ColorTap_Board1.png", 384, 512, 51);
  b.add("ColorTap_menu.png", 250, 400, 53, 0.8);
  b.add("ColorTap_Replay.png", 550, 400, 53, 0.8);
  addPreview(b);

  Preview j{"findjelly"};
  // Everything here is at z 0, so table order alone decides what covers what: a glass must follow
  // the picture it hides.
  j.add("findthejellyBACKGROUND.png", 384, 512, 0);
  j.add("JELLY.png", 558, 512, 0);
  j.add("POTTY.png", 244, 512, 0);
  j.add("glass.png", 244, 762, 0);  // lifted after a pick: the potty shows
  j.add("glass.png", 558, 552, 0);  // at rest over the jelly
  j.add("pause-button.png", 630, 900, 0);
  addPreview(j);

  Preview jb{"findjelly_board"};
  jb.add("findthejellyBACKGROUND.png", 384, 512, 0);
  jb.add("JELLY.png", 244, 512, 0);
  jb.add("POTTY.png", 558, 512, 0);
  jb.add("glass.png", 244, 762, 0);
  jb.add("glass.png", 558, 762, 0);
  jb.add("ColorTap_Board1.png", 384, 512, 1);
  jb.add("ColorTap_menu.png", 204, 412, 1, 0.7);
  jb.add("ColorTap_Next.png", 384, 412, 1, 0.7);
  jb.add("ColorTap_Replay.png", 564, 412, 1, 0.7);
  addPreview(jb);
}

// Adds the pitch back to front, all at z 0, so call it before adding other z 0 pictures or the
// pitch will cover them. Only the target's x differs between shots.
void footballPitch(Preview& p, double targetX) {
  p.add("footballsky.png", 384, 900, 0);
  p.add("footballcloud1.png", 100, 950, 0);
  p.add("footballcloud2.png", 420, 950, 0);
  p.add("footballcloud3.png", 620, 950, 0);
  p.add("footballbackground.png", 384, 512, 0);
  p.add("footballsun.png", 700, 920, 0);
  p.add("footballnet.png", 384, 750, 0);
  p.add("footballtarget.png", targetX, 770, 0);
  p.add("footballside.png", 74, 630, 0);
  p.add("footballside.png", 700, 630, 0);
}

void football() {
  Preview p{"football"};
  footballPitch(p, 500);
  // The shadow stands 24 left of the keeper here and in both shots below, so move the two
  // together.
  p.add("mainShadow-1.png", 360, 700, 1, 0.7);
  p.add("footballjellyHappy.png", 384, 700, 1, 0.7);
  p.add("football.png", 384, 150, 2);
  p.add("ColorTap_Box.png", 360, 935, 8, 0.9);
  p.add("pause-button.png", 150, 930, 0, 0.8);
  addPreview(p);

  // the judging moment of two shots: row 4 (a goal with the target at 580) and row 13 (a save)
  Preview g{"football_goal"};
  footballPitch(g, 580);
  // Rotation is clockwise, so 45 leans shadow and keeper to the right. The ball ends 10 left of
  // and 10 below the target's centre at (580, 770).
  Placement& shadow = g.add("mainShadow-1.png", 526, 700, 1, 0.7);
  shadow.rotation = 45;
  Placement& keeper = g.add("footballjellyNormal.png", 550, 700, 1, 0.7);
  keeper.rotation = 45;
  g.add("football.png", 570, 760, 2, 0.5);
  addPreview(g);

  Preview s{"football_save"};
  // The mirror case: keeper and shadow lean left by 45, and the ball at x 230 is 154 left of the
  // target's centre.
  footballPitch(s, 384);
  Placement& shadow2 = s.add("mainShadow-1.png", 256, 700, 1, 0.7);
  shadow2.rotation = -45;
  Placement& keeper2 = s.add("footballjellyHappy.png", 280, 700, 1, 0.7);
  keeper2.rotation = -45;
  s.add("football.png", 230, 790, 2, 0.5);
  addPreview(s);
}

// The call order is the order in which these previews enter the shared list.
void registerAll() {
  baseball();
  basketball();
  results();
  flappy();
  frog();
  football();
}

// Constructing this object runs registerAll during static initialisation, so no other code has to
// call it; a new table only needs a line above.
const PreviewSet games(registerAll);

}  // namespace

}  // namespace contactsheet
