// Flying fruit: the scrolling sky and meadow, candy pillars, the bird, the fruit and prizes it
// collects, the bees it dodges, and the screen furniture (top panel, clock, score, tutorial).
#include <algorithm>
#include <cmath>
#include <string>

#include "GameStyle.h"
#include "Icons.h"

namespace assetgen {

namespace {

// Paints the pictures of a side-scrolling bird game with cairo. Each draw function gets a context
// and a picture size and lays shapes from back to front, so later ones cover the joins of earlier
// ones. The current path is state shared by all steps: fills and outlines reuse it, so it has to
// be cleared before an unrelated shape begins. Some functions also serve as parts of larger
// pictures, moved and scaled through the context's matrix. registerAll ties the functions to PNG
// names, and the family object at the end carries registerAll to the tool.
constexpr const char* kFamily = "game-flappy";
constexpr const char* kRecipe = "flappy-v2";

// The background tile: the scene lays 50 of them side by side (2 px overlap), so every feature
// either repeats with the tile's width or stays inside it.
void drawMeadowSky(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, hex(0x7ec8ff), hex(0xe4f6ff));
  // The fill helpers keep the path so that an outline can follow, as in drawPillar. Without this
  // reset the sky rectangle would join the next shape.
  cairo_new_path(cr);
  // a faint rainbow inside the tile
  for (int i = 0; i < 5; ++i) {
    const Rgb bands[] = {palette::red, palette::orange, palette::lemon, palette::green, palette::blue};
    cairo_new_path(cr);
    // The radii fall 300, 286, 272, 258, 244, a step equal to the 14 px line width, so the
    // translucent bands touch without overlapping into darker rings. With y pointing down, angles
    // between pi and 2 pi form the upper half of the circle.
    cairo_arc(cr, w * 0.55, h * 0.62, 300 - i * 14, kPi * 1.08, kPi * 1.92);
    setColor(cr, bands[i].withAlpha(0.22));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
  }
  drawCloud(cr, 150, 170, 200, 80, 11, 0.95);
  drawCloud(cr, 520, 300, 160, 64, 12, 0.9);
  drawCloud(cr, 330, 470, 120, 50, 13, 0.8);
  drawSun(cr, 640, 300, 62);  // low enough to show under the top panel
  // far hills, then near hills with trees, both repeating with the tile
  cairo_new_path(cr);
  hillsPath(cr, 0, w, w, h * 0.7, 50, h, 21);
  fillLinear(cr, 0, h * 0.6, 0, h, hex(0xa9e3a0), hex(0x86d07f));
  strokeOutline(cr, 3, palette::outline.withAlpha(0.5));
  cairo_new_path(cr);
  hillsPath(cr, 0, w, w, h * 0.8, 40, h, 22);
  fillLinear(cr, 0, h * 0.72, 0, h, hex(0x7fd36f), hex(0x5cbd5a));
  strokeOutline(cr, 3, palette::outline.withAlpha(0.6));
  cairo_new_path(cr);
  for (double x : {90.0, 300.0, 470.0, 690.0}) {
    // The trunk runs from y - 40 to y + 10, which puts its foot exactly at h * 0.8, the height
    // given to the near hills.
    const double y = h * 0.8 - 10;
    cairo_new_path(cr);
    roundedRectPath(cr, x - 7, y - 40, 14, 50, 5);
    softShape(cr, palette::brown, 3);
    blobPath(cr, x, y - 62, 34, 30, 6, 0.12);
    softShape(cr, palette::green.darker(0.05), 3);
    for (int k = 0; k < 3; ++k) {
      // The three fruits sit at x offsets -14, 0 and 14; k % 2 drops only the middle one, by 14
      // px.
      ellipsePath(cr, x - 14 + k * 14, y - 66 + (k % 2) * 14, 5, 5);
      softShape(cr, palette::red, 1.5);
    }
  }
}

// One repeatable strip of ground, painted as soil, pebbles, grass band, blades and flowers. The
// wave and the flower spacing both divide a 768 px width evenly, so another width would break the
// pattern at the joins.
void drawGroundTile(cairo_t* cr, double w, double h) {
  const double grassTop = 40;
  // soil with pebbles
  cairo_rectangle(cr, 0, grassTop + 30, w, h - grassTop - 30);
  // The soil starts at y 70 and the wavy grass edge never rises above y 74 (40 + 40 - 6), so the
  // grass painted later always covers the soil's top edge.
  fillLinear(cr, 0, grassTop, 0, h, hex(0xc98b55), hex(0x9a6238));
  cairo_new_path(cr);
  Dice dice{41};
  for (int i = 0; i < 26; ++i) {
    const double x = dice.range(10, w - 10), y = dice.range(grassTop + 50, h - 10);
    ellipsePath(cr, x, y, dice.range(5, 11), dice.range(4, 7));
    setColor(cr, hex(0xe3b27f, 0.8));
    cairo_fill(cr);
  }
  // the grass band with a wavy edge that repeats every 96 px (8 per tile)
  cairo_new_path(cr);
  cairo_move_to(cr, 0, grassTop + 44);
  // Samples the wave every 4 px, 24 points to a period. At w = 768 the last point is sin(16 pi) =
  // 0, the same height as at x = 0, where the neighboring tile begins.
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, grassTop + 40 + 6 * std::sin(2 * kPi * x / 96));
  cairo_line_to(cr, w, grassTop);
  cairo_line_to(cr, 0, grassTop);
  cairo_close_path(cr);
  fillLinear(cr, 0, grassTop, 0, grassTop + 46, hex(0x8ee26c), hex(0x55b84c));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, grassTop + 44);
  // Retraces the same wave as an open line. Stroking the closed band instead would also draw its
  // left and right sides and show a seam at each tile. Keep this formula equal to the one used for
  // the fill.
  for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, grassTop + 40 + 6 * std::sin(2 * kPi * x / 96));
  setColor(cr, palette::outline.withAlpha(0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  drawGrassBlades(cr, 0, w, grassTop + 4, 34, hex(0x6fd35a), w, 3);
  cairo_move_to(cr, 0, grassTop + 2);
  cairo_line_to(cr, w, grassTop + 2);
  setColor(cr, hex(0x9ee87c));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The flowers stand at 60, 188 and so on to 700; the next tile's first one falls at 768 + 60 =
  // 828, again 128 px on. Their even number also keeps white and pink alternating across the join.
  for (int i = 0; i < 6; ++i)
    drawFlower(cr, 60 + i * 128, grassTop + 18, 8, i % 2 ? palette::pink : palette::white);
}

// A candy-cane column. The scene flips it vertically, so its frosted cap is drawn at the bottom of
// the picture and ends up on top.
void drawPillar(cairo_t* cr, double w, double h) {
  // The column is inset 14 px while the cap reaches to 2 px from each side, so the cap overhangs
  // it by 12 px.
  const double x0 = 14, x1 = w - 14;
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, 0, x1 - x0, h - 40);
  fillLinear(cr, x0, 0, x1, 0, palette::white, hex(0xf3e3ee));
  cairo_save(cr);
  // Confines the slanted stripes to the column, since they are drawn past its top and bottom. The
  // clip lasts until cairo_restore.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Each stripe is 26 px thick and repeats every 56 px, leaving 30 px of white, and drops 40 px
  // from left to right. Starting at -w, above the picture, lets the pattern run in from the top
  // without a bare corner.
  for (double y = -w; y < h; y += 56) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y + 40);
    cairo_line_to(cr, x1, y + 66);
    cairo_line_to(cr, x0, y + 26);
    cairo_close_path(cr);
  }
  fillLinear(cr, x0, 0, x1, 0, palette::hotPink, palette::rose);
  cairo_restore(cr);
  cairo_new_path(cr);
  // Spans y -10 to h - 40: the same lower edge as the filled column, but the top edge lies outside
  // the picture, so no line closes the column where it leaves the frame.
  cairo_rectangle(cr, x0, -10, x1 - x0, h - 30);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0 + 10, 0, 12, h - 40);
  setColor(cr, palette::white.withAlpha(0.45));
  cairo_fill(cr);
  // the frosted cap with drips running up the column (down once flipped)
  const double capY = h - 40;
  cairo_new_path(cr);
  cairo_move_to(cr, 2, h - 4);
  cairo_line_to(cr, 2, capY - 6);
  for (int i = 0; i < 4; ++i) {
    const double a = 2 + (w - 4) * i / 4.0, b = 2 + (w - 4) * (i + 1) / 4.0;
    const double drip = i % 2 ? 34 : 18;
    // Both control points sit drip px above the ends, so a scallop rises three quarters of that:
    // 13.5 px for 18 and 25.5 px for 34. Each curve starts where the previous one ended, keeping
    // the cap's edge unbroken.
    cairo_curve_to(cr, a + 4, capY - 6 - drip, b - 4, capY - 6 - drip, b, capY - 6);
  }
  cairo_line_to(cr, w - 2, h - 4);
  cairo_close_path(cr);
  fillLinear(cr, 0, capY - 40, 0, h, palette::cream, palette::lemon);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  Dice dice{9};
  const Rgb sprinkles[] = {palette::hotPink, palette::sky, palette::mint, palette::violet};
  for (int i = 0; i < 10; ++i) {
    cairo_save(cr);
    cairo_translate(cr, dice.range(12, w - 12), dice.range(capY, h - 12));
    cairo_rotate(cr, dice.range(0, kPi));
    roundedRectPath(cr, -6, -2, 12, 4, 2);
    // Cairo stores path points already transformed, so the sprinkle stays turned and in place
    // after the matrix is restored, and the next one starts from the unrotated picture.
    cairo_restore(cr);
    fillColor(cr, sprinkles[i % 4]);
    cairo_new_path(cr);
  }
}

// A round little bird facing right; `wingsUp` picks the flap's frame.
void drawBird(cairo_t* cr, double w, double h, bool wingsUp) {
  // The bird's size follows the height alone; the width only sets where the body stands. All other
  // parts are measured in r, so they scale together.
  const double cx = w * 0.46, cy = h * 0.54, r = h * 0.38;
  // tail feathers
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.95, cy - r * 0.1);
    // Half a turn points the ellipse's long axis to the left, behind the bird, and i * 0.35 fans
    // the three feathers about 20 degrees apart.
    cairo_rotate(cr, kPi + i * 0.35);
    ellipsePath(cr, r * 0.35, 0, r * 0.38, r * 0.14);
    cairo_restore(cr);
    softShape(cr, palette::orange, 3);
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r * 1.08, r);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.4, r * 1.5, palette::lemon, palette::orange);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  ellipsePath(cr, cx + r * 0.1, cy + r * 0.42, r * 0.6, r * 0.42);
  fillColor(cr, palette::cream.withAlpha(0.9));
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.25, cy - r * 0.6, r * 0.4, r * 0.2, 0.6);
  // beak and eye
  cairo_new_path(cr);
  cairo_move_to(cr, cx + r * 0.95, cy - r * 0.12);
  cairo_curve_to(cr, cx + r * 1.5, cy - r * 0.05, cx + r * 1.5, cy + r * 0.1, cx + r * 0.95, cy + r * 0.22);
  cairo_close_path(cr);
  softShape(cr, palette::coral, 3);
  drawEye(cr, cx + r * 0.48, cy - r * 0.25, r * 0.3, r * 0.36, palette::navy, true, true);
  ellipsePath(cr, cx + r * 0.55, cy + r * 0.25, r * 0.16, r * 0.09);
  fillColor(cr, palette::blush);
  cairo_new_path(cr);
  // the wing: up over the back or down under the belly
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.2, cy + r * 0.05);
  // Only the wing depends on wingsUp, so the body holds still when the two frames alternate. The
  // angle and the ellipse's offset change sign together: one frame puts the wing above the pivot,
  // the other below it.
  cairo_rotate(cr, wingsUp ? -0.9 : 0.7);
  cairo_new_path(cr);
  ellipsePath(cr, -r * 0.05, wingsUp ? -r * 0.35 : r * 0.3, r * 0.3, r * 0.55);
  cairo_restore(cr);
  softShape(cr, palette::orange.lighter(0.2), 3);
}

// A translucent red box with a solid edge. The 2 px inset leaves room for the outer half of the 2
// px outline.
void drawHitBox(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 2, 2, w - 4, h - 4, 8);
  fillColor(cr, palette::red.withAlpha(0.35));
  strokeOutline(cr, 2, palette::red);
}

// A jelly on a rounded tile with a star above it. The jelly sits 8 px below the center to make
// room for the star, whose position is fixed at y 24 instead of scaling with h.
void drawAppIcon(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 3, 3, w - 6, h - 6, 24);
  fillLinear(cr, 0, 0, 0, h, palette::pink, palette::violet);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  JellyLook look;
  look.body = palette::hotPink;
  look.face.mood = FaceStyle::Mood::Happy;
  drawJelly(cr, w / 2, h / 2 + 8, w * 0.62, h * 0.56, look);
  drawStar(cr, w / 2, 24, 14, palette::gold, 2.5);
  drawSparkle(cr, 22, 40, 14);
  drawSparkle(cr, w - 20, 70, 12);
}

// kind must be 1, 2 or 3, because kind - 1 indexes the color table without a check. It also sets
// the tilt: -0.15, 0 and 0.15 radians.
void drawStarPrize(cairo_t* cr, double w, double h, int kind) {
  const Rgb colors[] = {palette::gold, palette::hotPink, palette::sky};
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2 + 2);
  cairo_rotate(cr, (kind - 2) * 0.15);
  drawStar(cr, 0, 0, w / 2 - 4, colors[kind - 1], 3.5);
  cairo_restore(cr);
  drawSparkle(cr, w * 0.78, h * 0.2, 14);
}

// Paints the string, then the knot, then the balloon. The knot's tip reaches 2 px above the
// balloon's lowest point, so the balloon covers it and no gap shows between them.
void drawBalloon(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.36, rx = w / 2 - 5, ry = h * 0.33;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + ry + 6);
  cairo_curve_to(cr, cx - 10, cy + ry + 22, cx + 10, cy + ry + 34, cx - 2, h - 3);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 6, cy + ry + 8);
  cairo_line_to(cr, cx + 6, cy + ry + 8);
  cairo_line_to(cr, cx, cy + ry - 2);
  cairo_close_path(cr);
  softShape(cr, palette::red.darker(0.1), 2.5);
  ellipsePath(cr, cx, cy, rx, ry);
  fillRadial(cr, cx - rx * 0.3, cy - ry * 0.35, ry * 1.4, hex(0xff9aa0), palette::red);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  glossHighlight(cr, cx - rx * 0.35, cy - ry * 0.45, rx * 0.28, ry * 0.25, 0.8);
  drawHeart(cr, cx + 2, cy + 4, 22, palette::white.withAlpha(0.85), 0);
}

// A bee flying left, towards the bird; the two frames beat the wings.
void drawBee(cairo_t* cr, double w, double h, bool wingsUp) {
  const double cx = w * 0.52, cy = h * 0.58, rx = w * 0.34, ry = h * 0.28;
  // wings behind the body
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx + 4 + i * 14, cy - ry * 0.7);
    cairo_rotate(cr, (wingsUp ? -0.5 : 0.35) + i * 0.25);
    cairo_new_path(cr);
    // The pivot stays put in both frames; the raised wing is longer (0.75 against 0.55 of ry) and
    // its center lies further out, so the beat changes the shape as well as the angle.
    ellipsePath(cr, 0, wingsUp ? -ry * 0.5 : -ry * 0.35, ry * 0.45, ry * (wingsUp ? 0.75 : 0.55));
    cairo_restore(cr);
    fillColor(cr, palette::white.withAlpha(0.75));
    strokeOutline(cr, 2.5, palette::outline.withAlpha(0.8));
    cairo_new_path(cr);
  }
  // stinger and striped body
  cairo_new_path(cr);
  // The stinger's base lies inside the body's end at cx + rx, so the body painted next hides the
  // joint.
  cairo_move_to(cr, cx + rx * 0.9, cy - 5);
  cairo_line_to(cr, cx + rx + 14, cy);
  cairo_line_to(cr, cx + rx * 0.9, cy + 5);
  cairo_close_path(cr);
  softShape(cr, palette::outline, 2);
  ellipsePath(cr, cx, cy, rx, ry);
  fillRadial(cr, cx - rx * 0.3, cy - ry * 0.4, rx * 1.3, palette::lemon, palette::gold);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The stripes cover 0.05 to 0.25 and 0.5 to 0.7 of rx, both right of the center, which leaves
  // the left half clear for the face. They are full-height rectangles that the clip trims to the
  // body.
  for (double x : {cx + rx * 0.05, cx + rx * 0.5}) cairo_rectangle(cr, x, cy - ry, rx * 0.2, ry * 2);
  fillColor(cr, hex(0x3b2a40));
  cairo_restore(cr);
  cairo_new_path(cr);
  // The body's path was dropped to draw the stripes, so it is built again. Outlining waits until
  // the clip is gone; otherwise the outer half of the line would be cut away.
  ellipsePath(cr, cx, cy, rx, ry);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  glossHighlight(cr, cx - rx * 0.3, cy - ry * 0.5, rx * 0.35, ry * 0.2, 0.6);
  // antennae and a face on the leading (left) end
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx * 0.55 + i * 10, cy - ry * 0.8);
    cairo_curve_to(cr, cx - rx * 0.7 + i * 10, cy - ry * 1.5, cx - rx * 0.9 + i * 10, cy - ry * 1.6,
                   cx - rx * 0.95 + i * 10, cy - ry * 1.7);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, cx - rx * 0.95 + i * 10, cy - ry * 1.7, 4.5, 4.5);
    fillColor(cr, palette::outline);
    cairo_new_path(cr);
  }
  FaceStyle face;
  face.mood = FaceStyle::Mood::Grin;
  drawFace(cr, cx - rx * 0.5, cy + 2, rx * 0.75, face);
}

// A splash of eight drops around a soft core. All radii come from the width, so the picture has to
// be at least as tall as it is wide.
void drawDropBlast(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    const double px = cx + r * 0.72 * std::cos(a), py = cy + r * 0.72 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // The drop is modeled with its tip up, and the extra quarter turn makes the tip point away
    // from the center. At a = 0, for example, the drop lies to the right and its tip points right.
    cairo_rotate(cr, a + kPi / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 10, 0, 8, 12, 0, 12);
    cairo_curve_to(cr, -8, 12, -10, 0, 0, -14);
    cairo_close_path(cr);
    cairo_restore(cr);
    // The gradient is set after the rotation is undone, so every drop is white at the top and blue
    // at the bottom, whichever way it points.
    fillLinear(cr, 0, py - 14, 0, py + 14, palette::white, palette::sky);
    strokeOutline(cr, 2.5);
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r * 0.4, r * 0.4);
  fillRadial(cr, cx, cy, r * 0.4, palette::white, palette::sky.withAlpha(0.3));
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    // The offset of pi / 8 is half of the 45 degrees between drops, so each sparkle falls in a
    // gap.
    const double a = i * kPi / 2 + kPi / 8;
    drawSparkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 16, palette::white);
  }
}

void drawTopPanel(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  // Starting 5 px outside the picture keeps the outline of the top and both sides out of view;
  // only the scalloped lower edge shows.
  cairo_move_to(cr, -5, -5);
  cairo_line_to(cr, w + 5, -5);
  cairo_line_to(cr, w + 5, h - 40);
  // Counts down because the path has arrived at the right-hand side and must go back to the left.
  // Each curve reaches three quarters of the way from h - 40 to h - 2, so its lowest point is h -
  // 11.5, leaving room for the shadow.
  for (int i = 8; i >= 1; --i) {
    const double x0 = w * i / 8.0, x1 = w * (i - 1) / 8.0;
    cairo_curve_to(cr, x0 - 10, h - 2, x1 + 10, h - 2, x1, h - 40);
  }
  cairo_line_to(cr, -5, h - 40);
  cairo_close_path(cr);
  shadowOf(cr, 0, 6, 0.2);
  fillLinear(cr, 0, 0, 0, h, hex(0xfff0c2), hex(0xffcf7a));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  for (int i = 0; i < 16; ++i) {
    ellipsePath(cr, 24 + i * 48, h - 58, 5, 5);
  }
  setColor(cr, palette::orange.withAlpha(0.6));
  cairo_fill(cr);
}

// A pill-shaped plate with a drawn clock at the left and a dark window for the time. The plate
// ends 7 px above the bottom edge to leave space for its shadow.
void drawClockPlate(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 3, 3, w - 6, h - 10, (h - 10) / 2);
  shadowOf(cr, 0, 5, 0.25);
  fillLinear(cr, 0, 0, 0, h, palette::white, palette::cream);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // the clock face at the left end; the minutes and seconds are written right of it
  const double cx = 44, cy = h / 2 - 2, r = 28;
  ellipsePath(cr, cx, cy, r, r);
  softShape(cr, palette::sky, 3.5);
  ellipsePath(cr, cx, cy, r * 0.72, r * 0.72);
  fillColor(cr, palette::white);
  strokeOutline(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.4, cy + r * 0.1);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The game writes the time in white (red for the last ten seconds) right of the face: a dark
  // window keeps both readable.
  cairo_new_path(cr);
  // The window begins at 44 + 28 + 8 = 80 px and stops 12 px short of the right edge, so it is w -
  // 92 wide. Moving or resizing the clock face shifts the window with it.
  roundedRectPath(cr, cx + r + 8, 12, w - (cx + r + 8) - 12, h - 28, (h - 28) / 2);
  fillLinear(cr, 0, 12, 0, h - 16, hex(0x2a2f57), hex(0x1d2142));
  strokeOutline(cr, 2);
}

// A sign hanging from the top edge on two ribbons: the title stands at 97 px, the value at 170 px
// from its top.
void drawScorePlate(cairo_t* cr, double w, double h) {
  // The whole plate stands inside the top panel: the black title in its upper part, the score
  // written in white on a dark window below it (84 px from the top).
  cairo_new_path(cr);
  roundedRectPath(cr, 6, 3, w - 12, h - 10, 26);
  shadowOf(cr, 0, 5, 0.25);
  fillLinear(cr, 0, 3, 0, h, palette::white, hex(0xffe6f1));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // This line runs 8 px inside the plate's edge on all four sides, so the two rectangles must
  // change together.
  roundedRectPath(cr, 14, 11, w - 28, h - 26, 20);
  setColor(cr, palette::pink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {24.0, w - 24}) drawHeart(cr, x, 20, 12, palette::hotPink, 2);
  cairo_new_path(cr);
  // The window spans y 56 to 112, centered on the 84 px line where the score is written. These
  // heights are fixed and do not follow h, so the plate must stay tall enough to enclose them.
  roundedRectPath(cr, 30, 56, w - 60, 56, 18);
  fillLinear(cr, 0, 56, 0, 112, hex(0xd2457f), hex(0xa8306a));
  strokeOutline(cr, 2);
}

void drawHomeButton(cairo_t* cr, double w, double h) {
  ButtonStyle style;
  style.base = palette::teal;
  style.outlineWidth = 4;
  drawButton(cr, w, h, style, iconHouse);
}

// A picture of how to play: tap, the bird hops; fly past the candy, catch the fruit.
void drawTutorial(cairo_t* cr, double w, double h) {
  drawBoard(cr, 6, 6, w - 12, h - 12, palette::sky.darker(0.1), palette::cream);
  // a little scene inside
  cairo_save(cr);
  // The scene ends at h - 106, leaving a strip of board below it for the tapping marks. The same
  // path serves as the clip and as the area for the sky fill.
  roundedRectPath(cr, 44, 44, w - 88, h - 150, 24);
  cairo_clip_preserve(cr);
  fillLinear(cr, 0, 44, 0, h - 106, hex(0x9fdcff), hex(0xe4f6ff));
  cairo_new_path(cr);
  hillsPath(cr, 0, w, w, h - 150, 16, h, 31);
  fillColor(cr, hex(0x86d07f));
  cairo_new_path(cr);
  for (double x : {200.0, 430.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, h - 106);
    cairo_scale(cr, 0.5, -0.5);
    // The matrix steps act on the pillar in reverse order: center its 110 px width on zero, halve
    // and flip it, then move it to x on the scene's floor. The 110 by 640 pillar becomes 55 by 320
    // with its cap on top.
    cairo_translate(cr, -55, 0);
    drawPillar(cr, 110, 640);
    cairo_restore(cr);
  }
  // the bird's path: a hop after each tap, then a dive to the fruit
  cairo_new_path(cr);
  cairo_move_to(cr, 80, 300);
  // The dip between the hops ends at (330, 230), right at the top of the coin drawn below at (330,
  // 250) with radius 20. The last curve ends at (420, 165), level with the middle of the bird's
  // body and just behind it. Move these together.
  cairo_curve_to(cr, 110, 200, 150, 160, 210, 150);
  cairo_curve_to(cr, 270, 140, 300, 190, 330, 230);
  cairo_curve_to(cr, 350, 170, 380, 160, 420, 165);
  const double dash[] = {10, 10};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, palette::outline.withAlpha(0.55));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The dash pattern stays set on the context, so without this the outlines of the bird and the
  // coin would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_save(cr);
  cairo_translate(cr, 410, 120);
  drawBird(cr, 100, 84, true);
  cairo_restore(cr);
  drawCoin(cr, 330, 250, 20);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 250, 60);
  drawStarPrize(cr, 64, 64, 1);
  cairo_restore(cr);
  // tap, tap: a finger under the scene
  for (double x : {w * 0.3, w * 0.7}) {
    cairo_new_path(cr);
    ellipsePath(cr, x, h - 66, 34, 12);
    setColor(cr, palette::hotPink.withAlpha(0.35));
    cairo_fill(cr);
    drawSparkle(cr, x + 34, h - 84, 20, palette::gold);
    drawSparkle(cr, x - 34, h - 84, 16, palette::gold);
  }
  drawPointingHand(cr, w * 0.7 + 2, h - 96, 80);
}

// A translucent card whose middle is left free for the words. The bird and hand are placed from
// the center and from the top or bottom edge, so a change of size alters only the space between
// them.
void drawHelpPicture(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 6, 6, w - 12, h - 16, 40);
  shadowOf(cr, 0, 8, 0.25);
  fillColor(cr, palette::white.withAlpha(0.82));
  strokeOutline(cr, 4, palette::outline.withAlpha(0.8));
  cairo_new_path(cr);
  // the bird above the words and a tapping finger below them
  cairo_save(cr);
  cairo_translate(cr, w / 2 - 50, 18);
  drawBird(cr, 100, 84, false);
  cairo_restore(cr);
  for (double k : {-1.0, 1.0}) {
    cairo_new_path(cr);
    // The left arc runs from 0.7 to 1.3 pi and the right one from -0.3 to 0.3 pi, so both bulge
    // away from the bird. The new path before each matters: cairo_arc would otherwise draw a line
    // from the previous point.
    cairo_arc(cr, w / 2 + k * 70, 60, 16, kPi * (k < 0 ? 0.7 : -0.3), kPi * (k < 0 ? 1.3 : 0.3));
    setColor(cr, palette::sky);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  ellipsePath(cr, w / 2, h - 30, 40, 12);
  setColor(cr, palette::hotPink.withAlpha(0.35));
  cairo_fill(cr);
  drawPointingHand(cr, w / 2 + 2, h - 70, 60);
  drawSparkle(cr, w / 2 + 48, h - 50, 18, palette::gold);
  drawSparkle(cr, w / 2 - 48, h - 50, 14, palette::gold);
}

void drawPlayBackground(cairo_t* cr, double w, double h) {
  ButtonStyle style;
  style.shape = ButtonShape::Pill;
  style.base = palette::green;
  style.outlineWidth = 5;
  // No icon is passed here, unlike in drawHomeButton.
  drawButton(cr, w, h, style);
  drawSparkle(cr, 30, 26, 18);
  drawSparkle(cr, w - 28, h - 34, 14);
}

// Ties each file name to the function that paints it. Functions taking just a context and a size
// are passed directly; those needing a frame or kind are wrapped in lambdas that supply it.
void registerAll() {
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Bg.png", drawMeadowSky);
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Grass.png", drawGroundTile);
  addGamePicture(kFamily, kRecipe, "Piller.png", drawPillar);
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Ani1.png",
                 [](cairo_t* cr, double w, double h) { drawBird(cr, w, h, true); });
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Ani6.png",
                 [](cairo_t* cr, double w, double h) { drawBird(cr, w, h, false); });
  addGamePicture(kFamily, kRecipe, "Intersection.png", drawHitBox);
  addGamePicture(kFamily, kRecipe, "Icon.png", drawAppIcon);
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Coin.png",
                 [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2, w / 2 - 4); });
  // i is captured by value, so each callback keeps its own number, within the range 1 to 3 that
  // drawStarPrize accepts. The same number goes into the file name.
  for (int i = 1; i <= 3; ++i)
    addGamePicture(kFamily, kRecipe, "Flying_Bird_Star" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) { drawStarPrize(cr, w, h, i); });
  addGamePicture(kFamily, kRecipe, "Flying_Bird_Ballon.png", drawBalloon);
  addGamePicture(kFamily, kRecipe, "bee1.png",
                 [](cairo_t* cr, double w, double h) { drawBee(cr, w, h, true); });
  addGamePicture(kFamily, kRecipe, "bee2.png",
                 [](cairo_t* cr, double w, double h) { drawBee(cr, w, h, false); });
  addGamePicture(kFamily, kRecipe, "WaterDropBlast.png", drawDropBlast);
  addGamePicture(kFamily, kRecipe, "WISDOM_Button_Panel.png", drawTopPanel);
  addGamePicture(kFamily, kRecipe, "Timer_bg.png", drawClockPlate);
  addGamePicture(kFamily, kRecipe, "score_bg.png", drawScorePlate);
  addGamePicture(kFamily, kRecipe, "LFD_pre.png", drawHomeButton);
  addGamePicture(kFamily, kRecipe, "Tutorial_flappy.png", drawTutorial);
  addGamePicture(kFamily, kRecipe, "HelpScreen_FlappyFruit.png", drawHelpPicture);
  addGamePicture(kFamily, kRecipe, "Play_Button_Bg.png", drawPlayBackground);
}

// Nothing refers to this object by name: constructing it at program start is what hands over
// registerAll. It stands last because registerAll must already be declared.
const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
