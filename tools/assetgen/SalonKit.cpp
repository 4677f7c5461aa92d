/*
 * Paints salon props and the girl's face coat straight onto the caller's cairo context, back to
 * front, so later shapes cover earlier ones. Shapes are built as a path, filled, then outlined.
 * Cairo's save and restore do not cover the current path, so the functions clear it themselves to
 * keep leftovers out of the next fill.
 */
#include "SalonKit.h"

#include <cmath>
#include <utility>

#include "Girl.h"

namespace assetgen {

namespace {
using G = Girl;
}  // namespace

// Both macros expand when this source is compiled, so the text is the same on every run until this
// file is recompiled.
const char* salonKitStamp() { return __DATE__ " " __TIME__; }

// A tall tool shelf with four boards, one under each icon; `iconYs` are the icons' picture y.
void drawToolPanel(cairo_t* cr, double w, double h, const double* iconYs, int count, const Rgb& color) {
  cairo_new_path(cr);
  roundedRectPath(cr, 6, 6, w - 12, h - 16, 36);
  shadowOf(cr, 0, 8, 0.3);
  fillLinear(cr, 0, 0, w, 0, color.lighter(0.35), color);
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  roundedRectPath(cr, 20, 20, w - 40, h - 44, 26);
  fillLinear(cr, 0, 20, 0, h - 24, palette::white.withAlpha(0.75), palette::cream.withAlpha(0.6));
  strokeOutline(cr, 3, color.darker(0.3));
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    // Picture y grows downwards: an icon at y 100 gets a board from y 156 to 170.
    const double y = iconYs[i] + 56;
    roundedRectPath(cr, 24, y, w - 48, 14, 7);
    softShape(cr, color.darker(0.05), 3);
    ellipsePath(cr, w / 2, y - 2, w / 2 - 40, 8);
    fillColor(cr, palette::outline.withAlpha(0.12));
    cairo_new_path(cr);
  }
  drawStar(cr, w / 2, 18, 14);
  drawHeart(cr, w / 2, h - 18, 18, palette::hotPink, 2.5);
}

void jar(cairo_t* cr, double cx, double by, double jw, double jh, const Rgb& body, const Rgb& content,
         const Rgb& lid) {
  cairo_new_path(cr);
  roundedRectPath(cr, cx - jw / 2, by - jh, jw, jh, 16);
  fillLinear(cr, cx - jw / 2, 0, cx + jw / 2, 0, body.lighter(0.35), body);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  // content heaped above the rim
  cairo_move_to(cr, cx - jw / 2 + 4, by - jh);
  // With both control points 26 above the rim, the heap peaks at three quarters of that, 19.5. The
  // lid drawn next reaches only 6 above the rim, so the content still shows over it.
  cairo_curve_to(cr, cx - jw * 0.3, by - jh - 26, cx + jw * 0.3, by - jh - 26, cx + jw / 2 - 4, by - jh);
  cairo_close_path(cr);
  softShape(cr, content, 3.5);
  roundedRectPath(cr, cx - jw / 2 - 4, by - jh - 6, jw + 8, 14, 7);
  softShape(cr, lid, 3.5);
  glossHighlight(cr, cx - jw * 0.3, by - jh * 0.55, jw * 0.08, jh * 0.25, 0.6);
}

// A stick-shaped tool between two points with a given thickness and rounded ends.
void rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& color) {
  cairo_save(cr);
  // Turning the axes lets the rod be drawn as a level box: from (0, 0) to (30, 40) it is 50 long.
  // Coinciding points give length 0.
  const double a = std::atan2(y1 - y0, x1 - x0), len = std::hypot(x1 - x0, y1 - y0);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, a);
  cairo_new_path(cr);
  roundedRectPath(cr, 0, -width / 2, len, width, width / 2);
  fillLinear(cr, 0, -width / 2, 0, width / 2, color.lighter(0.3), color.darker(0.15));
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void maskCoat(cairo_t* cr, const Rgb& base, const Rgb& swirl, double top) {
  cairo_save(cr);
  G::facePath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // the coat's upper edge waves softly below the fringe
  G::moveTo(cr, 200, 0);
  G::lineTo(cr, 620, 0);
  G::lineTo(cr, 620, top - 30);
  // Six waves of 70 span the 420 from x 620 back to 200. Each crests 12 above its ends, at `top` -
  // 18.
  for (int i = 0; i < 6; ++i) {
    const double x0 = 620 - i * 70;
    G::curveTo(cr, x0 - 20, top - 14, x0 - 50, top - 14, x0 - 70, top - 30);
  }
  cairo_close_path(cr);
  for (double ex : {G::kEyeRightX, G::kEyeLeftX}) {
    // Without a new sub-path, the arc would be joined to the previous outline by a line.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, ex, -G::kEyeY);
    cairo_scale(cr, 42, 40);
    cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
    // Restoring before the stroke keeps the ellipse but not its scale, which would distort the
    // line width.
    cairo_restore(cr);
  }
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, G::kMouthX, -G::kMouthY);
  cairo_scale(cr, 36, 22);
  cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
  cairo_restore(cr);
  // even-odd, so the eye and mouth holes stay open whichever way their outlines run
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  fillLinear(cr, 0, -top, 0, -390, base.lighter(0.25), base);
  strokeOutline(cr, 3, base.darker(0.35));
  cairo_new_path(cr);
  setColor(cr, swirl.withAlpha(0.5));
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (auto [x, y] : {std::pair{300.0, 500.0}, std::pair{500.0, 510.0}, std::pair{405.0, 620.0},
                      std::pair{340.0, 640.0}, std::pair{470.0, 640.0}, std::pair{405.0, 410.0}}) {
    cairo_arc(cr, x, -y, 10, 0.3, 4.5);
    // Keeps the swirls separate within the single stroke.
    cairo_new_sub_path(cr);
  }
  cairo_stroke(cr);
  // Also drops the face clip and the even-odd rule, which would otherwise affect later drawing.
  cairo_restore(cr);
}

}  // namespace assetgen
