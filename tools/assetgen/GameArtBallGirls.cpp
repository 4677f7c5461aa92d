// The four sporty girls of the baseball and basketball games: bodies (standing and throwing),
// faces (smiling and blinking) and their ground shadows.
//
// The scenes stand each girl in a layer: body centred on (500, 400), face on the girl's face point,
// shadow on the body point plus an offset; the ball leaves the hand at layer point (390, 430). The
// parts are drawn so that at those positions the neck meets the chin, the hand holds the ball's
// start and the shadow lies under the feet.
#include <cmath>
#include <string>

#include "GameStyle.h"

namespace assetgen {

namespace {

constexpr const char* kFamily = "game-ballgirls";
constexpr const char* kRecipe = "ballgirls-v3";

struct Girl {
  int number;
  double faceX, faceY;        // face point in the layer
  double shadowDx, shadowDy;  // the right-hand girl's shadow offset from the body point
  Rgb jersey, trim, hairColor, skinColor, eyes;
  enum class Hair { Ponytail, Pigtails, Bob, Long } hair;
};

const Girl kGirls[4] = {
    {1, 525, 615, -30, -70, palette::red, palette::white, hex(0x8a4b2e), palette::skin, hex(0x7a4a2a),
     Girl::Hair::Ponytail},
    {2, 515, 625, -20, -90, palette::blue, palette::lemon, hex(0xf2c14e), hex(0xffe2cf), hex(0x3f86d6),
     Girl::Hair::Pigtails},
    {3, 530, 625, -20, -70, palette::green, palette::white, hex(0x2e2233), hex(0xe8b48a), hex(0x3f9a5a),
     Girl::Hair::Bob},
    {4, 530, 610, -30, -70, palette::violet, palette::gold, hex(0xd2562c), hex(0xb9805a), hex(0x6a4a2a),
     Girl::Hair::Long},
};

// Layer points to body-picture pixels (the body is 240 x 320 centred on (500, 400)).
constexpr double kBodyLeft = 380, kBodyTop = 560;
constexpr double kFeetY = 245;  // layer y of the soles

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width,
          const Rgb& color) {
  // a soft rounded limb through a bent middle point
  const double mx = (x0 + x1) / 2 + bend * (y1 - y0) * 0.2, my = (y0 + y1) / 2 - bend * (x1 - x0) * 0.2;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, width + 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void hand(cairo_t* cr, double x, double y, double r, const Rgb& skin) {
  ellipsePath(cr, x, y, r, r * 0.9);
  softShape(cr, skin, 3);
}

void drawBody(cairo_t* cr, const Girl& g, bool throwing) {
  const double nx = g.faceX - kBodyLeft;
  // legs with striped knee socks
  for (int side : {-1, 1}) {
    const double lx = nx + side * 22 + (throwing ? side * 4 : 0);
    limb(cr, nx + side * 18, 200, lx, 292, 0, 22, g.skinColor);
    cairo_new_path(cr);
    roundedRectPath(cr, lx - 12, 250, 24, 44, 8);
    softShape(cr, palette::white, 3);
    for (double y : {258.0, 268.0}) {
      cairo_rectangle(cr, lx - 10, y, 20, 4);
      setColor(cr, g.jersey);
      cairo_fill(cr);
    }
    // sneakers
    cairo_new_path(cr);
    ellipsePath(cr, lx + side * 5, 302, 24, 12);
    softShape(cr, g.trim.mix(palette::white, 0.5), 3.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, lx + side * 5 - 22, 306, 44, 5);
    setColor(cr, g.jersey.darker(0.1));
    cairo_fill(cr);
  }
  // shorts
  cairo_new_path(cr);
  cairo_move_to(cr, nx - 50, 160);
  cairo_line_to(cr, nx + 50, 160);
  cairo_line_to(cr, nx + 60, 218);
  cairo_line_to(cr, nx + 6, 218);
  cairo_line_to(cr, nx, 196);
  cairo_line_to(cr, nx - 6, 218);
  cairo_line_to(cr, nx - 60, 218);
  cairo_close_path(cr);
  softShape(cr, palette::navy.lighter(0.25), 4);
  // both arms start under the jersey's shoulders: the free arm out to the side (screen right),
  // the throwing arm towards the field with the ball's start in the hand, or wound up high
  limb(cr, nx + 42, 50, nx + 66, 124, -1.2, 20, g.skinColor);
  const double shoulderX = nx - 44, shoulderY = 50;
  const double handX = throwing ? 34 : 390 - kBodyLeft + 2, handY = throwing ? 16 : kBodyTop - 430;
  limb(cr, shoulderX, shoulderY, handX + 4, handY, throwing ? 1.2 : 0.6, 20, g.skinColor);
  // jersey
  cairo_new_path(cr);
  cairo_move_to(cr, nx - 30, 26);
  cairo_curve_to(cr, nx - 56, 28, nx - 62, 40, nx - 58, 70);
  cairo_line_to(cr, nx - 50, 168);
  cairo_curve_to(cr, nx - 20, 176, nx + 20, 176, nx + 50, 168);
  cairo_line_to(cr, nx + 58, 70);
  cairo_curve_to(cr, nx + 62, 40, nx + 56, 28, nx + 30, 26);
  cairo_close_path(cr);
  softShape(cr, g.jersey, 4);
  // sleeves' trim and collar
  cairo_new_path(cr);
  cairo_move_to(cr, nx - 20, 26);
  cairo_line_to(cr, nx, 52);
  cairo_line_to(cr, nx + 20, 26);
  setColor(cr, g.trim);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, nx - 50, 160);
  cairo_curve_to(cr, nx - 20, 168, nx + 20, 168, nx + 50, 160);
  setColor(cr, g.trim);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // a star on the chest: the left-hand girl is the same picture mirrored, so no lettering here
  drawStar(cr, nx + 4, 100, 24, g.trim, 3);
  hand(cr, handX, handY, 12, g.skinColor);
  // the free hand open at her side: the same girls play basketball, where a mitt has no place
  cairo_new_path(cr);
  hand(cr, nx + 67, 128, 12, g.skinColor);
  cairo_new_path(cr);
  // neck, which the face's chin overlaps
  cairo_new_path(cr);
  roundedRectPath(cr, nx - 15, -10, 30, 42, 10);
  softShape(cr, g.skinColor, 3.5);
  cairo_new_path(cr);
  ellipsePath(cr, nx, 24, 15, 6);
  setColor(cr, g.skinColor.darker(0.12));
  cairo_fill(cr);
}

// The face picture is 190 x 200 centred on the face point; the head is centred in it and the chin
// reaches 74 below its centre, down over the top of the neck.
void drawHairBack(cairo_t* cr, const Girl& g) {
  const Rgb c = g.hairColor;
  switch (g.hair) {
    case Girl::Hair::Ponytail:
      cairo_new_path(cr);
      cairo_move_to(cr, 140, 70);
      cairo_curve_to(cr, 196, 66, 190, 140, 170, 182);
      cairo_curve_to(cr, 160, 150, 150, 110, 130, 96);
      cairo_close_path(cr);
      softShape(cr, c, 4);
      break;
    case Girl::Hair::Pigtails:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        ellipsePath(cr, 95 + side * 78, 126, 18, 34);
        softShape(cr, c, 4);
        cairo_new_path(cr);
        ellipsePath(cr, 95 + side * 70, 94, 10, 8);
        softShape(cr, g.jersey, 3);
      }
      break;
    case Girl::Hair::Bob:
      cairo_new_path(cr);
      roundedRectPath(cr, 22, 52, 146, 118, 50);
      softShape(cr, c, 4);
      break;
    case Girl::Hair::Long:
      cairo_new_path(cr);
      cairo_move_to(cr, 30, 80);
      cairo_curve_to(cr, 14, 140, 20, 180, 40, 196);
      cairo_line_to(cr, 150, 196);
      cairo_curve_to(cr, 170, 180, 176, 140, 160, 80);
      cairo_close_path(cr);
      softShape(cr, c, 4);
      break;
  }
}

void drawFacePicture(cairo_t* cr, const Girl& g, bool blink) {
  const double cx = 95, cy = 100;
  drawHairBack(cr, g);
  // ears and head
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    ellipsePath(cr, cx + side * 64, cy + 8, 12, 16);
    softShape(cr, g.skinColor, 3.5);
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy + 2, 64, 72);
  softShape(cr, g.skinColor, 4);
  // fringe under the cap
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 62, cy - 6);
  cairo_curve_to(cr, cx - 60, cy - 60, cx + 60, cy - 60, cx + 62, cy - 6);
  cairo_curve_to(cr, cx + 40, cy - 26, cx + 20, cy - 36, cx + 4, cy - 22);
  cairo_curve_to(cr, cx - 14, cy - 36, cx - 40, cy - 28, cx - 62, cy - 6);
  cairo_close_path(cr);
  softShape(cr, g.hairColor, 3.5);
  FaceStyle face;
  face.mood = blink ? FaceStyle::Mood::Sleepy : FaceStyle::Mood::Happy;
  face.lashes = true;
  face.eyeColor = g.eyes;
  drawFace(cr, cx, cy + 22, 112, face);
  // cap: a dome with a visor towards the field (the left of the picture)
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 66, cy - 30);
  cairo_curve_to(cr, cx - 64, cy - 104, cx + 64, cy - 104, cx + 66, cy - 30);
  cairo_curve_to(cr, cx + 30, cy - 40, cx - 30, cy - 40, cx - 66, cy - 30);
  cairo_close_path(cr);
  softShape(cr, g.jersey, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 62, cy - 34);
  cairo_curve_to(cr, cx - 90, cy - 40, cx - 100, cy - 26, cx - 92, cy - 18);
  cairo_curve_to(cr, cx - 80, cy - 18, cx - 62, cy - 24, cx - 50, cy - 30);
  cairo_close_path(cr);
  softShape(cr, g.jersey.darker(0.15), 3.5);
  drawStar(cr, cx + 4, cy - 64, 13, g.trim, 2.5);
  glossHighlight(cr, cx - 22, cy - 74, 22, 9, 0.5);
}

// A soft ground shadow that lies under the girl's feet once the shadow picture is placed at the
// body point plus the girl's offset. The throwing frame leans forward, so its shadow stretches.
void drawShadow(cairo_t* cr, const Girl& g, bool throwing) {
  const double centreX = 500 + g.shadowDx, centreY = 400 + g.shadowDy;
  const double x = 120 + (g.faceX - centreX), y = 160 + (centreY - kFeetY);
  const double rx = throwing ? 62 : 54, ry = 14;
  cairo_save(cr);
  cairo_translate(cr, x - (throwing ? 10 : 0), y);
  cairo_scale(cr, 1, ry / rx);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, rx, 0, 2 * 3.14159265358979323846);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  const Rgb& c = palette::outline;
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, 0.38);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void registerAll() {
  for (const Girl& g : kGirls) {
    const std::string n = std::to_string(g.number);
    for (int frame : {1, 2}) {
      const bool second = frame == 2;
      const std::string f = std::to_string(frame);
      addGamePicture(kFamily, kRecipe, "char" + n + "_body_" + f + ".png",
                     [g, second](cairo_t* cr, double, double) { drawBody(cr, g, second); });
      addGamePicture(kFamily, kRecipe, "char" + n + "_face_" + f + ".png",
                     [g, second](cairo_t* cr, double, double) { drawFacePicture(cr, g, second); });
      addGamePicture(kFamily, kRecipe, "baseball_char" + n + "_shadow" + f + ".png",
                     [g, second](cairo_t* cr, double, double) { drawShadow(cr, g, second); });
    }
  }
}

const AssetFamily family(kFamily, registerAll);

}  // namespace

}  // namespace assetgen
