// Baseball and basketball: the two fields, the balls, the bomb and its blast, the bat, the hidden
// throwing machine, the touch marker and hand, the progress bar, the clock and the countdown.
#include <algorithm>
#include <cmath>
#include <string>

#include "GameStyle.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-ballgames";
constexpr const char* kRecipe = "ballgames-v2";

// Design heights grow upwards while cairo's y grows downwards, so `standsTop` must be the larger
// number. The sky runs 2 px past the top of the stands so that no seam shows between them.
void drawSkyAndStands(cairo_t* cr, double w, const DesignFrame& f, double standsTop, double standsBottom) {
  cairo_rectangle(cr, 0, 0, w, f.y(standsTop) + 2);
  fillLinear(cr, 0, 0, 0, f.y(standsTop), hex(0x6fc3ff), hex(0xc9ecff));
  // The fill helpers leave the path in place so that an outline can follow; without this the sky's
  // rectangle would still be there for the next shape.
  cairo_new_path(cr);
  drawCloud(cr, 110, 70, 170, 70, 3);
  drawCloud(cr, 640, 110, 150, 60, 5);
  // the stands: rows of cheering dots
  const double top = f.y(standsTop), bottom = f.y(standsBottom);
  cairo_rectangle(cr, 0, top, w, bottom - top);
  fillLinear(cr, 0, top, 0, bottom, hex(0x8a6fd1), hex(0x6b52b5));
  cairo_new_path(cr);
  // A fixed seed gives the same crowd on every run.
  Dice dice{77};
  const Rgb crowd[] = {palette::pink, palette::gold,  palette::sky,
                       palette::mint, palette::coral, palette::white};
  for (double y = top + 12; y < bottom - 8; y += 18)
    for (double x = 8 + std::fmod(y, 2) * 6; x < w; x += 16) {
      ellipsePath(cr, x + dice.range(-2, 2), y + dice.range(-2, 2), 6, 6);
      // The remainder keeps the index within the six colours even if the draw came out as exactly
      // 1, since 6 % 6 is 0.
      setColor(cr, crowd[static_cast<int>(dice.next() * 6) % 6].withAlpha(0.9));
      cairo_fill(cr);
    }
  // the wall in front of the stands
  cairo_rectangle(cr, 0, bottom - 4, w, 26);
  fillLinear(cr, 0, bottom, 0, bottom + 26, palette::navy.lighter(0.2), palette::navy);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
}

// Paints from back to front: sky and stands, grass, dirt, inner grass, mound, bases, flowers.
// Heights of the main parts go through the design frame, while the sideways offsets are plain
// pixels around the centre line.
void drawBaseballField(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  drawSkyAndStands(cr, w, f, 900, 780);
  // outfield grass with mowing stripes
  const double grassTop = f.y(780) + 22;
  // The wall starts 4 px above the foot of the stands and is 26 px high, so it ends at f.y(780) +
  // 22, where the grass begins. Move one and the other must follow.
  cairo_rectangle(cr, 0, grassTop, w, h - grassTop);
  fillLinear(cr, 0, grassTop, 0, h, hex(0x7fd66a), hex(0x4fb34f));
  cairo_new_path(cr);
  // Stepping by two leaves a gap after each stripe: they start at 0, 192, 384 and 576, each 96 px
  // wide. They gather in one path and are filled together afterwards.
  for (int i = 0; i < 8; i += 2) {
    cairo_rectangle(cr, i * 96, grassTop, 96, h - grassTop);
  }
  setColor(cr, palette::white.withAlpha(0.1));
  cairo_fill(cr);
  // the infield: a dirt diamond with the pitcher's mound and bases
  const double cx = w / 2, homeY = f.y(70), topY = f.y(470);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, topY - 40);
  // The right side goes down from the top and the left side comes back up with the same offsets
  // negated, so a change to one curve needs its mirror changed too.
  cairo_curve_to(cr, cx + 260, topY - 30, cx + 380, homeY - 240, cx + 330, homeY - 110);
  cairo_line_to(cr, cx, homeY + 40);
  cairo_line_to(cr, cx - 330, homeY - 110);
  cairo_curve_to(cr, cx - 380, homeY - 240, cx - 260, topY - 30, cx, topY - 40);
  cairo_close_path(cr);
  fillLinear(cr, 0, topY, 0, homeY, hex(0xe9b27a), hex(0xd3935a));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // inner grass
  cairo_move_to(cr, cx, topY + 40);
  cairo_line_to(cr, cx + 200, (topY + homeY) / 2 + 20);
  cairo_line_to(cr, cx, homeY - 60);
  cairo_line_to(cr, cx - 200, (topY + homeY) / 2 + 20);
  cairo_close_path(cr);
  fillLinear(cr, 0, topY, 0, homeY, hex(0x8ee07a), hex(0x62c55c));
  strokeOutline(cr, 3, palette::white.withAlpha(0.8));
  cairo_new_path(cr);
  ellipsePath(cr, cx, (topY + homeY) / 2 + 20, 46, 22);
  fillLinear(cr, 0, 0, 0, h, hex(0xf0c08c), hex(0xd89a60));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // These are the four corners of the inner grass above, repeated; the bases leave the corners if
  // only one of the two is edited.
  const double bases[4][2] = {{cx, topY + 40},
                              {cx + 200, (topY + homeY) / 2 + 20},
                              {cx, homeY - 60},
                              {cx - 200, (topY + homeY) / 2 + 20}};
  for (const auto& b : bases) {
    cairo_new_path(cr);
    cairo_move_to(cr, b[0], b[1] - 14);
    cairo_line_to(cr, b[0] + 18, b[1]);
    cairo_line_to(cr, b[0], b[1] + 14);
    cairo_line_to(cr, b[0] - 18, b[1]);
    cairo_close_path(cr);
    softShape(cr, palette::white, 3);
  }
  // flowers along the foot of the wall
  Dice dice{5};
  // Ten flowers stand 78 px apart from x = 30 to 732, each shifted by up to 10 px sideways and up
  // to 14 px down, so the row looks planted by hand. Lemon comes first, then pink in turn.
  for (int i = 0; i < 10; ++i)
    drawFlower(cr, 30 + i * 78 + dice.range(-10, 10), grassTop + 26 + dice.range(0, 14), 9,
               i % 2 ? palette::pink : palette::lemon);
}

// Paints the wall and what hangs on it first, then the floor and its lines, and the hoop last,
// because the backboard and net stand in front of everything else.
void drawBasketballCourt(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  // the hall's wall with pennants
  const double floorTop = f.y(380);
  cairo_rectangle(cr, 0, 0, w, floorTop);
  fillLinear(cr, 0, 0, 0, floorTop, hex(0x7aa7e8), hex(0xb7d3ff));
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, i * 112 + 50, 0, 14, floorTop);
  }
  setColor(cr, palette::white.withAlpha(0.22));
  cairo_fill(cr);
  const Rgb flags[] = {palette::hotPink, palette::gold, palette::mint, palette::violet, palette::orange};
  // The loop count must match the number of entries in `flags`.
  for (int i = 0; i < 5; ++i) {
    const double x = 100 + i * 140, y = 60;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 34, y);
    cairo_line_to(cr, x + 34, y);
    cairo_line_to(cr, x, y + 80);
    cairo_close_path(cr);
    softShape(cr, flags[i], 3.5);
    drawStar(cr, x, y + 26, 12, palette::white, 2);
  }
  // windows high on the wall
  for (double x : {150.0, 618.0}) {
    cairo_new_path(cr);
    roundedRectPath(cr, x - 70, 180, 140, 110, 20);
    fillLinear(cr, 0, 180, 0, 290, hex(0xe8f7ff), hex(0x9fd4ff));
    strokeOutline(cr, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x, 180);
    cairo_line_to(cr, x, 290);
    cairo_move_to(cr, x - 70, 235);
    cairo_line_to(cr, x + 70, 235);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // a padded strip where the wall meets the floor
  cairo_rectangle(cr, 0, floorTop - 40, w, 40);
  fillLinear(cr, 0, floorTop - 40, 0, floorTop, palette::hotPink, palette::rose);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // wooden floor with boards and court lines
  cairo_rectangle(cr, 0, floorTop, w, h - floorTop);
  fillLinear(cr, 0, floorTop, 0, h, hex(0xf3c47f), hex(0xd99a52));
  cairo_new_path(cr);
  // The boards fan out to give depth: neighbouring lines are 60 * 0.45 = 27 px apart at the wall
  // and 60 * 1.6 = 96 px apart at the bottom edge.
  for (int i = -6; i < 14; ++i) {
    cairo_move_to(cr, w / 2 + i * 60 * 0.45, floorTop);
    cairo_line_to(cr, w / 2 + i * 60 * 1.6, h);
  }
  setColor(cr, hex(0xb97a3a, 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipsePath(cr, w / 2, f.y(180), 260, 90);
  setColor(cr, palette::white.withAlpha(0.85));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The stroke of the ellipse cleared the path but kept the colour and width, so this line across
  // the floor matches it.
  cairo_move_to(cr, 0, f.y(330));
  cairo_line_to(cr, w, f.y(330));
  cairo_stroke(cr);
  // the hoop the batted balls fly into: rim around (280, 445)
  const double rimX = f.x(280), rimY = f.y(452);
  cairo_new_path(cr);
  roundedRectPath(cr, rimX - 90, f.y(600), 180, 130, 14);
  // The shadow goes down before the fill, which then covers the part of it inside the board.
  shadowOf(cr, 0, 6, 0.25);
  fillLinear(cr, 0, f.y(600), 0, f.y(470), palette::white, hex(0xe6eefb));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  roundedRectPath(cr, rimX - 40, f.y(560), 80, 62, 6);
  setColor(cr, palette::red);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // net: a tapering mesh below the rim
  for (int i = 0; i <= 6; ++i) {
    // `t` runs from 0 at the left strand to 1 at the right. The outer strands start 46 px from the
    // middle of the rim and end 33 px from it, 70 px lower, which gives the net its taper.
    const double t = i / 6.0;
    cairo_move_to(cr, rimX - 46 + 92 * t, rimY);
    cairo_line_to(cr, rimX - 30 + 60 * t + (t - 0.5) * 6, rimY + 70);
  }
  for (int j = 1; j <= 3; ++j) {
    // Each cross string is narrower than the one above, with half widths of 40.7, 35.4 and 30.1
    // px, to follow the taper. Its control points lie 6 px lower, so it sags.
    const double y = rimY + j * 22, half = 46 - j * 5.3;
    cairo_move_to(cr, rimX - half, y);
    cairo_curve_to(cr, rimX - half / 2, y + 6, rimX + half / 2, y + 6, rimX + half, y);
  }
  setColor(cr, palette::white);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The rim comes after the net so that it covers the upper ends of the strands. Stroking 11 px
  // dark and then 6 px orange on the same path leaves 2.5 px of outline on either side.
  ellipsePath(cr, rimX, rimY, 48, 11);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 11);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::orange);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The body is drawn after the fuse and the cap because it has to hide their lower ends: the fuse
// starts about 0.96 r from the centre, just inside the circle. The red band comes last, over the
// body.
void drawBomb(cairo_t* cr, double w, double h) {
  const double r = w * 0.36, cx = w / 2 - 2, cy = h / 2 + 6;
  // fuse and its spark
  cairo_new_path(cr);
  cairo_move_to(cr, cx + r * 0.45, cy - r * 0.85);
  cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.3, cx + r * 1.1, cy - r * 1.1, cx + r * 1.05, cy - r * 1.45);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  setColor(cr, hex(0xd9b38c));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  drawSparkle(cr, cx + r * 1.05, cy - r * 1.45, 22, palette::gold);
  drawSparkle(cr, cx + r * 1.05, cy - r * 1.45, 12, palette::white);
  // cap
  cairo_new_path(cr);
  // Only the building of the path is rotated. Cairo keeps a finished path where it is when the
  // matrix is restored, so the cap stays tilted while its fill and outline are drawn in the
  // picture's own axes.
  cairo_save(cr);
  cairo_translate(cr, cx + r * 0.42, cy - r * 0.78);
  cairo_rotate(cr, 0.5);
  roundedRectPath(cr, -9, -7, 18, 14, 3);
  cairo_restore(cr);
  softShape(cr, palette::grey, 3);
  // body
  ellipsePath(cr, cx, cy, r, r);
  // The gradient's centre lies up and to the left of the ball's, so the light seems to come from
  // there and the body looks round.
  fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.5, hex(0x6b5a8a), hex(0x231a33));
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.22, 0.65);
  // a red warning band
  cairo_save(cr);
  // The band's thick stroke would stick out past the ball at both ends; the clip cuts it to the
  // circle, and the restore below lifts the clip again.
  ellipsePath(cr, cx, cy, r, r);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r, cy + r * 0.25);
  cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.5, cx + r * 0.4, cy + r * 0.5, cx + r, cy + r * 0.25);
  setColor(cr, palette::red);
  cairo_set_line_width(cr, r * 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Fourteen frames of a cartoon blast: a flash, a spiky fireball that swells and cools from white
// to red, rings of sparks flying out and puffs of smoke that linger and fade. Every quantity is a
// smooth function of the frame's time, so the frames run as one motion.
void drawBlast(cairo_t* cr, double w, double h, int frame) {
  // Frame 1 gives t = 0 and frame 14 gives t = 1; the divisor is the frame count less one, so it
  // must change if frames are added.
  const double t = (frame - 1) / 13.0;
  const double cx = w / 2, cy = h / 2, maxR = std::min(w, h) / 2 - 4;
  // At frame 4, t is 0.23 and `grow` is already 0.44: nearly half of the spread happens in the
  // first quarter of the time.
  const double grow = 1 - std::pow(1 - t, 2.2);                // fast out, easing in
  // The fireball is at full strength through frame 6 (t = 0.38), starts to fade once t passes
  // 0.45, and is gone from frame 12 (t = 0.85).
  const double fire = std::clamp((0.8 - t) / 0.35, 0.0, 1.0);  // full until the swell ends, then cools away
  // smoke puffs: appear after the flash, drift out and up, fade at the end
  const double smoke = std::clamp((t - 0.15) / 0.3, 0.0, 1.0) * std::clamp((1 - t) / 0.35, 0.0, 1.0);
  // The first factor brings the smoke in from t = 0.15 and the second takes it out after t = 0.65,
  // so frames 1 and 2 have none, and neither has frame 14.
  if (smoke > 0) {
    for (int i = 0; i < 7; ++i) {
      const double a = i * 2 * kPi / 7 + 0.3;
      const double d = maxR * (0.3 + 0.45 * grow);
      const double pr = maxR * (0.18 + 0.16 * grow);
      cairo_new_path(cr);
      // Seven puffs sit evenly on a circle that widens with `grow`. Cairo's y points down, so
      // subtracting t * 18 lifts them as time passes.
      ellipsePath(cr, cx + d * std::cos(a), cy + d * std::sin(a) - t * 18, pr, pr);
      fillRadial(cr, cx + d * std::cos(a), cy + d * std::sin(a) - t * 18, pr, hex(0xefe6f2, 0.95 * smoke),
                 hex(0xb3a6c4, 0.8 * smoke));
      strokeOutline(cr, 3, palette::outline.withAlpha(0.5 * smoke));
    }
    cairo_new_path(cr);
  }
  // fireball
  if (fire > 0) {
    const double r = maxR * (0.25 + 0.6 * grow);
    // The fireball is drawn only while t is below 0.8, so t * 1.2 stays under 1 without a clamp.
    // In the inner colour t * 3 passes 1 at a third of the time and needs one.
    const Rgb outer = palette::orange.mix(palette::red, t * 1.2);
    const Rgb inner = palette::white.mix(palette::lemon, std::min(1.0, t * 3));
    cairo_new_path(cr);
    starPath(cr, cx, cy, r, r * 0.62, 10, t * 40);
    fillRadial(cr, cx, cy, r, inner.withAlpha(fire), outer.withAlpha(fire));
    strokeOutline(cr, 4, palette::outline.withAlpha(fire * 0.8));
    cairo_new_path(cr);
    // The white core's points reach r * 0.62, exactly the depth of the notches in the star behind
    // it, so the core stays inside the orange one.
    starPath(cr, cx, cy, r * 0.62, r * 0.4, 8, -t * 60 + 20);
    fillRadial(cr, cx, cy, r * 0.62, palette::white.withAlpha(fire), palette::lemon.withAlpha(fire));
    cairo_new_path(cr);
  }
  // the flash ring of the first frames
  const double flash = std::max(0.0, 1 - t * 3);
  // The ring lasts for frames 1 to 5. While it is visible t * 3 is below 1, so its radius grows
  // from 0.4 of `maxR` and never passes `maxR`, as the line thins from 12 px towards 2.
  if (flash > 0) {
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, maxR * (0.4 + 0.6 * t * 3), maxR * (0.4 + 0.6 * t * 3));
    setColor(cr, palette::white.withAlpha(flash * 0.8));
    cairo_set_line_width(cr, 10 * flash + 2);
    cairo_stroke(cr);
  }
  // sparks flying out
  const double sparkAlpha = std::clamp((1 - t) / 0.4, 0.0, 1.0);
  // Ten sparks fly from 0.35 to 0.95 of `maxR` while their size falls from 24 to 14. They are
  // opaque until t = 0.6 and their alpha reaches 0 in the last frame.
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10 + 0.15;
    const double d = maxR * (0.35 + 0.6 * grow);
    drawSparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 14 + 10 * (1 - t),
                (i % 2 ? palette::gold : palette::white).withAlpha(sparkAlpha));
  }
}

// The bat, drawn from its knob (lower right) to its tip (upper left); the sweet spot three
// quarters of the way up sits on the anchor (0.3, 0.7) the scene puts on the touch point.
void drawBat(cairo_t* cr, double w, double h) {
  const double x0 = w - 14, y0 = h - 12, x1 = 16, y1 = 14;
  // Length and angle come from the two end points, so the bat can be drawn lying along the x axis
  // and still run from corner to corner at other picture sizes.
  const double len = std::hypot(x1 - x0, y1 - y0), angle = std::atan2(y1 - y0, x1 - x0);
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, angle);
  // along +x from knob to tip
  cairo_new_path(cr);
  // The outline goes out along one side and back along the other with the same numbers negated. It
  // swells from 7 px either side of the axis at the grip to about 22 near the tip, and the tip
  // reaches 2 px past `len`.
  cairo_move_to(cr, 6, -7);
  cairo_curve_to(cr, len * 0.4, -7, len * 0.55, -19, len * 0.8, -21);
  cairo_curve_to(cr, len * 0.95, -22, len + 2, -19, len + 2, 0);
  cairo_curve_to(cr, len + 2, 19, len * 0.95, 22, len * 0.8, 21);
  cairo_curve_to(cr, len * 0.55, 19, len * 0.4, 7, 6, 7);
  cairo_close_path(cr);
  fillLinear(cr, 0, -22, 0, 22, hex(0xf5cf92), hex(0xc98a45));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // grip tape and knob
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 14 + i * 12, -8);
    cairo_line_to(cr, 20 + i * 12, 8);
  }
  setColor(cr, palette::red);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipsePath(cr, 4, 0, 7, 11);
  softShape(cr, palette::brown, 3);
  cairo_restore(cr);
  // Back in the picture's own axes after the restore, so this position is a fraction of the
  // picture and not a distance along the bat.
  glossHighlight(cr, w * 0.3, h * 0.22, 26, 7, 0.5);
  // swoosh lines of the swing
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, w * 0.55, h * 0.78, 60 + i * 14, kPi * 1.05, kPi * 1.35);
    // An arc is joined by a straight line to the current point if there is one; starting a new
    // sub-path keeps the three swooshes apart.
    cairo_new_sub_path(cr);
  }
  setColor(cr, palette::white.withAlpha(0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void drawMachine(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 8, h * 0.35, w - 16, h * 0.55, 12);
  softShape(cr, palette::teal, 3.5);
  // The dome is centred on the body's top edge, so it has to come after the body to hide that
  // edge, and the dark opening after the dome.
  ellipsePath(cr, w * 0.35, h * 0.35, w * 0.26, h * 0.22);
  softShape(cr, palette::mint, 3.5);
  ellipsePath(cr, w * 0.35, h * 0.33, w * 0.14, h * 0.1);
  fillColor(cr, palette::outline);
  cairo_new_path(cr);
  for (double x : {w * 0.25, w * 0.75}) {
    ellipsePath(cr, x, h - 10, 9, 9);
    softShape(cr, palette::grey, 3);
  }
  drawStar(cr, w * 0.72, h * 0.6, 10, palette::gold, 2);
}

void drawTouchMarker(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 6;
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  // The disc is almost clear in the middle and stronger towards the ring, so what lies under the
  // marker stays visible.
  fillRadial(cr, cx, cy, r, palette::white.withAlpha(0.05), palette::lemon.withAlpha(0.35));
  setColor(cr, palette::outline.withAlpha(0.7));
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::lemon);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // The extra quarter of pi puts the sparkles on the diagonals, where they have more room than
    // at the sides: the ring comes within 6 px of the left and right edges.
    const double a = i * kPi / 2 + kPi / 4;
    drawSparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 16, palette::white);
  }
  drawSparkle(cr, cx, cy, 18, palette::white.withAlpha(0.9));
}

// A cartoon hand giving the ball a push: open (frame 1), then pressed forward (frame 2).
void drawHand(cairo_t* cr, double w, double h, int frame) {
  // Every pose value below is a resting number plus a multiple of `push`, so frame 1 is the plain
  // hand and frame 2 is squashed, tilted and has its fingers closer together.
  const double push = frame == 2 ? 1 : 0;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2 + 4);
  cairo_scale(cr, 1 + 0.08 * push, 1 - 0.1 * push);
  cairo_rotate(cr, -0.2 * push);
  const Rgb skin = palette::skin;
  // palm
  cairo_new_path(cr);
  roundedRectPath(cr, -20, -6, 40, 36, 14);
  softShape(cr, skin, 3.5);
  // four fingers spread, and the thumb
  for (int i = 0; i < 4; ++i) {
    // `i` - 1.5 runs from -1.5 to 1.5, which spreads the fingers evenly about the middle. The
    // quarter turn here is cancelled in the rotate call, so the first finger of frame 1 leans left
    // by 1.5 * 0.34 = 0.51 radians.
    const double a = -kPi / 2 + (i - 1.5) * (0.28 + 0.06 * (1 - push));
    cairo_save(cr);
    cairo_translate(cr, (i - 1.5) * 9, -4);
    cairo_rotate(cr, a + kPi / 2);
    cairo_new_path(cr);
    roundedRectPath(cr, -5.5, -30 + 4 * push, 11, 30, 5.5);
    softShape(cr, skin, 3);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, -18, 14);
  cairo_rotate(cr, -0.9 - 0.2 * push);
  cairo_new_path(cr);
  roundedRectPath(cr, -5.5, -24, 11, 24, 5.5);
  softShape(cr, skin, 3);
  cairo_restore(cr);
  // a sporty wristband
  cairo_new_path(cr);
  roundedRectPath(cr, -18, 26, 36, 10, 4);
  softShape(cr, palette::hotPink, 3);
  cairo_restore(cr);
  // The restore has undone the hand's transform, so these sparkles are placed from the picture's
  // top left corner and do not tilt with the push.
  if (push > 0) {
    for (int i = 0; i < 3; ++i) drawSparkle(cr, 12 + i * 26, 10 + (i % 2) * 8, 12, palette::gold);
  }
}

// The bar stands at (140, 600), where the left-hand girl's face is from the level both girls
// play: it is drawn slim and against the left edge of its box (design x 104..146), so her eyes and
// smile stay in sight beside it. The fill's box is 12 px further right than the frame's.
constexpr double kBarWidth = 42, kTrackWidth = 26, kTrackLeft = 10, kFillLeft = kTrackLeft + 2 - 12;

// The width passed in is left unnamed because the bar is narrower than its box; only the height
// follows the picture. The frame covers x 2 to 44 and the track x 10 to 36, so both share the
// centre line x = 23.
void drawProgressFrame(cairo_t* cr, double, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 2, 3, kBarWidth, h - 6, kBarWidth / 2);
  shadowOf(cr, 3, 4, 0.25);
  fillLinear(cr, 0, 0, kBarWidth, 0, palette::white, hex(0xdcd3ee));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // the empty track the fill rises in
  roundedRectPath(cr, kTrackLeft, (h - 396) / 2, kTrackWidth, 396, kTrackWidth / 2);
  fillLinear(cr, 0, 0, kBarWidth, 0, hex(0x5a3f7a), hex(0x3b2a55));
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  for (int i = 1; i < 4; ++i) {
    // The track is 396 px high and centred, so its top is 198 px above the middle and steps of 99
    // mark its quarters.
    const double y = h / 2 - 198 + i * 99;
    cairo_move_to(cr, kTrackLeft + 4, y);
    cairo_line_to(cr, kTrackLeft + kTrackWidth - 4, y);
  }
  setColor(cr, palette::white.withAlpha(0.25));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawStar(cr, 2 + kBarWidth / 2, 10, 9, palette::gold, 2);
}

void drawProgressFill(cairo_t* cr, double, double h) {
  // Two pixels less than the track on each side, matching the + 2 in `kFillLeft`: measured in the
  // frame's box the fill covers x 12 to 34, inside the track's 10 to 36.
  const double w = kTrackWidth - 4;
  cairo_new_path(cr);
  cairo_translate(cr, kFillLeft, 0);
  roundedRectPath(cr, 0, 3, w, h - 6, w / 2);
  // The gradient starts at the bottom edge, so green is at the foot, gold in the middle and pink
  // at the top.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, h, 0, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.78, 0.40);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.81, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.37, 0.64);
  cairo_set_source(cr, p);
  // The path is kept because the same rounded shape becomes the clip for the stripes and the
  // shine.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_clip(cr);
  // candy stripes
  cairo_new_path(cr);
  // Each stripe is 12 px thick, repeats every 28 px and is 13.2 px higher at its right end.
  // Starting above the top and running past the bottom leaves no bare corner at either end.
  for (double y = -w; y < h + w; y += 28) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y - w * 0.6);
    cairo_line_to(cr, w, y - w * 0.6 + 12);
    cairo_line_to(cr, 0, y + 12);
    cairo_close_path(cr);
  }
  setColor(cr, palette::white.withAlpha(0.22));
  cairo_fill(cr);
  cairo_rectangle(cr, 4, 0, 5, h);
  setColor(cr, palette::white.withAlpha(0.35));
  cairo_fill(cr);
  cairo_restore(cr);
}

// An alarm clock with a light face: the seconds are written over its middle by the scene.
void drawClock(cairo_t* cr, double w, double h, bool warning) {
  const Rgb rim = warning ? palette::red : palette::teal;
  const Rgb face = warning ? hex(0xffe3e3) : palette::cream;
  // The radius is taken from the tighter of the two directions, less a 6 px margin. The centre
  // sits 6 px low to leave room for the bells.
  const double cx = w / 2, cy = h / 2 + 6, r = std::min(w / 2, h / 2 - 6) - 6;
  // Bells and feet are mirrored by `side` and drawn before the case, which covers the parts that
  // reach under it.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    ellipsePath(cr, cx + side * r * 0.72, cy - r * 0.82, r * 0.3, r * 0.24);
    softShape(cr, rim.lighter(0.15), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * r * 0.6, cy + r * 0.8);
    cairo_line_to(cr, cx + side * r * 0.8, cy + r * 1.02);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  softShape(cr, rim, 4);
  ellipsePath(cr, cx, cy, r * 0.78, r * 0.78);
  fillLinear(cr, 0, cy - r, 0, cy + r, palette::white, face);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    // The twelve marks lie between 0.68 and 0.74 of `r`, just inside the face's edge at 0.78,
    // which leaves the middle free for the seconds.
    cairo_move_to(cr, cx + r * 0.68 * std::cos(a), cy + r * 0.68 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.74 * std::cos(a), cy + r * 0.74 * std::sin(a));
  }
  setColor(cr, palette::outline.withAlpha(0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.55, r * 0.35, r * 0.15, 0.6);
}

void drawCount(cairo_t* cr, double w, double h, int number) {
  // Indexed directly by `number`, which must be 0 to 3. The pictures use 1 to 3; the first entry
  // only fills slot 0 so that no subtraction is needed.
  const Rgb colors[4] = {palette::white, palette::green, palette::orange, palette::hotPink};
  const Rgb c = colors[number];
  cairo_new_path(cr);
  blobPath(cr, w / 2, h / 2 + 6, w * 0.4, h * 0.36, 9, 0.07);
  shadowOf(cr, 0, 8, 0.25);
  fillRadial(cr, w / 2, h / 2, w * 0.5, palette::white, c.lighter(0.55));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  TextStyle style;
  style.size = h * 0.72;
  style.weight = 900;
  style.fill = c.lighter(0.35);
  style.fillBottom = c.darker(0.1);
  style.outlineWidth = 9;
  // A limit for the number's width, a little narrower than the blob, which spans about 0.8 of the
  // picture.
  style.maxWidth = w * 0.7;
  drawText(cr, std::to_string(number), w / 2, h / 2 + 6, style);
  drawSparkle(cr, w * 0.18, h * 0.2, 34);
  drawSparkle(cr, w * 0.84, h * 0.78, 26, palette::lemon);
}

void registerAll() {
  addGamePicture(kFamily, kRecipe, "baseball_bg.png", drawBaseballField);
  addGamePicture(kFamily, kRecipe, "BasketBall_bg.png", drawBasketballCourt);
  // Both ball pictures take centre and radius from the width alone, so they need a square picture
  // to be centred.
  addGamePicture(kFamily, kRecipe, "baseball_ball.png",
                 [](cairo_t* cr, double w, double) { drawBaseball(cr, w / 2, w / 2, w / 2 - 3, 0.4); });
  addGamePicture(kFamily, kRecipe, "Basketball.png",
                 [](cairo_t* cr, double w, double) { drawBasketball(cr, w / 2, w / 2, w / 2 - 3, 0.3); });
  addGamePicture(kFamily, kRecipe, "Bomb.png", drawBomb);
  // `i` is captured by value, so each picture keeps its own frame number after the loop has moved
  // on; a reference would not outlive the loop.
  for (int i = 1; i <= 14; ++i)
    addGamePicture(kFamily, kRecipe, "Bomb_Animation" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) { drawBlast(cr, w, h, i); });
  addGamePicture(kFamily, kRecipe, "baseball_bat.png", drawBat);
  addGamePicture(kFamily, kRecipe, "tennis_ball_auto_machine.png", drawMachine);
  addGamePicture(kFamily, kRecipe, "TennisTouch.png", drawTouchMarker);
  for (int i = 1; i <= 2; ++i)
    addGamePicture(kFamily, kRecipe, "BasketBall_hand_ani_" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) { drawHand(cr, w, h, i); });
  addGamePicture(kFamily, kRecipe, "loading_panel_bg1.png", drawProgressFrame);
  addGamePicture(kFamily, kRecipe, "loading_panel_progress2.png", drawProgressFill);
  addGamePicture(kFamily, kRecipe, "time-button.png",
                 [](cairo_t* cr, double w, double h) { drawClock(cr, w, h, false); });
  addGamePicture(kFamily, kRecipe, "time-button red.png",
                 [](cairo_t* cr, double w, double h) { drawClock(cr, w, h, true); });
  for (int i = 1; i <= 3; ++i)
    addGamePicture(kFamily, kRecipe, "Count" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) { drawCount(cr, w, h, i); });
}

// Nothing else here refers to `registerAll`; it is handed over when this object is constructed at
// program start, so without the object none of these pictures would be registered.
const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
