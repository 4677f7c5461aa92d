// Football: sky, clouds and sun, the pitch with the stands behind the goal, the net with its
// crossbar, the posts, the target, the jelly keeper with three faces and his shadow, and the ball.
//
// The goal is laid out in depth: the posts stand in front (their feet on the goal line at y 410),
// the back of the net hangs from the crossbar (y 850) down to y 600, and the keeper guards it from
// the middle at y 700.
#include <cmath>
#include <string>

#include "GameStyle.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-football";
constexpr const char* kRecipe = "football-v1";

void drawSky(cairo_t* cr, double w, double h) {
  drawSparkleSky(cr, w, h, {hex(0x5fb8ff), hex(0xbfe6ff), 5, 10, 0.6, 14});
}

// The pitch and the stands behind the goal; open above y 780 where the sky shows.
void drawPitch(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  // stands with a cheering crowd
  const double standTop = f.y(780), standBottom = f.y(560);
  cairo_new_path(cr);
  roundedRectPath(cr, -20, standTop, w + 40, standBottom - standTop + 20, 30);
  fillLinear(cr, 0, standTop, 0, standBottom, hex(0x9a7fe0), hex(0x6b52b5));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  Dice dice{19};
  const Rgb crowd[] = {palette::pink, palette::gold,  palette::sky,
                       palette::mint, palette::coral, palette::white};
  for (double y = standTop + 16; y < standBottom - 10; y += 20)
    for (double x = 10 + std::fmod(y, 3) * 5; x < w; x += 18) {
      ellipsePath(cr, x + dice.range(-2, 2), y + dice.range(-2, 2), 7, 7);
      setColor(cr, crowd[static_cast<int>(dice.next() * 6) % 6].withAlpha(0.9));
      cairo_fill(cr);
    }
  // banners along the front of the stands
  const Rgb flags[] = {palette::hotPink, palette::lemon, palette::mint, palette::orange};
  for (int i = 0; i < 8; ++i) {
    cairo_new_path(cr);
    roundedRectPath(cr, i * 96 + 6, standBottom - 30, 84, 30, 8);
    softShape(cr, flags[i % 4], 3);
    drawStar(cr, i * 96 + 48, standBottom - 15, 9, palette::white, 2);
  }
  // the pitch, striped, with the goal area drawn in depth
  const double grassTop = standBottom;
  cairo_rectangle(cr, 0, grassTop, w, h - grassTop);
  fillLinear(cr, 0, grassTop, 0, h, hex(0x86dc6e), hex(0x4fb34f));
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    const double y0 = grassTop + (h - grassTop) * std::pow(i / 7.0, 1.3);
    const double y1 = grassTop + (h - grassTop) * std::pow((i + 0.5) / 7.0, 1.3);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
  }
  setColor(cr, palette::white.withAlpha(0.1));
  cairo_fill(cr);
  setColor(cr, palette::white.withAlpha(0.9));
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // goal line, goal area and penalty area
  cairo_move_to(cr, -10, f.y(410));
  cairo_line_to(cr, w + 10, f.y(410));
  cairo_move_to(cr, f.x(20), f.y(410));
  cairo_line_to(cr, f.x(-40), f.y(300));
  cairo_line_to(cr, f.x(808), f.y(300));
  cairo_line_to(cr, f.x(748), f.y(410));
  cairo_stroke(cr);
  cairo_move_to(cr, f.x(-60), f.y(40));
  cairo_line_to(cr, f.x(828), f.y(40));
  cairo_stroke(cr);
  // the penalty spot under the ball's resting place and the arc
  ellipsePath(cr, f.x(384), f.y(150), 12, 6);
  setColor(cr, palette::white);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, f.x(384), f.y(150));
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 260, kPi * 1.2, kPi * 1.8);
  cairo_restore(cr);
  cairo_stroke(cr);
  // the goal's floor and side netting, from the back (y 600) to the front posts (y 410)
  cairo_new_path(cr);
  cairo_move_to(cr, f.x(64), f.y(600));
  cairo_line_to(cr, f.x(704), f.y(600));
  cairo_line_to(cr, f.x(700), f.y(410));
  cairo_line_to(cr, f.x(74), f.y(410));
  cairo_close_path(cr);
  setColor(cr, hex(0x3f9a45, 0.35));
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    const double backX = side < 0 ? 64 : 704, frontX = side < 0 ? 74 : 700;
    cairo_new_path(cr);
    for (int k = 0; k <= 6; ++k) {
      const double t = k / 6.0;
      cairo_move_to(cr, f.x(backX + (frontX - backX) * t), f.y(600 + (410 - 600) * t));
      cairo_line_to(cr, f.x(backX + (frontX - backX) * t), f.y(850));
    }
    for (double y = 440; y <= 840; y += 50) {
      cairo_move_to(cr, f.x(backX), f.y(y + 100));
      cairo_line_to(cr, f.x(frontX), f.y(y));
    }
    setColor(cr, palette::white.withAlpha(0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // flowers at the pitch's edge
  for (int i = 0; i < 6; ++i) drawFlower(cr, 40 + i * 138, h - 22, 9, i % 2 ? palette::pink : palette::lemon);
}

// The back of the net from the crossbar down, and its roof receding above the bar.
void drawNet(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 750, w, h};
  const double barY = f.y(850), left = f.x(74), right = f.x(700), bottom = f.y(600);
  // mesh: a diamond lattice, brighter near the bar
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, bottom);
  cairo_clip(cr);
  cairo_new_path(cr);
  for (double x = -h; x < w + h; x += 26) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + h, h);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - h, h);
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.25, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.6);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // the roof's frame going back and the bottom rope
  cairo_new_path(cr);
  cairo_move_to(cr, left + 6, barY);
  cairo_line_to(cr, 4, 4);
  cairo_line_to(cr, w - 4, 4);
  cairo_line_to(cr, right - 6, barY);
  setColor(cr, palette::white.withAlpha(0.8));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, bottom - 3);
  cairo_line_to(cr, w - 4, bottom - 3);
  cairo_stroke(cr);
  // the crossbar
  cairo_new_path(cr);
  roundedRectPath(cr, left - 14, barY - 14, right - left + 28, 28, 14);
  shadowOf(cr, 0, 6, 0.25);
  fillLinear(cr, 0, barY - 14, 0, barY + 14, palette::white, hex(0xd9d3e8));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  for (double x = left + 20; x < right - 20; x += 60) {
    cairo_rectangle(cr, x, barY - 12, 26, 24);
  }
  setColor(cr, palette::red.withAlpha(0.85));
  cairo_fill(cr);
  glossHighlight(cr, w / 2, barY - 6, (right - left) * 0.45, 5, 0.6);
}

void drawPost(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  ellipsePath(cr, w / 2 + 4, h - 8, w / 2 - 2, 6);
  setColor(cr, palette::outline.withAlpha(0.3));
  cairo_fill(cr);
  cairo_new_path(cr);
  roundedRectPath(cr, 6, 2, w - 12, h - 10, (w - 12) / 2);
  fillLinear(cr, 6, 0, w - 6, 0, palette::white, hex(0xcfc8e0));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  for (double y = 40; y < h - 40; y += 70) cairo_rectangle(cr, 8, y, w - 16, 26);
  setColor(cr, palette::red.withAlpha(0.85));
  cairo_fill(cr);
  cairo_rectangle(cr, 11, 10, 5, h - 30);
  setColor(cr, palette::white.withAlpha(0.7));
  cairo_fill(cr);
}

void drawTarget(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 4;
  const Rgb rings[] = {palette::red, palette::white, palette::red, palette::white, palette::gold};
  for (int i = 0; i < 5; ++i) {
    cairo_new_path(cr);
    const double rr = r * (1 - i * 0.19);
    ellipsePath(cr, cx, cy, rr, rr);
    fillColor(cr, rings[i].withAlpha(0.92));
    strokeOutline(cr, i == 0 ? 4 : 2);
  }
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.5, r * 0.35, r * 0.18, 0.6);
}

// The keeper: a wide jelly with his arms spread and big gloves, the width the save needs.
void drawKeeper(cairo_t* cr, double w, double h, FaceStyle::Mood mood) {
  const double cx = w / 2;
  const Rgb body = hex(0x5ad0a0), glove = palette::orange;
  // arms out to both sides, gloves at the ends
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 50, h * 0.5);
    cairo_curve_to(cr, cx + side * 70, h * 0.38, cx + side * 85, h * 0.32, cx + side * 98, h * 0.3);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, body);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    cairo_new_path(cr);
    blobPath(cr, cx + side * 100, h * 0.28, 18, 20, 4, 0.12);
    softShape(cr, glove, 3.5);
    cairo_new_path(cr);
    roundedRectPath(cr, cx + side * 100 - 12, h * 0.28 + 12, 24, 8, 3);
    softShape(cr, palette::white, 2.5);
  }
  JellyLook look;
  look.body = body;
  look.face.mood = mood;
  look.faceSize = 74;
  look.faceRise = 0.0;
  drawJelly(cr, cx, h / 2, 130, h - 6, look);
  // a keeper's headband
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 40, 26);
  cairo_curve_to(cr, cx - 20, 16, cx + 20, 16, cx + 40, 26);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::hotPink);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

// The keeper's shadow on the back of the net: his outline, dark and soft.
void drawKeeperShadow(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  const Rgb shade = palette::outline.withAlpha(0.3);
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * 50, h * 0.5);
    cairo_curve_to(cr, cx + side * 70, h * 0.38, cx + side * 85, h * 0.32, cx + side * 98, h * 0.3);
  }
  setColor(cr, shade);
  cairo_set_line_width(cr, 20);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    blobPath(cr, cx + side * 100, h * 0.28, 18, 20, 4, 0.12);
  }
  jellyPath(cr, cx, h / 2, 126, h - 8);
  setColor(cr, shade);
  cairo_fill(cr);
}

void registerAll() {
  addGamePicture(kFamily, kRecipe, "footballsky.png", drawSky);
  addGamePicture(kFamily, kRecipe, "footballbackground.png", drawPitch);
  addGamePicture(kFamily, kRecipe, "footballsun.png",
                 [](cairo_t* cr, double w, double h) { drawSun(cr, w / 2, h / 2, w / 2 - 4); });
  for (int i = 1; i <= 3; ++i)
    addGamePicture(kFamily, kRecipe, "footballcloud" + std::to_string(i) + ".png",
                   [i](cairo_t* cr, double w, double h) {
                     drawCloud(cr, w / 2, h / 2 + 4, w - 16, h - 16, 200 + static_cast<unsigned>(i));
                   });
  addGamePicture(kFamily, kRecipe, "footballnet.png", drawNet);
  addGamePicture(kFamily, kRecipe, "footballside.png", drawPost);
  addGamePicture(kFamily, kRecipe, "footballtarget.png", drawTarget);
  addGamePicture(kFamily, kRecipe, "footballjellyHappy.png",
                 [](cairo_t* cr, double w, double h) { drawKeeper(cr, w, h, FaceStyle::Mood::Grin); });
  addGamePicture(kFamily, kRecipe, "footballjellyNormal.png",
                 [](cairo_t* cr, double w, double h) { drawKeeper(cr, w, h, FaceStyle::Mood::Happy); });
  addGamePicture(kFamily, kRecipe, "footballjellySad.png",
                 [](cairo_t* cr, double w, double h) { drawKeeper(cr, w, h, FaceStyle::Mood::Sad); });
  addGamePicture(kFamily, kRecipe, "mainShadow-1.png", drawKeeperShadow);
  addGamePicture(kFamily, kRecipe, "football.png",
                 [](cairo_t* cr, double w, double h) { drawFootball(cr, w / 2, h / 2, w / 2 - 4, 0.2); });
}

const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
