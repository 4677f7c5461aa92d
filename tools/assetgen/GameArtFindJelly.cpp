// Find the jelly: the playroom backdrop, the jelly, the potty and the glass that hides them.
#include <cmath>

#include "GameStyle.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-findjelly";
constexpr const char* kRecipe = "findjelly-v1";

void drawBackground(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  // wall: soft lilac with vertical candy stripes
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, hex(0xe9dcff), hex(0xffe1f0));
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    cairo_rectangle(cr, i * 64 + 16, 0, 32, f.y(300));
  }
  setColor(cr, palette::white.withAlpha(0.35));
  cairo_fill(cr);
  // bunting along the top
  Dice dice{17};
  const Rgb flags[] = {palette::hotPink, palette::gold, palette::sky, palette::mint, palette::violet};
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 40);
  cairo_curve_to(cr, w * 0.3, 110, w * 0.7, 110, w + 10, 40);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 11; ++i) {
    const double t = (i + 0.5) / 11;
    const double x = -10 + (w + 20) * t;
    const double y = 40 + 3 * (1 - t) * t * 70 * 1.33;  // follows the string's curve closely enough
    cairo_new_path(cr);
    cairo_move_to(cr, x - 24, y);
    cairo_line_to(cr, x + 24, y);
    cairo_line_to(cr, x, y + 52);
    cairo_close_path(cr);
    softShape(cr, flags[i % 5], 3);
  }
  // twinkles on the wall, between the bunting and the table
  for (int i = 0; i < 9; ++i) {
    drawSparkle(cr, 40 + i * 86 + dice.range(-20, 20), dice.range(140, 205), dice.range(16, 30),
                palette::white.withAlpha(0.85));
  }
  // the table seen from the front: its top narrows towards the back (y 300..800 is the stage of
  // the shuffle), a spotlight falls on the middle
  const double backY = f.y(800), frontY = f.y(300);
  cairo_new_path(cr);
  cairo_move_to(cr, 70, backY);
  cairo_line_to(cr, w - 70, backY);
  cairo_line_to(cr, w - 14, frontY);
  cairo_line_to(cr, 14, frontY);
  cairo_close_path(cr);
  shadowOf(cr, 0, 12, 0.25);
  fillLinear(cr, 0, backY, 0, frontY, hex(0xffd6e6), hex(0xffa9cc));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  ellipsePath(cr, w / 2, f.y(540), 330, 220);
  fillRadial(cr, w / 2, f.y(540), 330, palette::white.withAlpha(0.7), palette::white.withAlpha(0));
  cairo_new_path(cr);
  // polka dots on the tablecloth, smaller towards the back
  for (int row = 0; row < 10; ++row) {
    const double t = row / 9.0;
    const double y = backY + 24 + t * (frontY - backY - 48);
    const double half = (w / 2 - 70) + t * 56 - 30;
    const int n = 9 + row % 2;
    for (int col = 0; col < n; ++col) {
      const double x = w / 2 - half + (2 * half) * (col + 0.5) / n;
      ellipsePath(cr, x, y, 4 + 3 * t, 3 + 2.5 * t);
    }
  }
  setColor(cr, palette::hotPink.withAlpha(0.35));
  cairo_fill(cr);
  const double clothY = frontY;
  // the cloth's scallops hanging over the front edge
  cairo_new_path(cr);
  for (int i = 0; i < 12; ++i) {
    const double x = 20 + (w - 40) * (i + 0.5) / 12;
    ellipsePath(cr, x, clothY - 4, (w - 40) / 24 + 2, 28);
  }
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 8);
  cairo_stroke_preserve(cr);
  fillColor(cr, palette::hotPink);
  cairo_new_path(cr);
  // the floor below
  cairo_rectangle(cr, 0, clothY + 26, w, h - clothY);
  fillLinear(cr, 0, clothY, 0, h, hex(0xc79a7a), hex(0xa8775a));
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, i * 110 + 40, clothY + 26);
    cairo_line_to(cr, i * 110 - 60, h);
  }
  setColor(cr, palette::darkBrown.withAlpha(0.35));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // table legs peeking below the cloth
  for (double x : {90.0, w - 90}) {
    cairo_new_path(cr);
    roundedRectPath(cr, x - 18, clothY + 20, 36, h - clothY - 60, 12);
    softShape(cr, palette::brown, 4);
  }
  (void)kPi;
}

void drawJellyPicture(cairo_t* cr, double w, double h) {
  JellyLook look;
  look.body = hex(0xff6f9f, 0.95);
  look.face.mood = FaceStyle::Mood::Grin;
  look.faceSize = w * 0.62;
  look.faceRise = 0.02;
  // a little shadow on the table
  ellipsePath(cr, w / 2, h - 10, w * 0.42, 9);
  setColor(cr, palette::outline.withAlpha(0.2));
  cairo_fill(cr);
  drawJelly(cr, w / 2, h / 2 - 4, w - 8, h - 12, look);
  // a cherry on top
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2 + 2, 22);
  cairo_curve_to(cr, w / 2 + 6, 8, w / 2 + 18, 4, w / 2 + 26, 2);
  setColor(cr, hex(0x3f8f3a));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  ellipsePath(cr, w / 2, 26, 13, 12);
  softShape(cr, palette::red, 3);
  glossHighlight(cr, w / 2 - 4, 20, 5, 3, 0.9);
}

void drawPotty(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  ellipsePath(cr, cx, h - 10, w * 0.42, 9);
  setColor(cr, palette::outline.withAlpha(0.2));
  cairo_fill(cr);
  // handle on the side
  cairo_new_path(cr);
  cairo_arc(cr, w - 30, h * 0.55, 20, -kPi / 2, kPi / 2);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  cairo_arc(cr, w - 30, h * 0.55, 20, -kPi / 2, kPi / 2);
  setColor(cr, palette::sky);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // the pot
  cairo_new_path(cr);
  cairo_move_to(cr, 18, h * 0.36);
  cairo_curve_to(cr, 18, h * 0.75, 30, h - 16, cx, h - 14);
  cairo_curve_to(cr, w - 30, h - 16, w - 18, h * 0.75, w - 18, h * 0.36);
  cairo_close_path(cr);
  softShape(cr, palette::sky, 4);
  // the wide rim
  ellipsePath(cr, cx, h * 0.34, w / 2 - 6, h * 0.14);
  softShape(cr, palette::blue.lighter(0.3), 4);
  ellipsePath(cr, cx, h * 0.35, w / 2 - 26, h * 0.08);
  fillColor(cr, palette::navy.lighter(0.3));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // little hearts printed on the side
  drawHeart(cr, cx - 26, h * 0.66, 22, palette::white, 2);
  drawHeart(cr, cx + 22, h * 0.7, 18, palette::pink, 2);
  glossHighlight(cr, cx - 30, h * 0.48, 18, 8, 0.6);
}

void drawGlass(cairo_t* cr, double w, double h) {
  // An upturned cup: narrow closed top, wide open rim at the bottom. It is frosted and coloured,
  // so what stands under it stays a secret.
  const double topW = w * 0.6, botW = w - 12, top = 14, bottom = h - 16;
  const double cx = w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - topW / 2, top + 18);
  cairo_curve_to(cr, cx - topW / 2, top, cx + topW / 2, top, cx + topW / 2, top + 18);
  cairo_line_to(cr, cx + botW / 2, bottom - 14);
  cairo_curve_to(cr, cx + botW / 2, bottom + 6, cx - botW / 2, bottom + 6, cx - botW / 2, bottom - 14);
  cairo_close_path(cr);
  shadowOf(cr, 0, 8, 0.25);
  fillLinear(cr, 0, 0, w, 0, hex(0x5fc9d6), hex(0x9be8e0));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  // frosted bands and a pattern of stars
  for (int band = 0; band < 3; ++band) {
    const double y = top + 70 + band * 70;
    const double t = (y - top) / (bottom - top);
    const double half = (topW + (botW - topW) * t) / 2 - 6;
    cairo_move_to(cr, cx - half, y);
    cairo_curve_to(cr, cx - half / 2, y + 12, cx + half / 2, y + 12, cx + half, y);
  }
  setColor(cr, palette::white.withAlpha(0.5));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  drawStar(cr, cx, top + 105, 26, palette::gold, 3);
  drawStar(cr, cx - 62, top + 175, 16, palette::pink, 2.5);
  drawStar(cr, cx + 64, top + 175, 16, palette::pink, 2.5);
  // the base ring of the cup, now on top, and the glass's shine
  ellipsePath(cr, cx, top + 14, topW / 2 - 6, 10);
  fillColor(cr, palette::white.withAlpha(0.45));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - topW / 2 + 18, top + 40);
  cairo_line_to(cr, cx - botW / 2 + 26, bottom - 40);
  setColor(cr, palette::white.withAlpha(0.75));
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - topW / 2 + 40, top + 44);
  cairo_line_to(cr, cx - botW / 2 + 52, bottom - 90);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // the rim: a thick lip at the open end
  cairo_new_path(cr);
  ellipsePath(cr, cx, bottom - 8, botW / 2, 12);
  softShape(cr, hex(0x3fb0c2), 4);
}

void registerAll() {
  addGamePicture(kFamily, kRecipe, "findthejellyBACKGROUND.png", drawBackground);
  addGamePicture(kFamily, kRecipe, "JELLY.png", drawJellyPicture);
  addGamePicture(kFamily, kRecipe, "POTTY.png", drawPotty);
  addGamePicture(kFamily, kRecipe, "glass.png", drawGlass);
}

const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
