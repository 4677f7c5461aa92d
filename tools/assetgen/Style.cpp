/*
 * Builds shapes, faces, lettering and buttons on a cairo context that the caller owns. The path
 * builders leave their outline as the context's current path, the fill and stroke helpers paint it
 * without consuming it, and the element functions chain the two and then clear it. That current
 * path is the state they share, and cairo's save and restore do not cover it, so stale segments
 * have to be dropped with cairo_new_path. Text goes through pango: a layout is measured and shrunk
 * until it fits, then turned into a path and painted like any other shape. Later paint covers
 * earlier paint, so the order of the calls is part of each drawing.
 */
#include "Style.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Tiny deterministic generator for decorations: the same seed draws the same picture every build.
struct Lcg {
  unsigned state;
  double next() {
    // Unsigned arithmetic wraps on overflow, which serves as the generator's modulus. Changing
    // either constant moves every scattered decoration.
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones in a generator of this kind, and scales the
    // other 24 to at least 0 and below 1. Seed 0 gives about 0.236 first.
    return (state >> 8) / 16777216.0;
  }
};

void addStop(cairo_pattern_t* p, double offset, const Rgb& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// Takes over the caller's reference to the pattern: the context holds its own while the pattern is
// the source, so p must not be used after this call.
void fillWithPattern(cairo_t* cr, cairo_pattern_t* p) {
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// The text is fixed when this source file is compiled, so it stays the same for every call within
// one build.
const char* drawingKitStamp() { return __DATE__ " " __TIME__; }

// Straight-line blend of all four channels: t = 0 gives this colour and t = 1 the other, and t is
// not clamped. lighter and darker pass a target with this colour's own alpha, so only the colour
// moves: darker(0.25) turns a channel of 0.8 into 0.6.
Rgb Rgb::mix(const Rgb& other, double t) const {
  return Rgb{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Keeps corner arcs from overlapping: a 100 x 40 box asked for radius 30 gets 20, which makes
  // its short ends half circles. A negative radius becomes 0, a plain rectangle.
  radius = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  // cairo_arc first draws a line from the current point to the start of the arc, so the straight
  // sides come from the order of these four corners, clockwise from the top right.
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the whole context into an error state, and later drawing would be lost.
  // Returning here adds nothing and leaves the path as it was.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit circle is stretched into the ellipse. Points are fixed as they are added, so restoring
  // the matrix keeps the shape while a later outline gets an even width instead of a stretched
  // one.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points,
              double rotationDeg) {
  cairo_new_sub_path(cr);
  // With y pointing down, -90 degrees is straight up, so the first tip lands there.
  const double start = -kPi / 2 + rotationDeg * kPi / 180;
  for (int i = 0; i < points * 2; ++i) {
    // Even corners are tips and odd ones the notches between them: 5 points make 10 corners, 36
    // degrees apart.
    const double r = i % 2 == 0 ? outerR : innerR;
    const double a = start + i * kPi / points;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch and back down the right side. The
// right-hand curves mirror the left ones with the sign of x changed, so edit them in pairs. At
// size 100 the tip is 47.5 below the centre and the notch 25 above it.
void heartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void sparklePath(cairo_t* cr, double cx, double cy, double size) {
  // k sets how thin the arms are. Both control points of each side sit at this small distance from
  // the centre, which pulls the side inwards; a larger share of s gives a fatter twinkle.
  const double s = size / 2, k = s * 0.18;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + s, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + s);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - s, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - s);
  cairo_close_path(cr);
}

void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double bump) {
  cairo_new_sub_path(cr);
  // Twelve straight pieces per lobe keep the bumps looking round, with at least 24 for shapes of
  // few lobes.
  const int steps = std::max(24, lobes * 12);
  for (int i = 0; i <= steps; ++i) {
    const double a = 2 * kPi * i / steps;
    // The absolute sine makes one hump per lobe: with 6 lobes it drops to zero every 60 degrees.
    // The factor runs from 1 to 1 + bump, so the blob reaches beyond rx and ry, and a caller must
    // leave room for that.
    const double wave = 1 + bump * std::fabs(std::sin(a * lobes / 2.0));
    const double x = cx + rx * wave * std::cos(a), y = cy + ry * wave * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void setColor(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void fillColor(cairo_t* cr, const Rgb& c) {
  setColor(cr, c);
  cairo_fill_preserve(cr);
}

// The two points are in user space and need not touch the shape; beyond them the end colours
// simply continue.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(p, 0, from);
  addStop(p, 1, to);
  fillWithPattern(cr, p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer) {
  // The lower limit keeps the gradient's outer circle larger than its zero-radius inner one.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(radius, 0.5));
  addStop(p, 0, inner);
  addStop(p, 1, outer);
  fillWithPattern(cr, p);
}

void strokeOutline(cairo_t* cr, double width, const Rgb& color) {
  // A width of 0 or less means no outline, and the current source colour is left alone too.
  if (width <= 0) return;
  setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stroke is centred on the path, so half the width falls outside the shape and adds to its
  // painted size.
  cairo_stroke_preserve(cr);
}

// The path is still there afterwards, and softShape, drawStar and drawHeart depend on that to
// stroke the same outline next. Callers that are finished with it clear it themselves.
void softFill(cairo_t* cr, const Rgb& base) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // Top-lit in picture space; under a flipped (design-space) matrix the extents are in user space,
  // so the lighter end follows the drawing's own "up".
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  const bool flipped = m.yy < 0;
  // For extents of y 10 to 50 the gradient runs from 10 to 50 in picture space, but from 50 to 10
  // when y points up, where 50 is the upper edge.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, flipped ? y1 : y0, 0, flipped ? y0 : y1);
  addStop(p, 0, base.lighter(0.35));
  addStop(p, 0.55, base);
  addStop(p, 1, base.darker(0.12));
  fillWithPattern(cr, p);
}

void softShape(cairo_t* cr, const Rgb& base, double outlineWidth) {
  softFill(cr, base);
  strokeOutline(cr, outlineWidth);
  cairo_new_path(cr);
}

// Call this before filling the shape, or the shadow lands on top of it. The offset is in user
// units, so its direction follows the current matrix.
void shadowOf(cairo_t* cr, double dx, double dy, double alpha) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  // The shift has to come before the copy is appended, because it only affects points added after
  // it.
  cairo_translate(cr, dx, dy);
  cairo_append_path(cr, path);
  cairo_set_source_rgba(cr, palette::outline.r, palette::outline.g, palette::outline.b, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
  // cairo_fill consumed the path and cairo_restore does not bring it back, so the copy is appended
  // again under the original matrix. The copy belongs to this function and is freed last.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// Discards whatever path is current, so outlines must be stroked before the shine is added.
void glossHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// radius reaches to the tips, and half the outline comes on top: radius 40 with width 3 spans
// about 41.5 from the centre.
void drawStar(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double outlineWidth) {
  cairo_save(cr);
  cairo_new_path(cr);
  starPath(cr, cx, cy, radius, radius * 0.5);
  softFill(cr, color);
  strokeOutline(cr, outlineWidth);
  cairo_new_path(cr);
  glossHighlight(cr, cx - radius * 0.15, cy - radius * 0.3, radius * 0.3, radius * 0.2, 0.7);
  cairo_restore(cr);
}

void drawHeart(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double outlineWidth) {
  cairo_save(cr);
  cairo_new_path(cr);
  heartPath(cr, cx, cy, size);
  softFill(cr, color);
  strokeOutline(cr, outlineWidth);
  cairo_new_path(cr);
  // Places the shine on the left lobe: at size 100 it is centred 22 left of and 22 above the
  // middle, 28 wide and 20 high.
  glossHighlight(cr, cx - size * 0.22, cy - size * 0.22, size * 0.14, size * 0.1, 0.8);
  cairo_restore(cr);
}

void drawSparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& color) {
  cairo_save(cr);
  cairo_new_path(cr);
  sparklePath(cr, cx, cy, size);
  // The edge alpha is a share of the colour's own, so a translucent sparkle stays translucent: 0.9
  // in the middle fades to 0.675.
  fillRadial(cr, cx, cy, size / 2, color, color.withAlpha(color.a * 0.75));
  cairo_new_path(cr);
  cairo_restore(cr);
}

void drawConfetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed,
                  double minSize, double maxSize) {
  static const Rgb colors[] = {palette::white, palette::gold, palette::pink,
                               palette::sky,   palette::mint, palette::lilac};
  Lcg rng{seed};
  for (int i = 0; i < count; ++i) {
    // Each item takes four numbers in a fixed order: x, y, size, colour. An extra or reordered
    // call would change every existing scatter, while a higher count only adds items after the
    // same first ones. The position is the item's centre, so its edge can stick out of the box.
    const double px = x + rng.next() * w, py = y + rng.next() * h;
    const double s = minSize + rng.next() * (maxSize - minSize);
    // next() stays below 1, so the index is 0 to 5. The 6 has to match the length of the colour
    // table.
    const Rgb c = colors[static_cast<int>(rng.next() * 6) % 6];
    // Items 0, 3, 6 and so on are dots and the others sparkles, so a count of 7 gives 3 dots and 4
    // sparkles.
    if (i % 3 == 0) {
      cairo_new_path(cr);
      ellipsePath(cr, px, py, s * 0.22, s * 0.22);
      fillColor(cr, c.withAlpha(0.85));
      cairo_new_path(cr);
    } else {
      drawSparkle(cr, px, py, s, c.withAlpha(0.9));
    }
  }
}

// Painted from back to front: white, iris, pupil, highlights, lashes. The highlights would vanish
// if they were drawn before the pupil.
void drawEye(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& iris, bool lashes,
             bool lookRight) {
  cairo_save(cr);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  fillColor(cr, palette::white);
  strokeOutline(cr, std::max(1.5, rx * 0.14));
  cairo_new_path(cr);
  // Moves iris, pupil and highlights together. The iris then reaches 0.08 + 0.78 = 0.86 of rx
  // sideways and 0.12 + 0.8 = 0.92 of ry downwards, so larger factors soon run over the eye's
  // outline.
  const double shift = (lookRight ? 1 : -1) * rx * 0.08;
  ellipsePath(cr, cx + shift, cy + ry * 0.12, rx * 0.78, ry * 0.8);
  fillLinear(cr, 0, cy - ry, 0, cy + ry, iris.darker(0.25), iris.lighter(0.25));
  cairo_new_path(cr);
  ellipsePath(cr, cx + shift, cy + ry * 0.16, rx * 0.42, ry * 0.46);
  fillColor(cr, palette::outline);
  cairo_new_path(cr);
  ellipsePath(cr, cx + shift - rx * 0.28, cy - ry * 0.22, rx * 0.24, ry * 0.22);
  fillColor(cr, palette::white);
  cairo_new_path(cr);
  ellipsePath(cr, cx + shift + rx * 0.25, cy + ry * 0.4, rx * 0.11, ry * 0.1);
  fillColor(cr, palette::white.withAlpha(0.9));
  cairo_new_path(cr);
  if (lashes) {
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, std::max(1.5, rx * 0.16));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
      // Three lashes fan out about 29 degrees apart around the top of the eye, and the whole fan
      // leans about 20 degrees towards the side the eye looks to.
      const double a = -kPi / 2 + (i - 1) * 0.5 + (lookRight ? 0.35 : -0.35);
      const double bx = cx + rx * std::cos(a), by = cy + ry * std::sin(a);
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + rx * 0.45 * std::cos(a), by + ry * 0.45 * std::sin(a));
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Every measure is a share of size: at 100 the eyes sit 22 either side of the centre and 8 above
// it, and the mouth is placed around 14 below. The mood picks the eyes, the brows and the mouth
// separately, so a new mood has to be considered in all three places.
void drawFace(cairo_t* cr, double cx, double cy, double size, const FaceStyle& style) {
  using Mood = FaceStyle::Mood;
  cairo_save(cr);
  const double eyeDx = size * 0.22, eyeY = cy - size * 0.08;
  const double erx = size * 0.1, ery = size * 0.13;
  const double lw = std::max(2.0, size * 0.045);
  // Closed eyes are just two sagging arcs, so eyeColor and lashes have no effect in this mood.
  if (style.mood == Mood::Sleepy) {
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, lw);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
      // Without a fresh path the arc would be joined by a line to any point left from before.
      cairo_new_path(cr);
      cairo_arc(cr, cx + side * eyeDx, eyeY, erx, 0.15 * kPi, 0.85 * kPi);
      cairo_stroke(cr);
    }
  } else {
    const double squash = style.mood == Mood::Surprised ? 1.15 : 1.0;
    // The left eye looks left and the right eye right, which also makes the lashes of both lean
    // outwards.
    drawEye(cr, cx - eyeDx, eyeY, erx, ery * squash, style.eyeColor, style.lashes, false);
    drawEye(cr, cx + eyeDx, eyeY, erx, ery * squash, style.eyeColor, style.lashes, true);
  }
  if (style.mood == Mood::Sad || style.mood == Mood::Worried) {
    // brows tilted up in the middle
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      // At size 100 the brow runs from 32 out and 18.85 above the eye's centre to 12 out and 24.7
      // above it.
      cairo_move_to(cr, cx + side * (eyeDx + erx), eyeY - ery * 1.45);
      cairo_line_to(cr, cx + side * (eyeDx - erx), eyeY - ery * 1.9);
      cairo_stroke(cr);
    }
  }
  if (style.cheeks) {
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      ellipsePath(cr, cx + side * size * 0.34, cy + size * 0.1, size * 0.09, size * 0.055);
      // The outer colour is the same blush with alpha 0, so the cheek fades out without shifting
      // in hue.
      fillRadial(cr, cx + side * size * 0.34, cy + size * 0.1, size * 0.09, palette::blush,
                 palette::blush.withAlpha(0));
      cairo_new_path(cr);
    }
  }
  const double my = cy + size * 0.14, mw = size * 0.16;
  cairo_new_path(cr);
  // Filling the cheeks left their gradient as the source, so the colour must be set again before
  // the mouth.
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (style.mood) {
    case Mood::Happy:
    case Mood::Sleepy:
      // The arc from 36 to 144 degrees passes through the lowest point of its circle, which gives
      // a smile. Raising the centre by 0.4 mw puts the bottom of the smile 0.6 mw below my.
      cairo_arc(cr, cx, my - mw * 0.4, mw, 0.2 * kPi, 0.8 * kPi);
      cairo_stroke(cr);
      break;
    case Mood::Grin: {
      cairo_move_to(cr, cx - mw * 1.1, my - mw * 0.15);
      cairo_curve_to(cr, cx - mw * 0.8, my + mw * 1.2, cx + mw * 0.8, my + mw * 1.2, cx + mw * 1.1,
                     my - mw * 0.15);
      cairo_close_path(cr);
      fillColor(cr, hex(0xc2314f));
      strokeOutline(cr, lw);
      cairo_new_path(cr);
      ellipsePath(cr, cx, my + mw * 0.55, mw * 0.45, mw * 0.22);
      fillColor(cr, hex(0xff8fa0));
      cairo_new_path(cr);
      break;
    }
    case Mood::Sad:
      // The negative direction takes the short way over the top of the circle, which gives a
      // frown; cairo_arc with the same angles would go round the bottom.
      cairo_arc_negative(cr, cx, my + mw * 0.9, mw * 0.8, -0.2 * kPi, -0.8 * kPi);
      cairo_stroke(cr);
      break;
    case Mood::Worried:
      cairo_move_to(cr, cx - mw * 0.8, my + mw * 0.2);
      cairo_curve_to(cr, cx - mw * 0.3, my - mw * 0.2, cx + mw * 0.3, my + mw * 0.5, cx + mw * 0.8, my);
      cairo_stroke(cr);
      break;
    case Mood::Surprised:
      ellipsePath(cr, cx, my + mw * 0.2, mw * 0.4, mw * 0.5);
      fillColor(cr, hex(0xc2314f));
      strokeOutline(cr, lw * 0.8);
      break;
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

namespace {

// The caller owns the returned layout and must release it with g_object_unref. Measuring and
// drawing both build their layouts here, so the two agree on font, weight and language.
PangoLayout* makeLayout(cairo_t* cr, const std::string& utf8, const TextStyle& style, double size) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(style.family.c_str());
  pango_font_description_set_weight(desc, static_cast<PangoWeight>(style.weight));
  // An absolute size is in device units rather than points, so the lettering does not depend on a
  // font resolution setting. Pango counts in units of 1/PANGO_SCALE.
  pango_font_description_set_absolute_size(desc, std::max(1.0, size) * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  // The layout keeps its own copy of the description, so this one can be freed at once.
  pango_font_description_free(desc);
  if (!style.language.empty()) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of the attribute and the layout its own reference to the list, so
    // only the local list reference is released.
    pango_attr_list_insert(attrs,
                           pango_attr_language_new(pango_language_from_string(style.language.c_str())));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  // Matters for text of several lines; drawText centres the block as a whole by its ink.
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, utf8.c_str(), -1);
  return layout;
}

// The ink extents decide the fit: logical extents of scripts such as Devanagari include generous
// line gaps that would shrink the lettering more than it needs.
TextExtent inkSize(PangoLayout* layout, PangoRectangle* inkOut) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  if (inkOut) *inkOut = ink;
  return TextExtent{static_cast<double>(ink.width), static_cast<double>(ink.height)};
}

// Lettering does not scale exactly with font size, so each round measures again, for at most 12
// rounds. With maxWidth 200, outline 6 and a shadow, pad is 10; ink 380 wide gives k = 190 / 380 =
// 0.5, and size 40 becomes 19.6. The next round measures about 186, which fits, and the loop ends.
double fittedSize(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
  double size = style.size;
  for (int i = 0; i < 12; ++i) {
    PangoLayout* layout = makeLayout(cr, utf8, style, size);
    const TextExtent e = inkSize(layout, nullptr);
    g_object_unref(layout);
    const double pad = style.outlineWidth + (style.shadow ? 4 : 0);
    double k = 1;
    if (style.maxWidth > 0 && e.w + pad > style.maxWidth)
      k = std::min(k, (style.maxWidth - pad) / std::max(1.0, e.w));
    if (style.maxHeight > 0 && e.h + pad > style.maxHeight)
      k = std::min(k, (style.maxHeight - pad) / std::max(1.0, e.h));
    if (k >= 0.999) break;
    // The extra 2 percent leaves slack for rounding in the next measurement. The floor of 4 pixels
    // also catches a limit smaller than pad, where k is negative; such text can still exceed its
    // limit.
    size = std::max(4.0, size * k * 0.98);
  }
  return size;
}

}  // namespace

// Uses the same fitting as drawText, so both report the same size for the same style. It is the
// ink alone, without outline or shadow.
TextExtent measureText(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, utf8, style, fittedSize(cr, utf8, style));
  const TextExtent e = inkSize(layout, nullptr);
  g_object_unref(layout);
  return e;
}

TextExtent drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style) {
  cairo_save(cr);
  cairo_new_path(cr);
  PangoLayout* layout = makeLayout(cr, utf8, style, fittedSize(cr, utf8, style));
  PangoRectangle ink;
  const TextExtent e = inkSize(layout, &ink);
  // Pango places the layout by its origin, not by its ink, so the ink offset is taken out. With cx
  // 200, ink.x 3 and width 100, ox is 147 and the ink covers 150 to 250.
  const double ox = cx - ink.x - ink.width / 2.0, oy = cy - ink.y - ink.height / 2.0;
  cairo_move_to(cr, ox, oy);
  pango_cairo_layout_path(cr, layout);
  if (style.shadow) {
    cairo_save(cr);
    cairo_translate(cr, 0, std::max(2.0, style.size * 0.06));
    setColor(cr, palette::outline.withAlpha(0.35));
    cairo_set_line_width(cr, style.outlineWidth * 2 + 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
  }
  if (style.outlineWidth > 0) {
    setColor(cr, style.outline);
    // Twice the width, because the inner half of the stroke is hidden by the fill that follows;
    // outlineWidth is what remains visible around the letters. Filling first would thin the
    // letters.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  fillLinear(cr, 0, oy + ink.y, 0, oy + ink.y + ink.height, style.fill, style.fillBottom);
  cairo_new_path(cr);
  g_object_unref(layout);
  cairo_restore(cr);
  return e;
}

void drawButton(cairo_t* cr, double w, double h, const ButtonStyle& style, const IconFn& icon) {
  cairo_save(cr);
  const double ow = style.outlineWidth, m = ow + 2;
  const double shadow = std::max(3.0, std::min(w, h) * 0.05);
  // The face gives up some height so that the base shifted down below it still fits. For a 100 x
  // 100 button with outline 5, m is 7 and shadow 5, so the face is 86 x 81 and ends at y 88, the
  // base at 93 and its outline at 95.5.
  const double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m - shadow;
  // Replaces the current path with the button's outline, moved inwards by inset on all sides, so
  // base, face and rim share one form.
  auto shape = [&](double inset) {
    cairo_new_path(cr);
    switch (style.shape) {
      case ButtonShape::Round:
        ellipsePath(cr, x + bw / 2, y + bh / 2, bw / 2 - inset, bh / 2 - inset);
        break;
      case ButtonShape::Pill:
        roundedRectPath(cr, x + inset, y + inset, bw - 2 * inset, bh - 2 * inset, (bh - 2 * inset) / 2);
        break;
      case ButtonShape::RoundedSquare:
        roundedRectPath(cr, x + inset, y + inset, bw - 2 * inset, bh - 2 * inset, std::min(bw, bh) * 0.22);
        break;
    }
  };
  // base (the darker "side" seen below the face) and shadow
  cairo_save(cr);
  // The shift must be in place before the path is built. The face is painted over the base
  // afterwards and leaves only a strip along the bottom in view.
  cairo_translate(cr, 0, shadow);
  shape(0);
  fillColor(cr, style.base.darker(0.35));
  strokeOutline(cr, ow);
  cairo_restore(cr);
  // face
  shape(0);
  fillLinear(cr, 0, y, 0, y + bh, style.base.lighter(0.3), style.base.darker(0.1));
  strokeOutline(cr, ow);
  // light rim just inside the outline
  const double rimInset = std::max(3.0, std::min(bw, bh) * 0.06);
  shape(rimInset);
  setColor(cr, style.rim.withAlpha(0.55));
  cairo_set_line_width(cr, std::max(2.0, rimInset * 0.6));
  cairo_stroke(cr);
  // gloss over the upper half
  glossHighlight(cr, x + bw / 2, y + bh * 0.28, bw * 0.36, bh * 0.17, 0.55);
  // Holds the icon inside the rim: for the 86 x 81 face rimInset is 4.86, so r is 40.5 - 7.29 =
  // 33.21.
  const double cx = x + bw / 2, cy = y + bh / 2, r = std::min(bw, bh) / 2 - rimInset * 1.5;
  if (icon) {
    if (style.label.empty()) {
      icon(cr, cx, cy, r);
    } else {
      // With a label below it, the icon moves up and shrinks to 65 percent to make room.
      icon(cr, cx, cy - bh * 0.12, r * 0.65);
    }
  }
  if (!style.label.empty()) {
    // Works on a copy, so the limits filled in here do not reach the caller's style. A limit the
    // caller set above 0 is kept.
    TextStyle ts = style.labelStyle;
    ts.maxWidth = ts.maxWidth > 0 ? ts.maxWidth : bw - 2 * rimInset - 8;
    // Beside an icon the label may use 40 percent of the face height, centred at 74 percent; alone
    // it gets nearly the whole face.
    ts.maxHeight = ts.maxHeight > 0 ? ts.maxHeight : (icon ? bh * 0.4 : bh - 2 * rimInset - 4);
    drawText(cr, style.label, cx, icon ? y + bh * 0.74 : cy, ts);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// A design point (x, y) lands at (w/2 + x - centreX, h/2 + centreY - y). For a 200 x 100 picture
// centred on (300, 400), point (310, 420) goes to (110, 30). The matrix is changed without being
// saved, so a caller that needs picture space again must wrap this in cairo_save and
// cairo_restore.
void useDesignSpace(cairo_t* cr, double centreX, double centreY, double w, double h) {
  cairo_translate(cr, w / 2 - centreX, h / 2 + centreY);
  cairo_scale(cr, 1, -1);
}

}  // namespace assetgen
