// Frog jump: sky, sun, clouds, the far bank, the river and its drifting ripples, lily-pad stands,
// the jelly frog (sitting, jumping, blinking), coins and time bonuses, the splash and ring frames,
// and the round timer.
//
// The frog is drawn for the yellow tint (255, 255, 0) the scene puts on it: its colours keep little
// blue, so the tint leaves them as drawn (whites turn a frog-eye yellow).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GameStyle.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-frog";
constexpr const char* kRecipe = "frog-v3";

void drawSky(cairo_t* cr, double w, double h) {
  drawSparkleSky(cr, w, h, {hex(0x76c6ff), hex(0xd8f1ff), 61, 12, 0.5, 16});
}

// The far bank: hills and trees down to a reedy shore at about y 450, open below it so the river
// (drawn under this picture) shows. Panels alternate mirrored, so the two edges always meet.
void drawBank(cairo_t* cr, double w, double h) {
  const DesignFrame f{w / 2, 563, w, h};
  cairo_new_path(cr);
  hillsPath(cr, 0, w, w, f.y(690), 45, f.y(440), 71);
  fillLinear(cr, 0, f.y(760), 0, f.y(440), hex(0xb5e8a8), hex(0x8fd486));
  strokeOutline(cr, 3, palette::outline.withAlpha(0.45));
  cairo_new_path(cr);
  hillsPath(cr, 0, w, w / 2, f.y(600), 30, f.y(440), 72);
  fillLinear(cr, 0, f.y(650), 0, f.y(440), hex(0x86d07a), hex(0x63bd5e));
  strokeOutline(cr, 3, palette::outline.withAlpha(0.55));
  cairo_new_path(cr);
  Dice dice{73};
  for (int i = 0; i < 9; ++i) {
    const double x = 80 + i * 170 + dice.range(-30, 30), y = f.y(560) + dice.range(-10, 10);
    const double s = dice.range(0.8, 1.2);
    cairo_new_path(cr);
    roundedRectPath(cr, x - 8 * s, y - 30 * s, 16 * s, 40 * s, 6);
    softShape(cr, palette::brown, 3);
    blobPath(cr, x, y - 58 * s, 40 * s, 36 * s, 7, 0.1);
    softShape(cr, i % 3 == 0 ? palette::lime.darker(0.1) : palette::green, 3);
    if (i % 2 == 0) drawFlower(cr, x + 18 * s, y - 70 * s, 7, palette::pink);
  }
  // the shore: a sandy lip and reeds, fading into the water below
  cairo_new_path(cr);
  cairo_move_to(cr, 0, f.y(470));
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, f.y(470) + 6 * std::sin(2 * kPi * x / (w / 8)));
  cairo_line_to(cr, w, f.y(450));
  for (double x = w; x >= 0; x -= 8) cairo_line_to(cr, x, f.y(445) + 4 * std::sin(2 * kPi * x / (w / 16)));
  cairo_close_path(cr);
  fillLinear(cr, 0, f.y(470), 0, f.y(445), hex(0xf2dca0), hex(0xd9bb78));
  strokeOutline(cr, 3, palette::outline.withAlpha(0.5));
  cairo_new_path(cr);
  for (double x = 20; x < w; x += 64) {
    const double hh = 40 + 20 * std::sin(x * 0.05);
    cairo_move_to(cr, x, f.y(455));
    cairo_curve_to(cr, x - 4, f.y(455) - hh * 0.5, x + 6, f.y(455) - hh * 0.8, x + 2, f.y(455) - hh);
    cairo_move_to(cr, x + 12, f.y(455));
    cairo_curve_to(cr, x + 14, f.y(455) - hh * 0.4, x + 22, f.y(455) - hh * 0.6, x + 26,
                   f.y(455) - hh * 0.75);
  }
  setColor(cr, hex(0x4f9a45));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (double x = 22; x < w; x += 128) {
    ellipsePath(cr, x + 2, f.y(455) - 44 - 20 * std::sin(x * 0.05), 5, 12);
    softShape(cr, palette::brown, 2.5);
  }
  // the bank's reflection, a soft band under the shore
  cairo_rectangle(cr, 0, f.y(445), w, f.y(380) - f.y(445));
  fillLinear(cr, 0, f.y(445), 0, f.y(380), hex(0x3f9a8a, 0.45), hex(0x3f9a8a, 0));
  cairo_new_path(cr);
}

void drawRiver(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  const double top = f.y(480);
  cairo_rectangle(cr, 0, top, w, h - top);
  fillLinear(cr, 0, top, 0, h, hex(0x5fd0e0), hex(0x2a8fc4));
  cairo_new_path(cr);
  Dice dice{83};
  for (int i = 0; i < 40; ++i) {
    const double y = dice.range(top + 30, h - 10), x = dice.range(0, w);
    const double len = 20 + (y - top) * 0.08;
    cairo_move_to(cr, x - len, y);
    cairo_curve_to(cr, x - len / 2, y - 5, x + len / 2, y - 5, x + len, y);
  }
  setColor(cr, palette::white.withAlpha(0.35));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Drifting wave crests along the stands' row. The strips join with a small overlap at varying
// distances, so no crest comes within 50 px of either end: the joins are plain water.
void drawRiverStrip(cairo_t* cr, double w, double h) {
  Dice dice{91};
  for (double x = 60; x < w - 110; x += dice.range(70, 130)) {
    const double y = dice.range(30, h - 30), len = dice.range(24, 46);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 8, x + len * 0.7, y - 8, x + len, y);
    setColor(cr, palette::white.withAlpha(dice.range(0.35, 0.6)));
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    if (dice.next() < 0.25) drawSparkle(cr, x + len / 2, y - 14, 12, palette::white.withAlpha(0.8));
  }
}

// A lily pad floating on the water, seen from the bank: the frog sits on its front half.
void drawStand(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 8, rx = w / 2 - 6, ry = h / 2 - 14;
  // its shadow in the water and the pad's thick edge
  ellipsePath(cr, cx, cy + 8, rx, ry);
  setColor(cr, hex(0x1c5f7a, 0.35));
  cairo_fill(cr);
  ellipsePath(cr, cx, cy + 4, rx, ry);
  fillColor(cr, hex(0x2f8f3a));
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  // the pad with its notch
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, -kPi / 2 + 0.32, -kPi / 2 - 0.32 + 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillLinear(cr, 0, cy - ry, 0, cy + ry, hex(0x9be86a), hex(0x4fb548));
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  // veins
  for (int i = 0; i < 7; ++i) {
    const double a = -kPi / 2 + 0.6 + i * (2 * kPi - 1.2) / 6;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + rx * 0.8 * std::cos(a), cy + ry * 0.8 * std::sin(a));
  }
  setColor(cr, hex(0x3f9a3a, 0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  glossHighlight(cr, cx - rx * 0.35, cy - ry * 0.35, rx * 0.3, ry * 0.25, 0.5);
  drawFlower(cr, cx + rx * 0.62, cy - ry * 0.25, 9, palette::pink);
}

struct FrogPose {
  bool jumping = false;
};

// The eyes sit on two bumps on top of the head; the closed-eye picture reuses these numbers.
constexpr double kEyeDx = 26, kEyeY = 34, kEyeRx = 17, kEyeRy = 19;

void drawFrog(cairo_t* cr, double w, double h, const FrogPose& pose) {
  const double cx = w / 2;
  const Rgb body = hex(0x6fd84a), belly = hex(0xd9f27a), dark = hex(0x3f9a2a);
  const bool jump = pose.jumping;
  // back legs: tucked when sitting, kicked out when jumping
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    if (jump) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * 30, h - 30);
      cairo_rotate(cr, side * 0.7);
      roundedRectPath(cr, -10, 0, 20, 30, 10);
      cairo_restore(cr);
      softShape(cr, body, 3);
      ellipsePath(cr, cx + side * 46, h - 8, 15, 7);
      softShape(cr, dark, 3);
    } else {
      ellipsePath(cr, cx + side * 38, h - 26, 20, 17);
      softShape(cr, body, 3);
      ellipsePath(cr, cx + side * 44, h - 9, 17, 7);
      softShape(cr, dark, 3);
    }
  }
  // the jelly body with its eye bumps
  cairo_new_path(cr);
  const double top = jump ? 22 : 30, bottom = jump ? h - 22 : h - 12;
  cairo_move_to(cr, cx - 48, bottom - 10);
  cairo_curve_to(cr, cx - 56, top + 50, cx - 48, top + 10, cx - 26, top + 8);
  cairo_curve_to(cr, cx - 8, top + 6, cx + 8, top + 6, cx + 26, top + 8);
  cairo_curve_to(cr, cx + 48, top + 10, cx + 56, top + 50, cx + 48, bottom - 10);
  cairo_curve_to(cr, cx + 30, bottom + 4, cx - 30, bottom + 4, cx - 48, bottom - 10);
  cairo_close_path(cr);
  fillRadial(cr, cx - 14, top + 30, 80, body.lighter(0.35), body.darker(0.1));
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  ellipsePath(cr, cx, bottom - 26, 30, 20);
  fillColor(cr, belly.withAlpha(0.9));
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    ellipsePath(cr, cx + side * kEyeDx, kEyeY, kEyeRx + 5, kEyeRy + 4);
    fillRadial(cr, cx + side * kEyeDx - 4, kEyeY - 6, 28, body.lighter(0.35), body);
    strokeOutline(cr, 3.5);
    cairo_new_path(cr);
  }
  glossHighlight(cr, cx - 20, top + 40, 14, 8, 0.7);
  // eyes: round and shiny; the jump squints them into happy arcs
  for (int side : {-1, 1}) {
    const double ex = cx + side * kEyeDx;
    if (jump) {
      cairo_new_path(cr);
      cairo_arc(cr, ex, kEyeY + 6, kEyeRx * 0.7, kPi * 1.15, kPi * 1.85);
      setColor(cr, palette::outline);
      cairo_set_line_width(cr, 4.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    } else {
      drawEye(cr, ex, kEyeY, kEyeRx, kEyeRy, hex(0x5a3a10), false, side > 0);
    }
  }
  // cheeks and smile
  for (int side : {-1, 1}) {
    ellipsePath(cr, cx + side * 34, 70, 9, 5.5);
    fillColor(cr, hex(0xff8f40, 0.6));
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  if (jump) {
    cairo_move_to(cr, cx - 20, 64);
    cairo_curve_to(cr, cx - 14, 88, cx + 14, 88, cx + 20, 64);
    cairo_close_path(cr);
    fillColor(cr, hex(0xc2314f));
    strokeOutline(cr, 3);
    cairo_new_path(cr);
    ellipsePath(cr, cx, 78, 8, 4);
    fillColor(cr, hex(0xff8f70));
  } else {
    cairo_arc(cr, cx, 58, 20, 0.2 * kPi, 0.8 * kPi);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // front feet
  for (int side : {-1, 1}) {
    ellipsePath(cr, cx + side * 16, bottom - 4, 12, 7);
    softShape(cr, body.lighter(0.1), 3);
  }
  if (jump) {
    for (int side : {-1, 1}) drawSparkle(cr, cx + side * 50, 22, 14, palette::white);
  }
}

// Lids over the sitting frog's eyes, in a picture of the frog's size so that, put on the frog's
// centre, they fall exactly on its eyes.
void drawEyelids(cairo_t* cr, double w, double) {
  const double cx = w / 2;
  const Rgb body = hex(0x6fd84a);
  for (int side : {-1, 1}) {
    const double ex = cx + side * kEyeDx;
    cairo_new_path(cr);
    ellipsePath(cr, ex, kEyeY, kEyeRx + 2, kEyeRy + 2);
    fillRadial(cr, ex - 4, kEyeY - 6, 26, body.lighter(0.3), body.darker(0.05));
    strokeOutline(cr, 3);
    cairo_new_path(cr);
    cairo_arc(cr, ex, kEyeY - 2, kEyeRx * 0.75, 0.15 * kPi, 0.85 * kPi);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void drawCoinGlow(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 2;
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx, cy, r, palette::lemon.withAlpha(0.9), palette::gold.withAlpha(0));
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    cairo_move_to(cr, cx + r * 0.55 * std::cos(a - 0.1), cy + r * 0.55 * std::sin(a - 0.1));
    cairo_line_to(cr, cx + r * 0.98 * std::cos(a), cy + r * 0.98 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.55 * std::cos(a + 0.1), cy + r * 0.55 * std::sin(a + 0.1));
    cairo_close_path(cr);
  }
  setColor(cr, palette::white.withAlpha(0.6));
  cairo_fill(cr);
}

void drawTimePlus(cairo_t* cr, double w, double h) {
  const double cx = w / 2 - 4, cy = h / 2 + 6, r = w * 0.36;
  cairo_new_path(cr);
  roundedRectPath(cr, cx - 9, cy - r - 16, 18, 14, 4);
  softShape(cr, palette::grey, 3);
  ellipsePath(cr, cx, cy, r, r);
  softShape(cr, palette::sky, 4);
  ellipsePath(cr, cx, cy, r * 0.75, r * 0.75);
  fillColor(cr, palette::white);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.55);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.42, cy + r * 0.12);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the green plus badge
  const double bx = w - 24, by = 24;
  ellipsePath(cr, bx, by, 20, 20);
  softShape(cr, palette::green, 3);
  cairo_move_to(cr, bx - 10, by);
  cairo_line_to(cr, bx + 10, by);
  cairo_move_to(cr, bx, by - 10);
  cairo_line_to(cr, bx, by + 10);
  setColor(cr, palette::white);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// Ten frames of the frog falling in: a crown of water leaps up from the surface and falls back,
// drops arc out and a ring spreads. The water line is at 180 px from the top (y 300 in the scene).
void drawSplash(cairo_t* cr, double w, int frame) {
  const double t = (frame - 1) / 9.0;
  const double cx = w / 2, wy = 180;
  const double rise = std::sin(std::min(1.0, (t + 0.1) * 1.25) * kPi);  // up and down again
  const double fade = std::clamp((1 - t) / 0.3, 0.0, 1.0);
  // the ring on the surface
  const double rr = 40 + 70 * t;
  cairo_new_path(cr);
  ellipsePath(cr, cx, wy + 10, rr, rr * 0.28);
  setColor(cr, palette::white.withAlpha(0.8 * fade));
  cairo_set_line_width(cr, 5 * fade + 1);
  cairo_stroke(cr);
  // the crown: a ring of water thrown up, narrow at the surface and flaring into five points
  const double ch = 140 * rise, base = 38 + 20 * t, flare = base * 1.5 + 20 * t;
  if (ch > 4) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - base, wy + 8);
    cairo_curve_to(cr, cx - base, wy - ch * 0.5, cx - flare, wy - ch * 0.7, cx - flare, wy - ch);
    for (int i = 0; i < 5; ++i) {
      const double x0 = cx - flare + 2 * flare * i / 5.0, x1 = cx - flare + 2 * flare * (i + 1) / 5.0;
      const double tip = wy - ch * (i == 2 ? 1.12 : (i % 2 ? 1.02 : 0.96));
      cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, wy - ch * 0.72, x0 + (x1 - x0) * 0.6, wy - ch * 0.72,
                     x1 - (x1 - x0) * 0.5, tip);
      cairo_line_to(cr, x1, wy - ch * (i == 4 ? 1.0 : 0.8));
    }
    cairo_curve_to(cr, cx + flare, wy - ch * 0.7, cx + base, wy - ch * 0.5, cx + base, wy + 8);
    cairo_close_path(cr);
    fillLinear(cr, 0, wy - ch, 0, wy + 8, palette::white.withAlpha(0.95), palette::sky.withAlpha(0.85));
    strokeOutline(cr, 3.5, palette::outline.withAlpha(0.8));
    cairo_new_path(cr);
    glossHighlight(cr, cx - base * 0.4, wy - ch * 0.45, base * 0.25, ch * 0.2, 0.7);
  }
  // drops thrown out from the crown's points on arcs
  for (int i = 0; i < 6; ++i) {
    const double side = i % 2 ? 1 : -1, spread = 0.6 + 0.3 * (i / 2);
    const double u = std::max(0.0, t - 0.12);
    const double x = cx + side * (flare * 0.8 + 50 * spread * u);
    const double y = wy - 110 * (0.7 + 0.3 * spread) - 240 * spread * u + 520 * u * u;
    const double r = 8 - i * 0.6;
    if (u <= 0 || y > wy) continue;
    cairo_new_path(cr);
    ellipsePath(cr, x, y, r, r * 1.2);
    fillColor(cr, palette::white.withAlpha(fade));
    strokeOutline(cr, 2, palette::outline.withAlpha(0.7 * fade));
  }
  cairo_new_path(cr);
}

// The landing ring: ellipses spreading on the water round the stand (centred 350 px from the top,
// y 300 in the scene) and fading; the last frame, which the scene shows at rest, is almost clear.
void drawRing(cairo_t* cr, double w, int frame) {
  const double t = (frame - 1) / 7.0;
  const double cx = w / 2, cy = 350;
  for (int k = 0; k < 2; ++k) {
    const double tt = std::max(0.0, t - k * 0.25);
    const double rx = 90 + 60 * tt, ry = 24 + 14 * tt;
    const double alpha = (1 - tt) * (k == 0 ? 0.8 : 0.55);
    if (alpha <= 0.02) continue;
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, rx, ry);
    setColor(cr, palette::white.withAlpha(alpha));
    cairo_set_line_width(cr, 5 * (1 - tt) + 1.5);
    cairo_stroke(cr);
  }
  // a faint ring stays at rest
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, 92, 25);
  setColor(cr, palette::white.withAlpha(0.12));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The first visit's hint shows what a tap does: a dotted hop from the frog to the stand it lands
// on, one slot ahead for a short jump and two for a long one. Both ends sit 12 in from the
// picture's bottom corners, the top of the hop 16 below its top edge; the head points where the
// frog comes down.
void drawHopArc(cairo_t* cr, double w, double h) {
  const double x0 = 12, x1 = w - 12, base = h - 12, top = 16;
  const auto yAt = [&](double x) {
    const double t = (x - x0) / (x1 - x0) * 2 - 1;  // -1 .. 1
    return top + (base - top) * t * t;
  };
  // Dots every 26 px along the curve, the last leaving room for the head.
  std::vector<std::pair<double, double>> dots;
  double x = x0 + 6, travelled = 0;
  std::pair<double, double> last{x, yAt(x)};
  dots.push_back(last);
  for (; x < x1 - 38; x += 0.5) {
    const double y = yAt(x);
    travelled += std::hypot(x - last.first, y - last.second);
    last = {x, y};
    if (travelled >= 26) {
      dots.push_back(last);
      travelled = 0;
    }
  }
  for (const auto& [dx, dy] : dots) {
    cairo_new_path(cr);
    ellipsePath(cr, dx, dy, 6.5, 6.5);
    fillColor(cr, palette::white);
    strokeOutline(cr, 2.5);
  }
  // The head, along the curve's slope at its end.
  const double tipX = x1, tipY = yAt(x1 - 1) + 1;
  const double angle = std::atan2(yAt(x1) - yAt(x1 - 1), 1.0);
  cairo_save(cr);
  cairo_translate(cr, tipX - 6 * std::cos(angle), tipY - 6 * std::sin(angle));
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 0);
  cairo_line_to(cr, -22, -16);
  cairo_line_to(cr, -22, 16);
  cairo_close_path(cr);
  cairo_restore(cr);
  softShape(cr, palette::lemon, 2.5);
}

void drawTimerBack(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 4, r = w / 2 - 10;
  ellipsePath(cr, cx, cy, r, r);
  fillLinear(cr, 0, cy - r, 0, cy + r, palette::white, palette::cream);
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a));
    cairo_line_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
  }
  setColor(cr, palette::outline.withAlpha(0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The bezel over the timer's face (the number is written on top of both).
void drawTimerFront(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2 + 4, r = w / 2 - 10;
  cairo_new_path(cr);
  roundedRectPath(cr, cx - 10, 2, 20, 14, 5);
  softShape(cr, palette::orange, 3);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.75, cy - r * 0.75);
    cairo_rotate(cr, side * kPi / 4);
    roundedRectPath(cr, -7, -8, 14, 12, 4);
    cairo_restore(cr);
    softShape(cr, palette::orange, 3);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_arc_negative(cr, cx, cy, r * 0.78, 2 * kPi, 0);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillLinear(cr, 0, cy - r, 0, cy + r, palette::lime, palette::green);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  for (double rr : {r, r * 0.78}) {
    ellipsePath(cr, cx, cy, rr, rr);
    strokeOutline(cr, 3.5);
    cairo_new_path(cr);
  }
  glossHighlight(cr, cx - r * 0.35, cy - r * 0.78, r * 0.32, r * 0.1, 0.7);
}

void registerAll() {
  addGamePicture(kFamily, kRecipe, "Frog_sky.png", drawSky);
  addGamePicture(kFamily, kRecipe, "Frog_sun.png",
                 [](cairo_t* cr, double w, double h) { drawSun(cr, w / 2, h / 2, w / 2 - 4); });
  for (int i = 1; i <= 5; ++i)
    addGamePicture(kFamily, kRecipe, "frog_Cloud" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) {
                     drawCloud(cr, w / 2, h / 2 + 4, w - 16, h - 16, 100 + static_cast<unsigned>(i));
                   });
  addGamePicture(kFamily, kRecipe, "Frong_Main_Background_change.png", drawBank);
  addGamePicture(kFamily, kRecipe, "Frog_river.png", drawRiver);
  addGamePicture(kFamily, kRecipe, "Frog_river_animtion.png", drawRiverStrip);
  addGamePicture(kFamily, kRecipe, "froge_stand.png", drawStand);
  addGamePicture(kFamily, kRecipe, "jelly_jump_Normal.png",
                 [](cairo_t* cr, double w, double h) { drawFrog(cr, w, h, FrogPose{false}); });
  addGamePicture(kFamily, kRecipe, "jelly_jump_Happy.png",
                 [](cairo_t* cr, double w, double h) { drawFrog(cr, w, h, FrogPose{true}); });
  addGamePicture(kFamily, kRecipe, "Frog_Eye-Close.png", drawEyelids);
  addGamePicture(kFamily, kRecipe, "Frog_Get_Coin.png",
                 [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2, w / 2 - 4); });
  addGamePicture(kFamily, kRecipe, "Frog_Get_Coin_Shedow.png", drawCoinGlow);
  addGamePicture(kFamily, kRecipe, "Frog_Time-plus.png", drawTimePlus);
  for (int i = 1; i <= 10; ++i)
    addGamePicture(kFamily, kRecipe, "Frog_Down_Water_Anim" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double) { drawSplash(cr, w, i); });
  for (int i = 1; i <= 8; ++i)
    addGamePicture(kFamily, kRecipe, "Water_Ring_Anim1" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double) { drawRing(cr, w, i); });
  addGamePicture(kFamily, kRecipe, "timer_background.png", drawTimerBack);
  addGamePicture(kFamily, kRecipe, "timer_foreground.png", drawTimerFront);
  addGamePicture(kFamily, kRecipe, "Frog_hop_short.png", drawHopArc);
  addGamePicture(kFamily, kRecipe, "Frog_hop_long.png", drawHopArc);
}

const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
