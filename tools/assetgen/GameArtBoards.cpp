// Boards and buttons the mini-games share: result and pause boards, the round board buttons, the
// pause button, the score box, the wide buttons of the baseball games and the result stars.
#include <cmath>

#include "GameStyle.h"
#include "Icons.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-boards";
constexpr const char* kRecipe = "boards-v3";

// A round arrow going clockwise most of the way round, for every "play again" button.
void iconReplay(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  const double rr = r * 0.52, lw = r * 0.26;
  const double a0 = -kPi * 0.3, a1 = kPi * 1.25;
  auto arc = [&] {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, rr, a0, a1);
  };
  arc();
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, lw + r * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // the arrow head at the end of the arc, pointing on round the circle
  const double hx = cx + rr * std::cos(a1), hy = cy + rr * std::sin(a1);
  const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel (clockwise on screen)
  const double nx = std::cos(a1), ny = std::sin(a1);
  const double s = r * 0.42;
  auto head = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, hx + tx * s * 0.9, hy + ty * s * 0.9);
    cairo_line_to(cr, hx - tx * s * 0.3 + nx * s * 0.75, hy - ty * s * 0.3 + ny * s * 0.75);
    cairo_line_to(cr, hx - tx * s * 0.3 - nx * s * 0.75, hy - ty * s * 0.3 - ny * s * 0.75);
    cairo_close_path(cr);
  };
  head();
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  fillColor(cr, palette::white);
  arc();
  setColor(cr, palette::white);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  head();
  fillColor(cr, palette::white);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void iconArrowRight(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, -1, 1);
  iconArrowLeft(cr, 0, 0, r);
  cairo_restore(cr);
}

void iconPause(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    roundedRectPath(cr, cx + side * r * 0.3 - r * 0.17, cy - r * 0.5, r * 0.34, r, r * 0.12);
    fillLinear(cr, 0, cy - r, 0, cy + r, palette::white, palette::cream);
    strokeOutline(cr, std::max(2.0, r * 0.09));
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

DrawFn roundButton(const Rgb& base, void (*icon)(cairo_t*, double, double, double)) {
  return [base, icon](cairo_t* cr, double w, double h) {
    ButtonStyle style;
    style.shape = ButtonShape::Round;
    style.base = base;
    style.outlineWidth = std::max(4.0, w * 0.035);
    drawButton(cr, w, h, style, icon);
  };
}

// The baseball games' wide buttons: a pill with a picture and no word, so a child who cannot
// read English (or read at all) still knows home from again from on.
DrawFn pillButton(const Rgb& base, void (*icon)(cairo_t*, double, double, double)) {
  return [base, icon](cairo_t* cr, double w, double h) {
    ButtonStyle style;
    style.shape = ButtonShape::Pill;
    style.base = base;
    style.outlineWidth = 4;
    drawButton(cr, w, h, style, icon);
  };
}

// The board every mini-game shows its result and pause buttons on: a soft veil over the game and
// a candy panel in the middle with a ribbon of stars on top.
void drawGameBoard(cairo_t* cr, double w, double h) {
  const DesignFrame f{384, 512, w, h};
  cairo_rectangle(cr, 0, 0, w, h);
  setColor(cr, palette::outline.withAlpha(0.28));
  cairo_fill(cr);
  const double x0 = f.x(84), x1 = f.x(684), y0 = f.y(782), y1 = f.y(262);
  drawBoard(cr, x0, y0, x1 - x0, y1 - y0, palette::hotPink, palette::cream);
  // a ribbon across the top edge
  const double ry = y0 - 6, rh = 70;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 40, ry);
  cairo_line_to(cr, x1 - 40, ry);
  cairo_line_to(cr, x1 - 10, ry + rh / 2);
  cairo_line_to(cr, x1 - 40, ry + rh);
  cairo_line_to(cr, x0 + 40, ry + rh);
  cairo_line_to(cr, x0 + 10, ry + rh / 2);
  cairo_close_path(cr);
  softShape(cr, palette::violet, 4);
  for (int i = -2; i <= 2; ++i) drawStar(cr, w / 2 + i * 70, ry + rh / 2, i == 0 ? 26 : 18, palette::gold, 3);
  drawConfetti(cr, x0 + 40, y1 - 90, x1 - x0 - 80, 60, 14, 7, 8, 16);
}

void drawBlocker(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, hex(0x2c5a7a), hex(0x1c3550));
  cairo_new_path(cr);
  Dice dice{31};
  for (int i = 0; i < 40; ++i)
    drawSparkle(cr, dice.range(0, w), dice.range(0, h), dice.range(10, 30), palette::white.withAlpha(0.5));
}

// The games write their score on it in white, so it is dark enough for white text to read.
void drawScoreBox(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  roundedRectPath(cr, 4, 4, w - 8, h - 14, (h - 14) / 2);
  shadowOf(cr, 0, 6, 0.3);
  fillLinear(cr, 0, 4, 0, h - 10, palette::purple, palette::navy);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  roundedRectPath(cr, 12, 11, w - 24, h - 28, (h - 28) / 2);
  setColor(cr, palette::lilac.withAlpha(0.7));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  glossHighlight(cr, w / 2, 20, w * 0.4, 9, 0.6);
}

// The ball games' result board: a ribbon for the title near the top (the title stands 168 above
// the board's centre), three star seats (58 above) and room for the buttons (112 below).
void drawResultBoard(cairo_t* cr, double w, double h) {
  drawBoard(cr, 10, 40, w - 20, h - 50, palette::sky.darker(0.1), palette::cream);
  const double cy = h / 2;
  // title ribbon
  const double ty = cy - 168;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, ty - 30);
  cairo_line_to(cr, w, ty - 30);
  cairo_line_to(cr, w - 30, ty);
  cairo_line_to(cr, w, ty + 30);
  cairo_line_to(cr, 0, ty + 30);
  cairo_line_to(cr, 30, ty);
  cairo_close_path(cr);
  softShape(cr, palette::lemon, 4);
  // star seats: soft hollows the stars pop into
  for (double dx : {-174.0, 0.0, 176.0}) {
    ellipsePath(cr, w / 2 + dx, cy - 58 + 50, 62, 12);
    setColor(cr, palette::outline.withAlpha(0.12));
    cairo_fill(cr);
  }
  drawConfetti(cr, 40, cy + 40, w - 80, 40, 10, 11, 8, 14);
  // two little bows at the top corners
  for (double x : {46.0, w - 46}) drawHeart(cr, x, 52, 34, palette::hotPink, 3);
}

void drawResultStar(cairo_t* cr, double w, double h, bool full) {
  const double cx = w / 2, cy = h / 2 + 6, r = std::min(w, h) / 2 - 8;
  cairo_new_path(cr);
  starPath(cr, cx, cy, r, r * 0.52);
  if (full) {
    shadowOf(cr, 0, 5, 0.3);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.3, r * 1.2, palette::lemon, palette::orange);
    strokeOutline(cr, 5);
    cairo_new_path(cr);
    glossHighlight(cr, cx - r * 0.15, cy - r * 0.35, r * 0.3, r * 0.16, 0.8);
    drawSparkle(cr, cx + r * 0.55, cy - r * 0.55, r * 0.35);
  } else {
    fillColor(cr, hex(0xd9d2e8, 0.85));
    strokeOutline(cr, 5, palette::outline.withAlpha(0.6));
    cairo_new_path(cr);
    starPath(cr, cx, cy + 3, r * 0.7, r * 0.36);
    setColor(cr, palette::white.withAlpha(0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// The flying-fruit scoreboard: two score wells (captions 108 above the centre, values 18 above,
// at 134 left and 116 right of it) and a row for the two buttons 112 below.
void drawScoreboardBox(cairo_t* cr, double w, double h) {
  drawBoard(cr, 8, 30, w - 16, h - 38, palette::lime.darker(0.15), palette::cream);
  const double cx = w / 2, cy = h / 2;
  for (double dx : {-134.0, 116.0}) {
    cairo_new_path(cr);
    roundedRectPath(cr, cx + dx - 95, cy - 108 - 34, 190, 150, 26);
    fillColor(cr, palette::white.withAlpha(0.8));
    strokeOutline(cr, 3, palette::green.withAlpha(0.7));
    cairo_new_path(cr);
  }
  // a leafy crest on top
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    ellipsePath(cr, cx + i * 40, 30 - (i == 0 ? 8 : 0), 30, 20);
    softShape(cr, i == 0 ? palette::gold : palette::green, 3);
  }
  drawStar(cr, cx, 22, 16, palette::lemon, 2.5);
}

void registerAll() {
  addGamePicture(kFamily, kRecipe, "ColorTap_Board1.png", drawGameBoard);
  addGamePicture(kFamily, kRecipe, "frog_Lev_comp_bg.png", drawBlocker);
  addGamePicture(kFamily, kRecipe, "ColorTap_menu.png", roundButton(palette::hotPink, iconHouse));
  addGamePicture(kFamily, kRecipe, "ColorTap_Next.png", roundButton(palette::green, iconArrowRight));
  addGamePicture(kFamily, kRecipe, "ColorTap_Replay.png", roundButton(palette::orange, iconReplay));
  addGamePicture(kFamily, kRecipe, "ColorTap_resume.png", roundButton(palette::blue, iconPlay));
  addGamePicture(kFamily, kRecipe, "pause-button.png", roundButton(palette::violet, iconPause));
  addGamePicture(kFamily, kRecipe, "level_complete_MENU.png", roundButton(palette::hotPink, iconHouse));
  addGamePicture(kFamily, kRecipe, "level_complete_REPLAY.png", roundButton(palette::orange, iconReplay));
  addGamePicture(kFamily, kRecipe, "ColorTap_Box.png", drawScoreBox);
  addGamePicture(kFamily, kRecipe, "MENU.png", pillButton(palette::hotPink, iconHouse));
  addGamePicture(kFamily, kRecipe, "NEXT.png", pillButton(palette::green, iconArrowRight));
  addGamePicture(kFamily, kRecipe, "replay.png", pillButton(palette::orange, iconReplay));
  addGamePicture(kFamily, kRecipe, "level_complete_board.png", drawResultBoard);
  addGamePicture(kFamily, kRecipe, "level_complete_star-1.png",
                 [](cairo_t* cr, double w, double h) { drawResultStar(cr, w, h, true); });
  addGamePicture(kFamily, kRecipe, "level_complete_star-2.png",
                 [](cairo_t* cr, double w, double h) { drawResultStar(cr, w, h, false); });
  addGamePicture(kFamily, kRecipe, "Level_Complete_BOX.png", drawScoreboardBox);
}

const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
