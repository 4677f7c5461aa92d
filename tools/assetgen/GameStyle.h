#pragma once
// Drawing helpers the mini-game pictures share on top of the house kit (Style.h): jelly
// characters, clouds, suns, coins, balls, boards, seamless landscape strips, and the registration
// of a picture at the size the size table gives it. They keep the kit's look (soft gradients, the
// plum outline, gloss) so the six games read as one game with the salon.
#include <cairo.h>

#include <string>

#include "Registry.h"
#include "Style.h"

namespace assetgen {

// Registers `file` at the size the size table (Sizes.h) gives it. A name missing from the table
// registers a job that fails with a message, so the build names the gap instead of drawing a
// picture of the wrong size.
void addGamePicture(const std::string& family, const std::string& recipe, const std::string& file,
                    DrawFn draw);

// Maps design points (origin bottom-left, y up) to the pixels of a picture w x h that the game
// shows centred on (centreX, centreY), for pictures laid out against scene positions. Unlike
// useDesignSpace it leaves cairo's matrix alone, so text and faces can be drawn upright.
struct DesignFrame {
  double centreX, centreY, w, h;
  double x(double designX) const { return designX - (centreX - w / 2); }
  double y(double designY) const { return (centreY + h / 2) - designY; }
};

// A deterministic random source for decorations: the same seed, the same picture, every build.
struct Dice {
  unsigned state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }
};

// A gumdrop: a round dome on a softly spreading base whose bottom edge wobbles like jelly.
// `squash` > 1 makes it wider and flatter (landing), < 1 taller and thinner (jumping).
void jellyPath(cairo_t* cr, double cx, double cy, double w, double h, double squash = 1.0);

// A jelly character: glossy, slightly see-through body, a highlight, a face. The face is centred
// at (cx, faceY) and `faceSize` wide; `body` is the jelly's colour.
struct JellyLook {
  Rgb body = palette::pink;
  FaceStyle face;
  double faceSize = 0;     // 0: 60 % of the width
  double faceRise = 0.05;  // face centre above the body centre, as a share of the height
  double squash = 1.0;
};
void drawJelly(cairo_t* cr, double cx, double cy, double w, double h, const JellyLook& look);

// A fluffy cloud filling about w x h around (cx, cy), with a soft lilac underside.
void drawCloud(cairo_t* cr, double cx, double cy, double w, double h, unsigned seed, double alpha = 1.0);

// A sun with soft rays and a sleepy smile.
void drawSun(cairo_t* cr, double cx, double cy, double r);

// A day sky filling the picture: a vertical gradient from `top` to `bottom` with `sparkles` soft
// white sparkles (seeded by `seed`) in its upper `sparkleDepth` fraction.
struct SparkleSky {
  Rgb top, bottom;
  unsigned seed;
  int sparkles;
  double sparkleDepth;
  double largestSparkle;
};
void drawSparkleSky(cairo_t* cr, double w, double h, const SparkleSky& sky);

// A gold coin with a star stamped in it; `turn` 0..1 narrows it as it spins (1 = face on).
void drawCoin(cairo_t* cr, double cx, double cy, double r, double turn = 1.0);

// Balls, each a circle of radius r with its seams and gloss; `spin` turns the pattern (radians).
void drawBaseball(cairo_t* cr, double cx, double cy, double r, double spin = 0);
void drawBasketball(cairo_t* cr, double cx, double cy, double r, double spin = 0);
void drawFootball(cairo_t* cr, double cx, double cy, double r, double spin = 0);

// A candy board: a thick rounded panel with a light rim, a gloss band and a darker inset face.
void drawBoard(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, const Rgb& face);

// Rolling hills along a strip that tiles seamlessly every `period` pixels: the top edge is a sum
// of sines whose wavelengths divide the period. Fills from the edge down to `bottom`.
void hillsPath(cairo_t* cr, double x0, double x1, double period, double baseY, double amplitude,
               double bottom, unsigned seed);

// Grass blades along y (picture space, blades point up) between x0 and x1, repeating every
// `period` so tiles join.
void drawGrassBlades(cairo_t* cr, double x0, double x1, double y, double height, const Rgb& color,
                     double period, unsigned seed);

// A hand pointing straight up with its index finger, the fingertip at (tipX, tipY); `size` is
// the height from fingertip to wrist.
void drawPointingHand(cairo_t* cr, double tipX, double tipY, double size, const Rgb& skin = palette::skin);

// A little flower (five petals round a yellow heart).
void drawFlower(cairo_t* cr, double cx, double cy, double r, const Rgb& petals);

}  // namespace assetgen
