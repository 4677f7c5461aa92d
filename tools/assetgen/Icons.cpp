/*
 * Draws button pictograms directly in cairo's y-down coordinates, with all sizes given as
 * fractions of r so that they scale together. Most icons save the context, move the origin to the
 * icon's centre, trace a closed path and hand it to whiteShape, which fills, outlines and clears
 * it. Coloured details follow on top, and the restore undoes the shift and settings. The globe
 * differs: it keeps absolute coordinates and paints its own colours.
 */
#include "Icons.h"

#include <cmath>

namespace assetgen {

namespace {

// Every pictogram is white with the dark outline, so it reads on any button colour.
void whiteShape(cairo_t* cr, double r) {
  // The gradient spans -r to r around the origin, so the caller must have moved the origin to the
  // icon first. The outline is 9 at r = 100, while at r = 20 it would be 1.8 and is held at 2.
  fillLinear(cr, 0, -r, 0, r, palette::white, palette::cream);
  strokeOutline(cr, std::max(2.0, r * 0.09));
  cairo_new_path(cr);
}
}  // namespace

const char* iconsStamp() { return __DATE__ " " __TIME__; }

void iconPlay(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The triangle's weight lies left of its origin, and the shift to the right brings it back close
  // to cx.
  cairo_translate(cr, cx + r * 0.12, cy);
  cairo_new_path(cr);
  // a triangle with softly rounded corners
  const double k = r * 0.62;
  cairo_move_to(cr, -k * 0.7, -k);
  cairo_curve_to(cr, -k * 0.7, -k * 1.15, -k * 0.55, -k * 1.12, -k * 0.45, -k * 1.05);
  cairo_line_to(cr, k * 0.95, -k * 0.12);
  cairo_curve_to(cr, k * 1.08, -k * 0.04, k * 1.08, k * 0.04, k * 0.95, k * 0.12);
  cairo_line_to(cr, -k * 0.45, k * 1.05);
  cairo_curve_to(cr, -k * 0.55, k * 1.12, -k * 0.7, k * 1.15, -k * 0.7, k);
  cairo_close_path(cr);
  whiteShape(cr, r);
  cairo_restore(cr);
}

void iconSpeaker(cairo_t* cr, double cx, double cy, double r, bool on) {
  cairo_save(cr);
  // Moves the speaker left to make room for the waves or the cross. The outer wave then ends about
  // 0.88 r right of cx, outline included.
  cairo_translate(cr, cx - r * 0.22, cy);
  cairo_new_path(cr);
  const double s = r * 0.9;
  cairo_move_to(cr, -s * 0.55, -s * 0.25);
  cairo_line_to(cr, -s * 0.2, -s * 0.25);
  cairo_line_to(cr, s * 0.25, -s * 0.62);
  cairo_line_to(cr, s * 0.25, s * 0.62);
  cairo_line_to(cr, -s * 0.2, s * 0.25);
  cairo_line_to(cr, -s * 0.55, s * 0.25);
  cairo_close_path(cr);
  whiteShape(cr, r);
  setColor(cr, palette::white);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    for (int i = 1; i <= 2; ++i) {
      // Radii are 0.58 s and 0.86 s, centred on the speaker's mouth. Each arc is stroked dark and
      // then white at half the width, leaving a rim of 0.05 r.
      const double rr = s * (0.3 + 0.28 * i);
      cairo_new_path(cr);
      cairo_arc(cr, s * 0.25, 0, rr, -0.9, 0.9);
      setColor(cr, palette::outline);
      cairo_set_line_width(cr, r * 0.2);
      cairo_stroke_preserve(cr);
      setColor(cr, palette::white);
      cairo_set_line_width(cr, r * 0.1);
      cairo_stroke(cr);
    }
  } else {
    const double x0 = s * 0.5, d = s * 0.28;
    // The whole cross is stroked in the outline colour before any red goes on, so no dark edge
    // cuts through the red where the bars meet.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      cairo_move_to(cr, x0, -d);
      cairo_line_to(cr, x0 + 2 * d, d);
      cairo_move_to(cr, x0 + 2 * d, -d);
      cairo_line_to(cr, x0, d);
      setColor(cr, pass == 0 ? palette::outline : palette::red.lighter(0.2));
      cairo_set_line_width(cr, pass == 0 ? r * 0.24 : r * 0.12);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void iconGear(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_new_path(cr);
  const int teeth = 8;
  const double ro = r * 0.82, ri = r * 0.62;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = 2 * kPi * i / (teeth * 4);
    // Each tooth takes four of the 32 points, 11.25 degrees apart: two on the outer radius, then
    // two on the inner. The steps between the radii form the sloping flanks.
    const double rr = (i % 4 == 0 || i % 4 == 1) ? ro : ri;
    const double x = rr * std::cos(a), y = rr * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // Without a new sub-path, cairo would join the last tooth to the hole with a straight line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, r * 0.26, 2 * kPi, 0);
  cairo_close_path(cr);
  // Leaves the middle open, because the hole lies inside both outlines. The restore below also
  // brings back the earlier fill rule.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  whiteShape(cr, r);
  cairo_restore(cr);
}

void iconHouse(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + r * 0.05);
  cairo_new_path(cr);
  const double s = r * 0.78;
  cairo_move_to(cr, 0, -s);
  cairo_line_to(cr, s, -s * 0.05);
  cairo_line_to(cr, s * 0.7, -s * 0.05);
  cairo_line_to(cr, s * 0.7, s * 0.8);
  cairo_line_to(cr, -s * 0.7, s * 0.8);
  cairo_line_to(cr, -s * 0.7, -s * 0.05);
  cairo_line_to(cr, -s, -s * 0.05);
  cairo_close_path(cr);
  whiteShape(cr, r);
  // The door's lower edge is at 0.25 s + 0.55 s = 0.8 s, level with the bottom of the walls.
  roundedRectPath(cr, -s * 0.22, s * 0.25, s * 0.44, s * 0.55, s * 0.12);
  fillColor(cr, palette::hotPink);
  strokeOutline(cr, std::max(2.0, r * 0.07));
  cairo_new_path(cr);
  heartPath(cr, 0, -s * 0.3, s * 0.34);
  fillColor(cr, palette::hotPink);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void iconGlobe(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  const double s = r * 0.78;
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, s, s);
  fillRadial(cr, cx - s * 0.3, cy - s * 0.3, s * 1.3, palette::sky.lighter(0.4), palette::blue);
  cairo_save(cr);
  // Trims land and grid lines to the disc. The rim is traced again and stroked after the clip is
  // lifted, as otherwise its outer half would be lost.
  cairo_clip_preserve(cr);
  // continents
  cairo_new_path(cr);
  blobPath(cr, cx - s * 0.35, cy - s * 0.25, s * 0.35, s * 0.28, 5, 0.18);
  blobPath(cr, cx + s * 0.4, cy + s * 0.3, s * 0.32, s * 0.38, 4, 0.2);
  blobPath(cr, cx + s * 0.25, cy - s * 0.55, s * 0.2, s * 0.12, 3, 0.2);
  fillColor(cr, palette::green.lighter(0.15));
  cairo_new_path(cr);
  // meridians
  setColor(cr, palette::white.withAlpha(0.7));
  cairo_set_line_width(cr, std::max(1.5, r * 0.05));
  ellipsePath(cr, cx, cy, s * 0.45, s);
  cairo_move_to(cr, cx - s, cy);
  cairo_line_to(cr, cx + s, cy);
  cairo_stroke(cr);
  cairo_restore(cr);
  ellipsePath(cr, cx, cy, s, s);
  strokeOutline(cr, std::max(2.0, r * 0.09));
  cairo_new_path(cr);
  glossHighlight(cr, cx - s * 0.25, cy - s * 0.5, s * 0.45, s * 0.25, 0.6);
  cairo_restore(cr);
}

void iconGamePad(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double s = r * 0.85;
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.55, -s * 0.42);
  cairo_line_to(cr, s * 0.55, -s * 0.42);
  cairo_curve_to(cr, s * 1.0, -s * 0.42, s * 1.1, s * 0.1, s * 0.98, s * 0.45);
  cairo_curve_to(cr, s * 0.9, s * 0.7, s * 0.6, s * 0.72, s * 0.42, s * 0.42);
  cairo_line_to(cr, -s * 0.42, s * 0.42);
  cairo_curve_to(cr, -s * 0.6, s * 0.72, -s * 0.9, s * 0.7, -s * 0.98, s * 0.45);
  cairo_curve_to(cr, -s * 1.1, s * 0.1, -s * 1.0, -s * 0.42, -s * 0.55, -s * 0.42);
  cairo_close_path(cr);
  whiteShape(cr, r);
  // cross pad
  setColor(cr, palette::outline);
  // The two bars share the centre (-0.42 s, 0.01 s) and are filled as one path. Under the default
  // winding rule their overlap stays solid.
  cairo_rectangle(cr, -s * 0.62, -s * 0.06, s * 0.4, s * 0.14);
  cairo_rectangle(cr, -s * 0.49, -s * 0.19, s * 0.14, s * 0.4);
  cairo_fill(cr);
  const Rgb dots[] = {palette::hotPink, palette::sky, palette::gold, palette::green};
  // Positions pair with `dots` by index, in the order top, right, bottom, left around (0.42 s, 0),
  // so all three arrays need four entries.
  const double bx[] = {s * 0.42, s * 0.58, s * 0.42, s * 0.26}, by[] = {-s * 0.18, 0, s * 0.18, 0};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    ellipsePath(cr, bx[i], by[i], s * 0.085, s * 0.085);
    fillColor(cr, dots[i]);
    strokeOutline(cr, std::max(1.0, r * 0.04));
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void iconArrowLeft(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double s = r * 0.75;
  cairo_new_path(cr);
  // Starts at the tip and runs over the upper side, mirrored below y = 0. The head is 0.8 s high
  // on each side and the shaft 0.35 s.
  cairo_move_to(cr, -s, 0);
  cairo_line_to(cr, -s * 0.1, -s * 0.8);
  cairo_line_to(cr, -s * 0.1, -s * 0.35);
  cairo_line_to(cr, s * 0.9, -s * 0.35);
  cairo_line_to(cr, s * 0.9, s * 0.35);
  cairo_line_to(cr, -s * 0.1, s * 0.35);
  cairo_line_to(cr, -s * 0.1, s * 0.8);
  cairo_close_path(cr);
  whiteShape(cr, r);
  cairo_restore(cr);
}

void iconCross(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The cross is traced as an upright plus and turned by 45 degrees. The gradient in whiteShape
  // turns with it, running from upper right to lower left. The farthest corners lie at about 0.78
  // r, inside the circle.
  cairo_rotate(cr, kPi / 4);
  const double s = r * 0.75, t = r * 0.2;
  cairo_new_path(cr);
  cairo_move_to(cr, -t, -s);
  cairo_line_to(cr, t, -s);
  cairo_line_to(cr, t, -t);
  cairo_line_to(cr, s, -t);
  cairo_line_to(cr, s, t);
  cairo_line_to(cr, t, t);
  cairo_line_to(cr, t, s);
  cairo_line_to(cr, -t, s);
  cairo_line_to(cr, -t, t);
  cairo_line_to(cr, -s, t);
  cairo_line_to(cr, -s, -t);
  cairo_line_to(cr, -t, -t);
  cairo_close_path(cr);
  whiteShape(cr, r);
  cairo_restore(cr);
}

}  // namespace assetgen
