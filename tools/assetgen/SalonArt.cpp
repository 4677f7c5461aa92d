// Pictures of the spa treatment scene: the room, the two tool panels, the eight tools (as panel
// icons and as held in the hand), the blemishes on the girl's face, the cream and perfume coats,
// the hint hand and the tip probe.
//
// Held tools are drawn in pixel space around their anchor: the scene puts the anchor under the
// finger and tests the working tip at a fixed offset from it, so each tool's working end is drawn
// exactly at that offset (see `Held` below).
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "Girl.h"
#include "Registry.h"
#include "SalonKit.h"
#include "Sizes.h"
#include "Style.h"

namespace assetgen {

namespace {

// The source stamp covers the drawings in this file; the stamps of Girl and the salon kit cover
// the shared code they call, which can change without this file being recompiled. Being a
// std::string, it is built at start-up and has to stand above kSpa, whose constructor reads it.
const std::string kRecipe = std::string("spa|") + ASSETGEN_SOURCE_STAMP + Girl::stamp() + salonKitStamp();

using G = Girl;

// --- the room ------------------------------------------------------------------------------------

void drawSpaWall(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, palette::mint.lighter(0.35), palette::teal.lighter(0.35));
  cairo_new_path(cr);
  // rounded wall tiles
  setColor(cr, palette::white.withAlpha(0.25));
  cairo_set_line_width(cr, 3);
  // Tiles of 56 sit in cells of 64, which leaves joints 8 wide. The row number's parity shifts the
  // start: y = 40 is row 0 and begins at x = -32, y = 104 is row 1 and begins at 0, so the rows
  // are staggered by half a tile. All tiles go into one path and are stroked together.
  for (double y = 40; y < h; y += 64)
    for (double x = (static_cast<int>(y / 64) % 2) * 32 - 32; x < w; x += 64) {
      roundedRectPath(cr, x + 4, y + 4, 56, 56, 12);
    }
  cairo_stroke(cr);
  // floor
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, h - 150, w, 150);
  fillLinear(cr, 0, h - 150, 0, h, palette::cream, palette::peach.lighter(0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h - 150);
  cairo_line_to(cr, w, h - 150);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  drawConfetti(cr, 20, 20, w - 40, h - 200, 22, 301, 10, 22);
}

// (cx, by) is the middle of the foot and s the height of the wax. The flame starts just above it
// and ends at 1.5 s, so a candle of 34 needs 51 pixels of room above its shelf.
void candle(cairo_t* cr, double cx, double by, double s) {
  cairo_new_path(cr);
  roundedRectPath(cr, cx - s * 0.35, by - s, s * 0.7, s, s * 0.12);
  softShape(cr, palette::cream, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, by - s * 1.5);
  cairo_curve_to(cr, cx + s * 0.22, by - s * 1.25, cx + s * 0.15, by - s * 1.02, cx, by - s * 1.02);
  cairo_curve_to(cr, cx - s * 0.15, by - s * 1.02, cx - s * 0.22, by - s * 1.25, cx, by - s * 1.5);
  fillLinear(cr, 0, by - s * 1.5, 0, by - s, palette::lemon, palette::orange);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
}

void towelStack(cairo_t* cr, double cx, double by) {
  const Rgb colors[] = {palette::pink, palette::white, palette::sky};
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Every towel is 8 narrower than the one below and starts 4 further in, which keeps the stack
    // centred: widths 120, 112 and 104, piled upwards from `by`.
    roundedRectPath(cr, cx - 60 + i * 4, by - 30 * (i + 1), 120 - i * 8, 30, 14);
    softShape(cr, colors[i], 3.5);
  }
}

// The decor that stands behind the girl: an arched window with a view, shelves with towels and
// candles, and plants. Picture y runs from design 970 (top) down to 0.
void drawSpaBackdrop(cairo_t* cr, double /*w*/, double h) {
  // Turns design heights, which count upwards, into picture rows, which count downwards. It fits
  // the design only while the picture is 970 high, since then py(970) is row 0.
  auto py = [h](double designY) { return h - designY; };
  // the arch behind her head
  cairo_new_path(cr);
  cairo_move_to(cr, 150, py(240));
  cairo_line_to(cr, 150, py(640));
  // The half circle has to meet both walls: 384 - 234 = 150 and 384 + 234 = 618. From kPi to 2 *
  // kPi it passes over the top, at design height 640 + 234 = 874, which is also where the sky
  // gradient starts.
  cairo_arc(cr, 384, py(640), 234, kPi, 2 * kPi);
  cairo_line_to(cr, 618, py(240));
  cairo_close_path(cr);
  fillLinear(cr, 0, py(874), 0, py(240), palette::sky.lighter(0.3), palette::lilac.lighter(0.45));
  // Both strokes follow the same path. The broad white one comes first as the window frame, and
  // the thin one then runs along its middle, so swapping them would bury the line.
  strokeOutline(cr, 16, palette::white);
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  // clouds in the window
  blobPath(cr, 250, py(760), 50, 20, 5, 0.25);
  blobPath(cr, 520, py(700), 60, 22, 5, 0.25);
  fillColor(cr, palette::white.withAlpha(0.85));
  cairo_new_path(cr);
  glossHighlight(cr, 240, py(680), 50, 120, 0.25);
  // shelves high up on both sides (the tool panels stand in front lower down)
  for (int side : {0, 1}) {
    // The shelves span 10 to 158 and 610 to 758. Their top edge is at design height 770, the same
    // value that the towels and candles below use for their feet, so all of these move together.
    const double x0 = side ? 610 : 10;
    cairo_new_path(cr);
    roundedRectPath(cr, x0, py(770), 148, 18, 8);
    softShape(cr, palette::brown.lighter(0.35), 3.5);
  }
  towelStack(cr, 84, py(770));
  candle(cr, 650, py(770), 26);
  candle(cr, 690, py(770), 34);
  candle(cr, 730, py(770), 22);
  // potted plants at the arch's feet
  for (double cx : {120.0, 648.0}) {
    for (int i = -2; i <= 2; ++i) {
      // The leaves fan out around the middle of the pot's rim, from -0.7 to 0.7 radians. An
      // ellipse centred 60 above the pivot with a half height of 56 ends 4 short of it, so the
      // leaves appear to spring from the pot. For i = -1 the remainder is -1, which still counts
      // as true, so the two greens alternate evenly.
      cairo_save(cr);
      cairo_translate(cr, cx, py(300));
      cairo_rotate(cr, i * 0.35);
      cairo_new_path(cr);
      ellipsePath(cr, 0, -60, 18, 56);
      softShape(cr, i % 2 ? palette::green : palette::green.lighter(0.15), 3.5);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 45, py(300));
    cairo_line_to(cr, cx + 45, py(300));
    cairo_line_to(cr, cx + 34, py(220));
    cairo_line_to(cr, cx - 34, py(220));
    cairo_close_path(cr);
    softShape(cr, palette::coral, 3.5);
  }
  // bubbles drifting up
  for (int i = 0; i < 14; ++i) {
    // Multiplying and wrapping scatters the bubbles without a random source, so every run draws
    // the same picture. For i = 5, 685 wraps to 35 and gives x = 95, while 1055 wraps to 495 and
    // gives design height 825.
    const double bx = 60 + std::fmod(i * 137.0, 650), byy = py(330 + std::fmod(i * 211.0, 560));
    const double r = 8 + (i % 4) * 5;
    cairo_new_path(cr);
    ellipsePath(cr, bx, byy, r, r);
    fillRadial(cr, bx - r * 0.3, byy - r * 0.3, r * 1.3, palette::white.withAlpha(0.7),
               palette::sky.withAlpha(0.25));
    strokeOutline(cr, 2, palette::white);
    cairo_new_path(cr);
  }
}

// --- tools ---------------------------------------------------------------------------------------

void bottle(cairo_t* cr, double cx, double by, double bw, double bh, const Rgb& glass, const Rgb& cap) {
  // (cx, by) is the middle of the bottom edge. The cap starts 1.28 bh above it and reaches down to
  // 0.96 bh, overlapping the glass a little so that no gap shows; allow for the 1.28 when choosing
  // bh.
  cairo_new_path(cr);
  roundedRectPath(cr, cx - bw / 2, by - bh, bw, bh, bw * 0.28);
  fillLinear(cr, cx - bw / 2, 0, cx + bw / 2, 0, glass.lighter(0.3), glass.darker(0.1));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  roundedRectPath(cr, cx - bw * 0.22, by - bh - bh * 0.28, bw * 0.44, bh * 0.32, 6);
  softShape(cr, cap, 4);
  // label with a heart
  roundedRectPath(cr, cx - bw * 0.34, by - bh * 0.66, bw * 0.68, bh * 0.38, 8);
  fillColor(cr, palette::white.withAlpha(0.9));
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  // The label runs from 0.66 to 0.28 bh above the foot, so 0.47 is its middle.
  drawHeart(cr, cx, by - bh * 0.47, bh * 0.22, glass.darker(0.1), 2);
  glossHighlight(cr, cx - bw * 0.28, by - bh * 0.72, bw * 0.08, bh * 0.2, 0.7);
}

// The working tip of a held tool, where the scene's tip offset puts it; every held tool is drawn
// around it (pixel coordinates, y down).
struct Held {
  double anchorX, anchorY;  // pixel position of the anchor (finger)
  double tipX, tipY;        // pixel position of the working tip
};

// ax and ay are fractions of the picture, with ay counted from the bottom, and dx and dy are
// pixels with y up, as the scene counts them. Both vertical values are flipped here. In a 200 x
// 100 picture, 0.9, 0.85, -160, -10 puts the anchor at (180, 15) and the tip at (20, 25). The
// numbers passed in have to agree with the scene's own anchor and offset, or the tool would work
// beside its drawn tip.
Held held(double w, double h, double ax, double ay, double dx, double dy) {
  const double px = ax * w, py = (1 - ay) * h;
  return Held{px, py, px + dx, py - dy};
}

void hairBrush(cairo_t* cr, double w, double h) {
  const Held t = held(w, h, 0.9, 0.85, -160, -10);
  // The handle stops 62 right of the tip, under the metal sleeve that covers 44 to 70, and the
  // bristles then start at 46. Drawing from handle to bristles hides both joints.
  rod(cr, t.anchorX + 14, t.anchorY - 4, t.tipX + 62, t.tipY + 2, 20, palette::hotPink);
  cairo_new_path(cr);
  roundedRectPath(cr, t.tipX + 44, t.tipY - 14, 26, 30, 5);
  softShape(cr, palette::grey, 3.5);
  // bristles dipped in dye, ending at the tip
  cairo_move_to(cr, t.tipX + 46, t.tipY - 16);
  cairo_curve_to(cr, t.tipX + 20, t.tipY - 20, t.tipX - 6, t.tipY - 10, t.tipX - 8, t.tipY + 2);
  cairo_curve_to(cr, t.tipX - 6, t.tipY + 14, t.tipX + 20, t.tipY + 24, t.tipX + 46, t.tipY + 18);
  cairo_close_path(cr);
  // The gradient runs from right to left, from clean bristles at the sleeve to full dye at the
  // working end.
  fillLinear(cr, t.tipX + 46, 0, t.tipX - 8, 0, palette::cream, palette::hairDyed);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  ellipsePath(cr, t.tipX + 2, t.tipY + 22, 5, 7);
  fillColor(cr, palette::hairDyed);
  strokeOutline(cr, 2);
  cairo_new_path(cr);
}

void waxSpatula(cairo_t* cr, double w, double h) {
  const Held t = held(w, h, 0.9, 0.1, -60, 120);
  rod(cr, t.anchorX + 6, t.anchorY + 6, t.tipX + 14, t.tipY + 30, 18, palette::brown.lighter(0.35));
  cairo_save(cr);
  cairo_translate(cr, t.tipX, t.tipY);
  // Subtracting a quarter turn makes local +y point from the tip to the finger, so the blade can
  // be drawn upright around the origin. Here the finger is 60 right of and 120 below the tip: 63.4
  // degrees becomes a turn of -26.6.
  cairo_rotate(cr, std::atan2(t.anchorY - t.tipY, t.anchorX - t.tipX) - kPi / 2);
  cairo_new_path(cr);
  roundedRectPath(cr, -22, -22, 44, 58, 20);
  softShape(cr, palette::brown.lighter(0.45), 3.5);
  // honey-coloured wax on the blade
  blobPath(cr, 0, -6, 20, 16, 5, 0.15);
  fillLinear(cr, 0, -22, 0, 12, palette::gold.lighter(0.3), palette::orange);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  glossHighlight(cr, -6, -12, 6, 4, 0.9);
  cairo_restore(cr);
}

// Drawn around (cx, cy) with the cap towards local -y and the nut's point at +s. The angle turns
// the whole figure, face included, so callers aim the cap by choosing where +y should point.
void acorn(cairo_t* cr, double cx, double cy, double s, double angle, bool face) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.55, -s * 0.1);
  cairo_curve_to(cr, -s * 0.6, s * 0.55, -s * 0.2, s * 0.9, 0, s * 1.0);
  cairo_curve_to(cr, s * 0.2, s * 0.9, s * 0.6, s * 0.55, s * 0.55, -s * 0.1);
  cairo_close_path(cr);
  softShape(cr, palette::orange.darker(0.1), 4);
  // the scrubbing cap
  cairo_move_to(cr, -s * 0.68, -s * 0.05);
  cairo_curve_to(cr, -s * 0.7, -s * 0.6, s * 0.7, -s * 0.6, s * 0.68, -s * 0.05);
  cairo_curve_to(cr, s * 0.3, s * 0.08, -s * 0.3, s * 0.08, -s * 0.68, -s * 0.05);
  cairo_close_path(cr);
  softFill(cr, palette::brown);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, palette::darkBrown.withAlpha(0.5));
  cairo_set_line_width(cr, 2);
  for (double x = -s * 0.7; x < s * 0.7; x += s * 0.16) {
    cairo_move_to(cr, x, -s * 0.6);
    cairo_line_to(cr, x + s * 0.2, 0);
    cairo_move_to(cr, x + s * 0.2, -s * 0.6);
    cairo_line_to(cr, x, 0);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  roundedRectPath(cr, -s * 0.07, -s * 0.62, s * 0.14, s * 0.2, 3);
  softShape(cr, palette::darkBrown, 3);
  if (face) drawFace(cr, 0, s * 0.42, s * 0.75, FaceStyle{FaceStyle::Mood::Happy});
  glossHighlight(cr, -s * 0.25, s * 0.25, s * 0.1, s * 0.2, 0.5);
  cairo_restore(cr);
}

void faceAcorn(cairo_t* cr, double w, double h) {
  const Held t = held(w, h, 0.5, 0.2, -30, 90);
  // the cap (the scrubbing side) leads, up and to the left, at the tip
  const double a = std::atan2(t.anchorY - t.tipY, t.anchorX - t.tipX) - kPi / 2;
  // centre it so that the cap's middle lies just past the tip, towards the finger
  const double len = std::hypot(t.anchorX - t.tipX, t.anchorY - t.tipY);
  // (ux, uy) is the unit vector from the tip to the finger. The offset (-30, 90) gives a length of
  // 94.9 and a direction of (0.32, 0.95), so the acorn's centre lands about 8 right of and 23
  // below the tip. An offset of zero would divide by zero here.
  const double ux = (t.anchorX - t.tipX) / len, uy = (t.anchorY - t.tipY) / len;
  acorn(cr, t.tipX + 24 * ux, t.tipY + 24 * uy, 50, a, true);
  drawConfetti(cr, t.tipX - 20, t.tipY - 20, 40, 30, 4, 9, 8, 14);
}

void maskBrush(cairo_t* cr, double w, double h) {
  const Held t = held(w, h, 0.2, 0.3, 105, -40);
  // handle from the upper left, through the finger, to the bristles at the tip
  const double dx = t.tipX - t.anchorX, dy = t.tipY - t.anchorY, len = std::hypot(dx, dy);
  // This vector points from the finger to the tip, the reverse of the one in faceAcorn. The handle
  // therefore starts 40 behind the finger and stops 48 short of the tip, where the sleeve from -52
  // to -34 covers its end.
  const double ux = dx / len, uy = dy / len;
  rod(cr, t.anchorX - ux * 40, t.anchorY - uy * 40, t.tipX - ux * 48, t.tipY - uy * 48, 16, palette::violet);
  cairo_save(cr);
  cairo_translate(cr, t.tipX, t.tipY);
  // Local +x now runs on past the tip, so the bristles and sleeve lie at negative x and the origin
  // falls just inside the bristles' rounded end.
  cairo_rotate(cr, std::atan2(uy, ux));
  cairo_new_path(cr);
  roundedRectPath(cr, -52, -12, 18, 24, 4);
  softShape(cr, palette::grey, 3);
  cairo_move_to(cr, -36, -14);
  cairo_line_to(cr, -4, -20);
  cairo_curve_to(cr, 4, -12, 4, 12, -4, 20);
  cairo_line_to(cr, -36, 14);
  cairo_close_path(cr);
  fillLinear(cr, -36, 0, 4, 0, palette::cream, palette::lime);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void moleRemover(cairo_t* cr, double w, double h, bool onPanel) {
  // The icon and the held tool share all the drawing below and differ only in these two points.
  // The icon needs no scene offset, so it spans its picture from the lower right to the upper
  // left.
  Held t = onPanel ? Held{w - 12, h - 16, 14, 18} : held(w, h, 0.8, 0.2, -120, 85);
  rod(cr, t.anchorX + 12, t.anchorY + 8, t.tipX + 26, t.tipY + 20, 22, palette::sky.darker(0.1));
  rod(cr, t.tipX + 30, t.tipY + 24, t.tipX + 6, t.tipY + 5, 9, palette::grey);
  // the little suction ring at the tip
  cairo_new_path(cr);
  // The ring's centre is 5 pixels from the working tip and its radius is 8, so the tip lies inside
  // it.
  ellipsePath(cr, t.tipX + 4, t.tipY + 3, 8, 8);
  fillColor(cr, palette::white);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // grip bands and a button
  const double mx = (t.anchorX + t.tipX) / 2 + 20, my = (t.anchorY + t.tipY) / 2 + 16;
  // The handle's ends are shifted from the anchor and the tip by (12, 8) and (26, 20), so its
  // middle is off by (19, 14). The 20 and 16 above follow that shift and keep the button on the
  // handle.
  ellipsePath(cr, mx, my, 7, 7);
  fillColor(cr, palette::hotPink);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
}

void laserWand(cairo_t* cr, double w, double h) {
  const Held t = held(w, h, 0.9, 0.2, -155, 40);
  // a chunky wand from the grip (bottom right) to the emitter (top left)
  rod(cr, t.anchorX + 14, t.anchorY + 6, t.tipX + 40, t.tipY + 10, 34, palette::white);
  cairo_save(cr);
  const double a = std::atan2(t.anchorY - t.tipY, t.anchorX - t.tipX);
  cairo_translate(cr, t.tipX, t.tipY);
  // Here local +x runs from the tip back towards the grip. Positive x is therefore along the body,
  // where the head, screen and button sit, and only the nozzle reaches to -6, in front of the tip.
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  roundedRectPath(cr, 4, -20, 40, 40, 12);
  softShape(cr, palette::hotPink, 3.5);
  cairo_move_to(cr, 4, -12);
  cairo_line_to(cr, -6, -8);
  cairo_line_to(cr, -6, 8);
  cairo_line_to(cr, 4, 12);
  cairo_close_path(cr);
  softShape(cr, palette::grey, 3);
  // buttons and a screen on the body
  roundedRectPath(cr, 60, -10, 34, 20, 5);
  fillLinear(cr, 60, 0, 94, 0, palette::teal.lighter(0.4), palette::teal);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  ellipsePath(cr, 108, 0, 6, 6);
  fillColor(cr, palette::red);
  strokeOutline(cr, 2);
  cairo_new_path(cr);
  cairo_restore(cr);
  glossHighlight(cr, (t.anchorX + t.tipX) / 2, (t.anchorY + t.tipY) / 2 - 4, 40, 5, 0.6);
}

void laserHead(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, w / 2, h / 2);
  // Both stops have the same red and only alpha falls to 0, so the glow fades out without changing
  // its hue.
  fillRadial(cr, cx, cy, w / 2, hex(0xff4060, 0.9), hex(0xff4060, 0));
  cairo_new_path(cr);
  drawSparkle(cr, cx, cy, w * 0.8, palette::white);
  ellipsePath(cr, cx, cy, 8, 8);
  fillColor(cr, palette::white);
  cairo_new_path(cr);
}

// The syringe, needle down-left. `pushed` empties it (second frame of the injection).
void syringeAt(cairo_t* cr, double tipX, double tipY, double angle, double barrel, bool pushed) {
  cairo_save(cr);
  // The needle's point becomes the origin and the syringe extends along +x: needle from 0 to 40,
  // hub from 38 to 52, barrel from 50 onwards. Callers give the point and the direction in which
  // the body leads away from it.
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  // needle along +x from the tip
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, -2, 40, 4);
  fillColor(cr, palette::grey.darker(0.1));
  strokeOutline(cr, 2);
  cairo_new_path(cr);
  roundedRectPath(cr, 38, -9, 14, 18, 4);
  softShape(cr, palette::grey, 3);
  // barrel
  roundedRectPath(cr, 50, -17, barrel, 34, 8);
  fillColor(cr, palette::white.withAlpha(0.85));
  cairo_save(cr);
  cairo_clip_preserve(cr);
  const double full = pushed ? barrel * 0.15 : barrel * 0.7;
  cairo_rectangle(cr, 50, -17, full, 34);
  fillLinear(cr, 0, -17, 0, 17, palette::sky.lighter(0.3), palette::blue.lighter(0.2));
  cairo_new_path(cr);
  cairo_restore(cr);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < 5; ++i) {
    cairo_move_to(cr, 50 + i * barrel / 5, -17);
    cairo_line_to(cr, 50 + i * barrel / 5, -8);
  }
  cairo_stroke(cr);
  // plunger
  const double px = 50 + barrel + (pushed ? -barrel * 0.55 : 0);
  cairo_rectangle(cr, px - 4, -5, pushed ? barrel * 0.55 + 18 : 18, 10);
  softShape(cr, palette::hotPink, 3);
  roundedRectPath(cr, px + (pushed ? barrel * 0.55 + 12 : 12), -20, 10, 40, 4);
  softShape(cr, palette::hotPink, 3);
  glossHighlight(cr, 50 + barrel / 2, -11, barrel / 2 - 6, 3, 0.7);
  cairo_restore(cr);
}

void syringeHeld(cairo_t* cr, double w, double h, bool pushed) {
  const Held t = held(w, h, 0.5, 0.7, -80, -110);
  // the needle points down-left at the tip; the barrel passes under the finger
  const double angle = std::atan2(t.anchorY - t.tipY, t.anchorX - t.tipX);
  // The tip is 80 left of and 110 below the finger, so the angle is about -54 degrees and the body
  // rises to the right. Both frames share the same position and angle, so the syringe does not
  // jump when they are swapped.
  syringeAt(cr, t.tipX + 2, t.tipY - 2, angle, 78, pushed);
  if (pushed) {
    drawSparkle(cr, t.tipX + 6, t.tipY - 16, 22, palette::sky.lighter(0.3));
    drawSparkle(cr, t.tipX + 22, t.tipY - 4, 14, palette::white);
  }
}

void perfumeBottle(cairo_t* cr, double cx, double by, double s, bool spraying) {
  // atomiser bulb and tube on the right, nozzle on the upper left
  cairo_new_path(cr);
  cairo_move_to(cr, cx + s * 0.1, by - s * 1.02);
  cairo_curve_to(cr, cx + s * 0.5, by - s * 1.2, cx + s * 0.65, by - s * 1.0, cx + s * 0.7, by - s * 0.8);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 6);
  // One path is stroked twice: 6 wide in the outline colour, then 3 wide in gold, which leaves an
  // edge of 1.5 on both sides of the tube. The first stroke has to preserve the path for the
  // second.
  cairo_stroke_preserve(cr);
  setColor(cr, palette::gold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipsePath(cr, cx + s * 0.72, by - s * 0.7, s * 0.14, s * 0.18);
  softShape(cr, palette::hotPink, 3);
  // body: a faceted heart-ish flacon
  cairo_move_to(cr, cx, by);
  cairo_curve_to(cr, cx - s * 0.62, by - s * 0.1, cx - s * 0.6, by - s * 0.72, cx - s * 0.2, by - s * 0.82);
  cairo_line_to(cr, cx + s * 0.2, by - s * 0.82);
  cairo_curve_to(cr, cx + s * 0.6, by - s * 0.72, cx + s * 0.62, by - s * 0.1, cx, by);
  cairo_close_path(cr);
  fillLinear(cr, cx - s * 0.6, 0, cx + s * 0.6, 0, palette::pink.lighter(0.4).withAlpha(0.95),
             palette::violet.withAlpha(0.9));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  glossHighlight(cr, cx - s * 0.25, by - s * 0.55, s * 0.1, s * 0.18, 0.8);
  drawHeart(cr, cx + s * 0.05, by - s * 0.4, s * 0.3, palette::hotPink, 2.5);
  // neck and nozzle
  roundedRectPath(cr, cx - s * 0.16, by - s * 1.08, s * 0.32, s * 0.28, 5);
  softShape(cr, palette::gold, 3.5);
  roundedRectPath(cr, cx - s * 0.36, by - s * 1.04, s * 0.22, s * 0.12, 4);
  softShape(cr, palette::gold.darker(0.1), 3);
  if (spraying) {
    for (int i = 0; i < 5; ++i) {
      // The sparks move out along a diagonal, up and to the left of the nozzle, at 0.25 s to 0.81
      // s, and grow from 10 to 18. Every other one is lowered by 8 so that they don't form a
      // straight line.
      const double d = s * (0.25 + i * 0.14);
      drawSparkle(cr, cx - s * 0.36 - d * 0.9, by - s * 1.0 - d * 0.9 + (i % 2) * 8, 10 + i * 2,
                  i % 2 ? palette::pink : palette::white);
    }
  }
}

void perfumeHeld(cairo_t* cr, double w, double h) {
  // The zero offset means that only the anchor is used; the bottle is placed from the finger
  // alone.
  const Held t = held(w, h, 0.3, 0.4, 0, 0);
  // the bottle sits under the finger; the mist leaves the nozzle towards the contact point,
  // 60 left of and 110 above the finger
  perfumeBottle(cr, t.anchorX + 26, t.anchorY + 66, 92, true);
}

// --- blemishes and coats (scene space) -------------------------------------------------------------

void scatterIn(unsigned seed, int n, double x0, double y0, double x1, double y1,
               const std::function<void(double x, double y, double k)>& dot) {
  unsigned s = seed;
  auto next = [&s] {
    // A linear congruential generator: the unsigned product wraps by design, and the upper 24 of
    // 32 bits divided by 2^24 give a value from 0 up to but not including 1. The same seed gives
    // the same pattern on every run. Seed 7 starts with 0.2388, which perfumeMist turns into x =
    // 270 + 0.2388 * 270 = 334.5.
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
  };
  for (int i = 0; i < n; ++i) {
    // Three numbers are drawn for every point, in the order x, y, k, before `dot` sees it. A
    // callback that skips a point therefore doesn't shift the ones after it; another draw in here
    // would rearrange every picture that uses this.
    const double x = x0 + next() * (x1 - x0), y = y0 + next() * (y1 - y0);
    dot(x, y, next());
  }
}

// Tells whether a scene point is too close to an eye, the mouth or a brow for a speck of dirt.
bool nearFeature(double x, double y) {
  for (double ex : {G::kEyeRightX, G::kEyeLeftX})
    if (std::hypot(x - ex, y - G::kEyeY) < 46) return true;
  // Scaling x by 0.8 widens the kept area to an ellipse, 37.5 to either side of the mouth and 30
  // above and below.
  if (std::hypot((x - G::kMouthX) * 0.8, y - G::kMouthY) < 30) return true;
  // The brows are two flat bands, 10 above and below their line and between 30 and 110 from the
  // middle of the face. Taking the distance without its sign covers both sides, and the gap
  // between the brows stays open to dirt.
  return std::fabs(y - G::kBrowY) < 10 && std::fabs(x - G::kFaceX) > 30 && std::fabs(x - G::kFaceX) < 110;
}

void drawDirt(cairo_t* cr) {
  cairo_save(cr);
  G::facePath(cr);
  // Specks are scattered over a plain rectangle, so this clip is what keeps them on the face. A
  // clip can only shrink, and the restore at the end is what lifts it.
  cairo_clip(cr);
  scatterIn(42, 90, 250, 420, 560, 640, [cr](double x, double y, double k) {
    if (nearFeature(x, y)) return;
    cairo_new_path(cr);
    // One number sets both size and strength: k = 0 gives a radius of 2.5 with alpha 0.3, and k
    // near 1 gives 6.5 with 0.65, so larger specks are also darker.
    const double r = 2.5 + k * 4;
    G::ellipse(cr, x, y, r, r * (0.7 + k * 0.3));
    fillColor(cr, palette::brown.withAlpha(0.3 + k * 0.35));
    cairo_new_path(cr);
  });
  // a couple of muddy smudges
  for (auto [x, y] : {std::pair{300.0, 620.0}, std::pair{500.0, 470.0}, std::pair{470.0, 625.0}}) {
    cairo_new_path(cr);
    // The path helpers of Girl take scene heights, with y up, while blobPath and the gradient
    // fills take cairo's y. Hence the minus sign, here and in the blemishes below. The smudges are
    // placed by hand and don't pass through nearFeature.
    blobPath(cr, x, -y, 22, 12, 4, 0.3);
    fillColor(cr, palette::brown.withAlpha(0.22));
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void drawFrownLines(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_new_path(cr);
  G::ellipse(cr, cx, cy, 30, 20);
  fillRadial(cr, cx, -cy, 30, hex(0xc08a7a, 0.45), hex(0xc08a7a, 0));
  cairo_new_path(cr);
  setColor(cr, hex(0x9a5a4a, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; i += 2) {
    // The two folds mirror each other through i: 7 from the middle at the bottom, drawn in towards
    // 4, and 9 at the top, which gives a pinched look.
    G::moveTo(cr, cx + i * 7, cy - 14);
    G::curveTo(cr, cx + i * 4, cy - 4, cx + i * 4, cy + 6, cx + i * 9, cy + 16);
  }
  G::moveTo(cr, cx - 16, cy + 2);
  G::curveTo(cr, cx - 6, cy + 6, cx + 6, cy + 6, cx + 16, cy + 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Tired rings under an eye and crow's feet at its outer corner; the eye itself stays clear.
void drawEyeWrinkles(cairo_t* cr, double eyeX, bool leftEye) {
  cairo_save(cr);
  // Points away from the nose: her left eye lies at the larger x, so its outer corner is towards
  // +x. The crow's feet multiply their x offsets by this, so one set of numbers serves both eyes.
  const double out = leftEye ? 1 : -1, y = G::kEyeY;
  cairo_new_path(cr);
  G::moveTo(cr, eyeX - 34, y - 18);
  // Two curves between the same corners enclose a crescent. The lower one sinks to 43.5 below the
  // eye's centre and the upper one to 34.5, so the ring is 9 thick in the middle and runs to
  // points at the ends.
  G::curveTo(cr, eyeX - 30, y - 52, eyeX + 30, y - 52, eyeX + 34, y - 18);
  G::curveTo(cr, eyeX + 24, y - 40, eyeX - 24, y - 40, eyeX - 34, y - 18);
  cairo_close_path(cr);
  fillColor(cr, hex(0x9a6aa0, 0.45));
  cairo_new_path(cr);
  setColor(cr, hex(0x8a5a5a, 0.85));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  G::moveTo(cr, eyeX - 24, y - 44);
  G::curveTo(cr, eyeX - 8, y - 52, eyeX + 8, y - 52, eyeX + 24, y - 44);
  for (int i = -1; i <= 1; i += 2) {
    G::moveTo(cr, eyeX + out * 40, y + i * 6);
    G::curveTo(cr, eyeX + out * 45, y + i * 9, eyeX + out * 49, y + i * 10, eyeX + out * 53, y + i * 14);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawScrape(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  G::ellipse(cr, cx, cy, 26, 18);
  fillRadial(cr, cx, -cy, 26, hex(0xff7070, 0.6), hex(0xff9090, 0));
  cairo_new_path(cr);
  setColor(cr, hex(0xd6303c));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three parallel scratches, 7 apart, each rising by 8 over a length of 28.
  for (int i = -1; i <= 1; ++i) {
    G::moveTo(cr, cx - 14, cy + i * 7 - 4);
    G::lineTo(cr, cx + 14, cy + i * 7 + 4);
  }
  cairo_stroke(cr);
}

void drawBruise(cairo_t* cr, double cx, double cy) {
  cairo_new_path(cr);
  blobPath(cr, cx, -cy, 20, 15, 5, 0.2);
  // The colour ends at alpha 0.2 and not at 0, so the blob's uneven edge stays visible.
  fillRadial(cr, cx, -cy, 22, hex(0x8a4a9a, 0.75), hex(0xc07090, 0.2));
  cairo_new_path(cr);
  G::ellipse(cr, cx - 4, cy + 3, 7, 5);
  fillColor(cr, hex(0x6a3a7a, 0.6));
  cairo_new_path(cr);
}

void drawPimples(cairo_t* cr, double cx, double cy) {
  for (auto [dx, dy, r] :
       {std::tuple{-10.0, 4.0, 7.0}, std::tuple{8.0, 8.0, 5.0}, std::tuple{4.0, -9.0, 6.0}}) {
    cairo_new_path(cr);
    G::ellipse(cr, cx + dx, cy + dy, r + 5, r + 5);
    // A halo 5 wider than the pimple fades to nothing and reddens the skin around it; it goes
    // first so that the pimple covers its middle.
    fillRadial(cr, cx + dx, -(cy + dy), r + 5, hex(0xff6060, 0.55), hex(0xff8080, 0));
    cairo_new_path(cr);
    G::ellipse(cr, cx + dx, cy + dy, r, r);
    // The last -2 is applied after the sign change, in cairo's direction, so the light spot sits
    // up and to the left.
    fillRadial(cr, cx + dx - 2, -(cy + dy) - 2, r, hex(0xff9a9a), hex(0xe04050));
    cairo_new_path(cr);
  }
}

// Unlike the other blemishes it is drawn around the middle of its own picture and knows no scene
// position, so it is registered without the scene helper.
void drawMole(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  ellipsePath(cr, w / 2, h / 2, w * 0.36, h * 0.34);
  fillRadial(cr, w / 2 - 2, h / 2 - 2, w * 0.4, hex(0x8a5a40), hex(0x4a2a1a));
  cairo_new_path(cr);
  ellipsePath(cr, w / 2 - 3, h / 2 - 4, 2.5, 2);
  fillColor(cr, palette::white.withAlpha(0.4));
  cairo_new_path(cr);
}

// Little dark hairs for the wax to pull off.
void drawFuzz(cairo_t* cr, double cx, double cy, double width, unsigned seed) {
  cairo_save(cr);
  setColor(cr, hex(0x4a2a1e, 0.85));
  cairo_set_line_width(cr, 1.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  scatterIn(seed, 34, cx - width / 2, cy - 8, cx + width / 2, cy + 8, [cr, cx](double x, double y, double k) {
    // Hairs lean outwards from the patch's middle, with some disorder from k. At the edge of a
    // patch 56 wide that is 28 * 0.15 = 4.2, give or take 3. They all join one path and get one
    // stroke, so crossing hairs don't darken where they overlap.
    const double lean = (x - cx) * 0.15 + (k - 0.5) * 6;
    G::moveTo(cr, x, y - 5);
    G::curveTo(cr, x + lean * 0.3, y, x + lean * 0.7, y + 3, x + lean, y + 7);
  });
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A wax strip; `peel` 0 lies flat, 1..3 the frames of the pull as it curls away.
void drawWaxStrip(cairo_t* cr, double w, double h, int peel) {
  cairo_save(cr);
  // The frames lift by 0.28, 0.56 and 0.84, and the strip's right end moves left by 0.55 of that
  // share of the width. At w = 100 the end goes from 46 when flat to 30.6, 15.2 and -0.2.
  const double lift = peel * 0.28;
  cairo_translate(cr, w / 2, h / 2);
  cairo_new_path(cr);
  if (peel == 0) {
    roundedRectPath(cr, -w / 2 + 4, -h / 2 + 4, w - 8, h - 8, 10);
  } else {
    // the right end lifts and curls over, shown by a shorter strip with a rolled edge
    const double right = w / 2 - 4 - lift * w * 0.55;
    cairo_move_to(cr, -w / 2 + 4, -h / 2 + 6);
    cairo_line_to(cr, right, -h / 2 + 4 - lift * 6);
    cairo_curve_to(cr, right + 14, -h / 2 + 4, right + 14, h / 2 - 4, right, h / 2 - 4 + lift * 4);
    cairo_line_to(cr, -w / 2 + 4, h / 2 - 6);
    cairo_close_path(cr);
  }
  fillLinear(cr, 0, -h / 2, 0, h / 2, palette::white, palette::cream.darker(0.04));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // honey wax shining through at the edges
  roundedRectPath(cr, -w / 2 + 12, -h / 2 + 12, (peel ? w * (0.7 - lift * 0.55) : w - 24), h - 24, 6);
  // The wax shrinks by the same 0.55 * lift as the strip, so in all three pull frames it ends the
  // same distance, 0.3 w - 16, before the strip's right end. Change both factors together.
  fillColor(cr, palette::gold.withAlpha(0.35));
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    // Sitting at y = 0, the dots come out the same whichever way y points, so the scene helper
    // serves here in picture space.
    G::ellipse(cr, -w / 2 + 22 + i * 18, 0, 4, 4);
  }
  fillColor(cr, palette::hotPink.withAlpha(0.7));
  cairo_new_path(cr);
  if (peel) {
    // hairs caught in the peeled part
    setColor(cr, hex(0x4a2a1e, 0.8));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 6; ++i) {
      const double x = -w / 2 + 20 + i * 9;
      cairo_move_to(cr, x, h / 2 - 14);
      cairo_line_to(cr, x + 2, h / 2 - 8);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void perfumeMist(cairo_t* cr) {
  cairo_save(cr);
  for (auto [x, y, r] :
       {std::tuple{330.0, 620.0, 90.0}, std::tuple{480.0, 600.0, 95.0}, std::tuple{405.0, 500.0, 110.0},
        std::tuple{320.0, 470.0, 70.0}, std::tuple{495.0, 470.0, 70.0}}) {
    // Five wide puffs overlap, and since each fades to alpha 0 at its rim they merge into one
    // cloud without visible borders.
    cairo_new_path(cr);
    G::ellipse(cr, x, y, r, r * 0.85);
    fillRadial(cr, x, -y, r, hex(0xffb0d8, 0.5), hex(0xffc0e0, 0));
  }
  cairo_new_path(cr);
  scatterIn(7, 16, 270, 420, 540, 680, [cr](double x, double y, double k) {
    // k chooses both the kind and the size: 0.2 gives a heart of 16, 0.5 a sparkle of 20. About a
    // third of the 16 marks can be expected to be hearts.
    if (k < 0.35)
      drawHeart(cr, x, -y, 12 + k * 20, palette::pink, 2);
    else
      drawSparkle(cr, x, -y, 12 + k * 16, palette::white);
  });
  cairo_restore(cr);
}

// --- hint hand and probe ------------------------------------------------------------------------

// A pointing hand whose index finger points left, its tip at the left edge's middle: the scene
// turns it by -50 degrees and places it up-right of the target, so the finger points at it.
void pointingHand(cairo_t* cr, double /*w*/, double h) {
  // The hand is built from the back to the front: the finger runs under the fist, the thumb lies
  // on top, and the cuff covers the fist's right end. The sizes are fixed pixels and only the
  // vertical middle follows the picture, so a new picture size would not scale the hand.
  const double cy = h / 2;
  cairo_new_path(cr);
  // index finger
  roundedRectPath(cr, 4, cy - 11, 56, 22, 11);
  fillColor(cr, palette::skin);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  // fist with folded fingers
  roundedRectPath(cr, 40, cy - 18, 46, 44, 16);
  fillLinear(cr, 0, cy - 18, 0, cy + 26, palette::skin.lighter(0.2), palette::skin);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  setColor(cr, palette::skinShade.darker(0.2));
  cairo_set_line_width(cr, 2.5);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 46, cy + 4 + i * 10);
    cairo_line_to(cr, 62, cy + 4 + i * 10);
  }
  cairo_stroke(cr);
  // thumb over the fist
  roundedRectPath(cr, 44, cy - 24, 30, 14, 7);
  fillColor(cr, palette::skin);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // cuff
  roundedRectPath(cr, 82, cy - 22, 14, 52, 6);
  softShape(cr, palette::hotPink, 3);
  ellipsePath(cr, 12, cy - 3, 4, 3);
  fillColor(cr, palette::white.withAlpha(0.6));
  cairo_new_path(cr);
}

void tipProbe(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  // The inset of 3 leaves room for the outline, half of which falls outside the path. The cross
  // below meets at the picture's middle, which marks the exact point.
  ellipsePath(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
  fillColor(cr, palette::white.withAlpha(0.3));
  strokeOutline(cr, 2, palette::hotPink);
  cairo_new_path(cr);
  setColor(cr, palette::hotPink);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, w / 2, 8);
  cairo_line_to(cr, w / 2, h - 8);
  cairo_move_to(cr, 8, h / 2);
  cairo_line_to(cr, w - 8, h / 2);
  cairo_stroke(cr);
}

void registerSpa() {
  const std::string f = "spa";
  auto scene = [f](const std::string& file, double x, double y, std::function<void(cairo_t*)> draw) {
    addPicture(f, kRecipe, file, [x, y, draw](cairo_t* cr, double w, double h) {
      G::enterScene(cr, x, y, w, h);
      draw(cr);
    });
  };
  addPicture(f, kRecipe, "vd_phase1main_bg_i_pad.png", drawSpaWall);
  addPicture(f, kRecipe, "ela_phase1_Background.png", drawSpaBackdrop);
  // panels: "..._right" stands on the left at (125, 375), "..._left" on the right at (640, 375)
  addPicture(f, kRecipe, "vd_phase1_pannal_right.png", [](cairo_t* cr, double w, double h) {
    const double ys[] = {675 - 580.0, 675 - 440.0, 675 - 300.0, 675 - 180.0};
    drawToolPanel(cr, w, h, ys, 4, palette::pink);
  });
  addPicture(f, kRecipe, "vd_phase1_pannal_left.png", [](cairo_t* cr, double w, double h) {
    const double ys[] = {675 - 575.0, 675 - 435.0, 675 - 300.0, 675 - 170.0};
    drawToolPanel(cr, w, h, ys, 4, palette::lilac);
  });

  // panel icons
  addPicture(f, kRecipe, "ela_phase1_hair-cream-bottle.png", [](cairo_t* cr, double w, double h) {
    bottle(cr, w / 2, h - 8, w * 0.62, h * 0.64, palette::hairDyed, palette::violet);
    drawSparkle(cr, w - 16, 22, 18);
  });
  addPicture(f, kRecipe, "ela_phase1_wax-cream-bottle.png", [](cairo_t* cr, double w, double h) {
    rod(cr, w * 0.62, h * 0.5, w * 0.82, h * 0.08, 12, palette::brown.lighter(0.35));
    jar(cr, w / 2, h - 8, w * 0.72, h * 0.46, palette::gold.lighter(0.2), palette::orange,
        palette::brown.lighter(0.2));
  });
  addPicture(f, kRecipe, "ela_phase1_panel-acorn.png",
             [](cairo_t* cr, double w, double h) { acorn(cr, w / 2, h / 2 + 4, 44, -0.25, true); });
  addPicture(f, kRecipe, "ela_phase1_face-clean-cream.png", [](cairo_t* cr, double w, double h) {
    jar(cr, w / 2, h - 8, w * 0.72, h * 0.42, palette::mint, palette::lime, palette::green);
    drawSparkle(cr, 18, 24, 16);
  });
  // The right panel's icons stand 20 px right of its middle (x 660 on a panel at 640): drawn
  // full size the pen and the laser reached over its rim, so they are drawn a little smaller,
  // their boxes (and so what a touch picks) unchanged.
  addPicture(f, kRecipe, "ela_phase1_mole-remover.png", [](cairo_t* cr, double w, double h) {
    cairo_translate(cr, w * 0.44, h * 0.5);
    cairo_scale(cr, 0.88, 0.88);
    cairo_translate(cr, -w * 0.5, -h * 0.5);
    moleRemover(cr, w, h, true);
  });
  // The laser is also the held tool, whose working end (picture point (7, 56)) sits where the
  // scene puts its tip: it shrinks about that point, so the tip stays where the scene expects it.
  addPicture(f, kRecipe, "ela_phase1_machine on panel.png", [](cairo_t* cr, double w, double h) {
    cairo_translate(cr, 7, h - 64);
    cairo_scale(cr, 0.84, 0.84);
    cairo_translate(cr, -7, -(h - 64));
    laserWand(cr, w, h);
  });
  addPicture(f, kRecipe, "ela_phase1_panel-syringe.png", [](cairo_t* cr, double w, double h) {
    syringeAt(cr, 12, h - 16, -std::atan2(h - 32, w - 30), 70, false);
  });
  addPicture(f, kRecipe, "ela_phase1_panel-perfume.png",
             [](cairo_t* cr, double w, double h) { perfumeBottle(cr, w / 2 - 16, h - 8, h * 0.6, false); });

  // held tools
  addPicture(f, kRecipe, "ela_phase1_hair-cream-brush.png", hairBrush);
  addPicture(f, kRecipe, "ela_phase1_wax-tool.png", waxSpatula);
  addPicture(f, kRecipe, "ela_phase1_face-acorn.png", faceAcorn);
  addPicture(f, kRecipe, "ela_phase1_brush.png", maskBrush);
  addPicture(f, kRecipe, "ela_phase1_mole-remover-on-face.png",
             [](cairo_t* cr, double w, double h) { moleRemover(cr, w, h, false); });
  addPicture(f, kRecipe, "ela_phase1_syringe-animation-1.png",
             [](cairo_t* cr, double w, double h) { syringeHeld(cr, w, h, false); });
  addPicture(f, kRecipe, "ela_phase1_syringe-animation-2.png",
             [](cairo_t* cr, double w, double h) { syringeHeld(cr, w, h, true); });
  addPicture(f, kRecipe, "ela_phase1_face-perfume.png", perfumeHeld);
  addPicture(f, kRecipe, "ela_phase1_machine-lezer.png", laserHead);

  // blemishes, each at its scene position
  scene("ela_phase1_head-skin.png", 398, 598, [](cairo_t* cr) { drawFrownLines(cr, 405, 596); });
  scene("ela_phase1_left-eye-skin.png", 320, 566,
        [](cairo_t* cr) { drawEyeWrinkles(cr, G::kEyeRightX, false); });
  scene("ela_phase1_right-eye-skin.png", 468, 566,
        [](cairo_t* cr) { drawEyeWrinkles(cr, G::kEyeLeftX, true); });
  scene("ela_phase1_face-dot.png", 390, 571, drawDirt);
  scene("ela_phase1_injuri3.png", 483, 472, [](cairo_t* cr) { drawScrape(cr, 493, 472); });
  scene("ela_phase1_injuri-2.png", 340, 436, [](cairo_t* cr) { drawBruise(cr, 350, 436); });
  scene("ela_phase1_injuri-4.png", 312, 483, [](cairo_t* cr) { drawPimples(cr, 322, 483); });
  addPicture(f, kRecipe, "ela_phase1_mole.png", drawMole);
  scene("ela_phase1_wax-hair-1.png", 392, 476, [](cairo_t* cr) { drawFuzz(cr, 402, 478, 56, 3); });
  scene("ela_phase1_wax-hair-2.png", 395, 604, [](cairo_t* cr) { drawFuzz(cr, 405, 606, 46, 5); });
  scene("ela_phase1_wax-hair-3.png", 404, 411, [](cairo_t* cr) { drawFuzz(cr, 414, 410, 46, 8); });
  addPicture(f, kRecipe, "ela_phase1_wax-cloth.png",
             [](cairo_t* cr, double w, double h) { drawWaxStrip(cr, w, h, 0); });
  for (int i = 1; i <= 3; ++i)
    addPicture(f, kRecipe, "ela_phase1_wax_cloth_animation-" + std::to_string(i) + ".png",
               [i](cairo_t* cr, double w, double h) { drawWaxStrip(cr, w, h, i); });
  scene("ela_phase1_face-cream.png", 396, 523,
        [](cairo_t* cr) { maskCoat(cr, palette::lime, palette::white, 652); });
  scene("ela_phase1_perfume-mask.png", 396, 533, perfumeMist);

  addPicture(f, kRecipe, "img_hand.png", pointingHand);
  addPicture(f, kRecipe, "CloseSelected.png", tipProbe);
}

// Has to stay below kRecipe: statics in one file are initialised from top to bottom, and
// registerSpa copies that text into every job.
const AssetFamily kSpa("spa", registerSpa);

}  // namespace

}  // namespace assetgen
