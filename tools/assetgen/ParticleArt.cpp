// The small textures the particle files name. They are drawn white (or nearly) because a particle
// system tints every particle with its start and finish colours: one star serves gold rewards,
// blue goal bursts and pink lip sparkles alike. Soft edges keep additive blending from showing
// square corners.
//
// Bump kRecipe when a texture changes.
#include <cairo.h>

#include <cmath>

#include "Registry.h"
#include "Style.h"

namespace assetgen {
namespace {

const char* kRecipe = "particles-v2";
constexpr int kSize = 64;

// Fills a white disc whose alpha falls from `alpha` in the centre to 0.45 of it at 40 % of the
// radius and to 0 at the rim; an alpha of 0.5 gives 0.5, 0.225 and 0. A path left open by the
// caller would be filled along with the disc, so the glow is drawn before the caller starts its
// own shape.
void softGlow(cairo_t* cr, double cx, double cy, double radius, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.4, 1, 1, 1, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A star of `points` tips; `inner` is the radius of the notches as a fraction of the tips'.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  // Even steps are tips and odd ones notches, so five tips make ten corners, 36 degrees apart.
  // Only the path is built here; filling is left to the caller.
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 ? outer * inner : outer;
    // Cairo's y grows downwards, so -kPi / 2 points the first tip straight up when `turn` is 0.
    const double a = turn - kPi / 2 + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void drawStar(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, w / 2, 0.5);
  starPath(cr, w / 2, h / 2 + 1, w * 0.42, 0.45, 5, 0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  // The path is kept for the stroke, whose round joins blunt the sharp corners. At w = 64 the tips
  // reach 26.9 pixels and the stroke adds 1.5, which stays inside the half width of 32.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void drawSparkle(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, w * 0.3, 0.9);
  // A four-pointed twinkle with long, thin rays.
  starPath(cr, w / 2, h / 2, w * 0.48, 0.14, 4, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  // Turned by 45 degrees, this star of half the ray length sits in the gaps between the long rays.
  starPath(cr, w / 2, h / 2, w * 0.24, 0.2, 4, kPi / 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

void drawGlow(cairo_t* cr, double w, double h) { softGlow(cr, w / 2, h / 2, w / 2, 1.0); }

void drawSpark(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, w / 2, 0.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_arc(cr, w / 2, h / 2, w * 0.12, 0, 2 * kPi);
  cairo_fill(cr);
}

void drawDrop(cairo_t* cr, double w, double h) {
  // A drop falling point-up, with a highlight so it reads as water once tinted blue.
  const double cx = w / 2, cy = h * 0.62, r = w * 0.26;
  cairo_move_to(cr, cx, h * 0.08);
  cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.3, cx + r, cy - r * 0.6, cx + r, cy);
  // With y downwards, 0 to kPi runs from the right side through the bottom to the left side,
  // exactly where the next curve starts at cx - r.
  cairo_arc(cr, cx, cy, r, 0, kPi);
  cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.4, cy - r * 1.3, cx, h * 0.08);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.1, 0, h * 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.9, 1, 1.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.2, r * 0.22, 0, 2 * kPi);
  cairo_fill(cr);
}

void drawCream(cairo_t* cr, double w, double h) {
  // A soft dollop: round, lightly shaded underneath, with a glossy top.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.42, h * 0.4, 0, w / 2, h / 2, w * 0.42);
  // The gradient's inner circle sits up and left of the outer one, so the grey gathers at the
  // lower right. Alpha holds near 0.95 up to three quarters of the way and then drops to 0, which
  // softens the rim.
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0.92, 0.92, 0.92, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 0.85, 0.85, 0.85, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void drawSnowflake(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, w * 0.45, 0.35);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.2);
  const double cx = w / 2, cy = h / 2, arm = w * 0.4;
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    const double ex = cx + arm * std::cos(a), ey = cy + arm * std::sin(a);
    // Arms and branches all begin with their own move_to, so the path is a set of loose segments
    // that the one stroke after the loop paints. At w = 64 an arm is 25.6 long, and its branches
    // start 15.4 out and are 7.7 long.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, ex, ey);
    // Two small branches on each arm.
    const double bx = cx + arm * 0.6 * std::cos(a), by = cy + arm * 0.6 * std::sin(a);
    for (int s = -1; s <= 1; s += 2) {
      const double ba = a + s * kPi / 4;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + arm * 0.3 * std::cos(ba), by + arm * 0.3 * std::sin(ba));
    }
  }
  cairo_stroke(cr);
}

void drawBubble(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.44;
  // The gradient starts at half the radius. Cairo extends the first stop inwards, so the middle
  // keeps an alpha of 0.08 and the bubble stays see-through up to its bright rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(g, 0.85, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.9);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The window highlight.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  // The circle is built under a turned and flattened matrix, which makes it a tilted ellipse.
  // Restoring before the fill does not undo that, because cairo stores path points already
  // transformed and does not save the path with the state.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.4, cy - r * 0.42);
  cairo_rotate(cr, -kPi / 4);
  cairo_scale(cr, 1.0, 0.55);
  cairo_arc(cr, 0, 0, r * 0.24, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_fill(cr);
}

void drawHeart(cairo_t* cr, double w, double h) {
  softGlow(cr, w / 2, h / 2, w / 2, 0.4);
  const double cx = w / 2;
  cairo_move_to(cr, cx, h * 0.86);
  // The outline runs from the bottom point up the left lobe to the dip at 0.34 h and back down the
  // right. The right-hand x values mirror the left ones around 0.5 (0.06 and 0.94, 0.28 and 0.72),
  // so change them in pairs.
  cairo_curve_to(cr, w * 0.1, h * 0.58, w * 0.06, h * 0.3, w * 0.28, h * 0.2);
  cairo_curve_to(cr, w * 0.42, h * 0.14, cx, h * 0.26, cx, h * 0.34);
  cairo_curve_to(cr, cx, h * 0.26, w * 0.58, h * 0.14, w * 0.72, h * 0.2);
  cairo_curve_to(cr, w * 0.94, h * 0.3, w * 0.9, h * 0.58, cx, h * 0.86);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void drawConfetti(cairo_t* cr, double w, double h) {
  // A paper strip in three party colours (the final burst tints it only lightly, so every piece
  // stays bright), a little lighter at one end so it seems to turn as it spins.
  const double x = w * 0.2, y = h * 0.36, rw = w * 0.6, rh = h * 0.28, r = 4;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + rw - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + rw - r, y + rh - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + rh - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const double bands[3][3] = {{1.0, 0.30, 0.62}, {1.0, 0.85, 0.20}, {0.25, 0.72, 1.0}};
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(cr, x + rw * i / 3.0, y, rw / 3.0 + 0.5, rh);
    cairo_set_source_rgb(cr, bands[i][0], bands[i][1], bands[i][2]);
    cairo_fill(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + rw, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Passes the size outright, so these textures need no entry in the size table.
void registerParticleArt() {
  addPicture("particles", kRecipe, "particle_star.png", kSize, kSize, drawStar);
  addPicture("particles", kRecipe, "particle_sparkle.png", kSize, kSize, drawSparkle);
  addPicture("particles", kRecipe, "particle_glow.png", kSize, kSize, drawGlow);
  addPicture("particles", kRecipe, "particle_spark.png", kSize, kSize, drawSpark);
  addPicture("particles", kRecipe, "particle_drop.png", kSize, kSize, drawDrop);
  addPicture("particles", kRecipe, "particle_cream.png", kSize, kSize, drawCream);
  addPicture("particles", kRecipe, "particle_snowflake.png", kSize, kSize, drawSnowflake);
  addPicture("particles", kRecipe, "particle_bubble.png", kSize, kSize, drawBubble);
  addPicture("particles", kRecipe, "particle_heart.png", kSize, kSize, drawHeart);
  addPicture("particles", kRecipe, "particle_confetti.png", kSize, kSize, drawConfetti);
}

// Its constructor runs registerParticleArt before main. kRecipe is a plain constant pointer and is
// ready by then.
AssetFamily particleArt("particles", registerParticleArt);

}  // namespace
}  // namespace assetgen
