/*
 * Paints the shapes the game pictures share onto a caller's cairo context and registers pictures
 * by their size-table entry. Most shapes are built back to front: a path, its fill and outline,
 * then gloss or a face on top. cairo_save and cairo_restore do not cover the current path, so
 * cairo_new_path between layers keeps one shape from leaking into the next. Functions named for a
 * path only build it and leave painting to the caller. Random decoration comes from a local Dice
 * seeded by the caller, so no state passes between calls.
 */
#include "GameStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Sizes.h"

namespace assetgen {

namespace {}

void addGamePicture(const std::string& family, const std::string& recipe, const std::string& file,
                    DrawFn draw) {
  const PictureSize size = pictureSize(file);
  // A non-positive width or height counts as "not in the table". The job is still registered, so
  // the gap shows up as a failed job when it runs, and draw is dropped unused.
  if (size.w <= 0 || size.h <= 0) {
    Job job;
    job.file = file;
    job.family = family;
    // The suffix keeps this recipe text different from the one the same picture registers once it
    // has a size.
    job.recipe = recipe + "|unsized";
    // Captures file by copy, so the job does not depend on the caller's string outliving this
    // call.
    job.make = [file](const std::string&) {
      std::fprintf(stderr, "assetgen: %s has no entry in the size table; not drawn\n", file.c_str());
      return false;
    };
    addJob(std::move(job));
    return;
  }
  addPicture(family, recipe, file, size.w, size.h, std::move(draw));
}

void jellyPath(cairo_t* cr, double cx, double cy, double w, double h, double squash) {
  // Squash only ever shrinks one side. With w 100 and h 80, squash 1.25 gives 100 x 64 and squash
  // 0.8 gives 80 x 80. It must be above 0, because the height divides by it.
  const double sw = w * std::min(1.0, squash), sh = h * std::min(1.0, 1.0 / squash);
  // The base stays at cy + h / 2 whatever the squash, so a flattened jelly sinks towards the
  // ground it stands on instead of floating around its centre.
  const double bottom = cy + h / 2, top = bottom - sh;
  const double l = cx - sw / 2, r = cx + sw / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l, bottom - sh * 0.1);
  cairo_curve_to(cr, l - sw * 0.02, bottom - sh * 0.55, cx - sw * 0.42, top, cx, top);
  cairo_curve_to(cr, cx + sw * 0.42, top, r + sw * 0.02, bottom - sh * 0.55, r, bottom - sh * 0.1);
  // three soft feet along the bottom
  const double feet[4] = {r, cx + sw / 6, cx - sw / 6, l};
  // Runs right to left, carrying on from where the dome ended. The outer ends sit at 0.1 sh above
  // the bottom to meet the dome, the two inner joints at 0.05 sh. The control points lie 0.1 sh
  // lower than the ends, so the middle foot dips about 0.025 sh below bottom.
  for (int i = 0; i < 3; ++i) {
    const double a = feet[i], b = feet[i + 1];
    const double startY = i == 0 ? bottom - sh * 0.1 : bottom - sh * 0.05;
    const double endY = i == 2 ? bottom - sh * 0.1 : bottom - sh * 0.05;
    cairo_curve_to(cr, a, startY + sh * 0.1, b, endY + sh * 0.1, b, endY);
  }
  cairo_close_path(cr);
}

void drawJelly(cairo_t* cr, double cx, double cy, double w, double h, const JellyLook& look) {
  cairo_save(cr);
  const double ow = std::max(2.5, w * 0.03);
  // Repeats the squash arithmetic of jellyPath so that glow, gloss and face follow the body;
  // change both together.
  const double sw = w * std::min(1.0, look.squash), sh = h * std::min(1.0, 1.0 / look.squash);
  const double bottom = cy + h / 2, top = bottom - sh, mid = (top + bottom) / 2;
  cairo_new_path(cr);
  // The body is built smaller than w x h and slightly raised to leave room for the outline. For w
  // 100 and h 100, ow is 3 and the body is 94 x 95.2, centred 1.8 higher.
  jellyPath(cr, cx, cy - ow * 0.6, w - ow * 2, h - ow * 1.6, look.squash);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - sw * 0.15, top + sh * 0.3, sh * 0.05, cx, mid, sh * 0.75);
  const Rgb in = look.body.lighter(0.45), out = look.body.darker(0.12);
  cairo_pattern_add_color_stop_rgba(p, 0, in.r, in.g, in.b, in.a);
  cairo_pattern_add_color_stop_rgba(p, 0.6, look.body.r, look.body.g, look.body.b, look.body.a);
  cairo_pattern_add_color_stop_rgba(p, 1, out.r, out.g, out.b, out.a);
  cairo_set_source(cr, p);
  // Keeps the path, which strokeOutline needs next.
  cairo_fill_preserve(cr);
  // Releases only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(p);
  strokeOutline(cr, ow);
  cairo_new_path(cr);
  // the see-through glow near the base, as light passes through jelly
  ellipsePath(cr, cx, bottom - sh * 0.22, sw * 0.3, sh * 0.1);
  fillRadial(cr, cx, bottom - sh * 0.22, sw * 0.3, look.body.lighter(0.6).withAlpha(0.6),
             look.body.lighter(0.6).withAlpha(0));
  cairo_new_path(cr);
  glossHighlight(cr, cx - sw * 0.2, top + sh * 0.2, sw * 0.16, sh * 0.1, 0.8);
  ellipsePath(cr, cx + sw * 0.22, top + sh * 0.16, sw * 0.04, sh * 0.03);
  fillColor(cr, palette::white.withAlpha(0.8));
  cairo_new_path(cr);
  // The default follows the squashed width, so the face narrows with the body; an explicit
  // faceSize stays the same at any squash.
  const double faceSize = look.faceSize > 0 ? look.faceSize : sw * 0.6;
  drawFace(cr, cx, mid - sh * look.faceRise, faceSize, look.face);
  cairo_restore(cr);
}

void drawCloud(cairo_t* cr, double cx, double cy, double w, double h, unsigned seed, double alpha) {
  cairo_save(cr);
  Dice dice{seed};
  const double ow = std::max(2.0, h * 0.05);
  auto puffs = [&](double dy) {
    // Works on a copy, so both calls of puffs draw the same radii. Advancing the shared dice would
    // give the fill a different shape from its outline.
    Dice d = dice;
    cairo_new_path(cr);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;
      const double px = cx - w * 0.36 + w * 0.72 * t;
      // Makes the cloud high in the middle: bump is about 0.31 for the end puffs and 1 for the
      // centre one, which is therefore both larger and lifted further.
      const double bump = std::sin(t * kPi);
      const double r = h * (0.24 + 0.2 * bump) * d.range(0.9, 1.1);
      ellipsePath(cr, px, cy + dy + h * 0.12 - r * 0.55 * bump, r, r);
    }
    // A flat bar joins the puffs along the base and closes the gaps between them.
    roundedRectPath(cr, cx - w * 0.44, cy + dy, w * 0.88, h * 0.3, h * 0.15);
  };
  // union outline: stroke all puffs wide, then fill them over the inner strokes
  puffs(0);
  setColor(cr, palette::outline.withAlpha(0.55 * alpha));
  // Twice the wanted width, because the fill then covers the inner half of the stroke and the
  // lines where puffs overlap.
  cairo_set_line_width(cr, ow * 2);
  cairo_stroke(cr);
  // cairo_stroke consumed the path, so it has to be built again for the fill.
  puffs(0);
  fillLinear(cr, 0, cy - h / 2, 0, cy + h / 2, palette::white.withAlpha(alpha), hex(0xe6ddff, alpha));
  cairo_new_path(cr);
  glossHighlight(cr, cx - w * 0.12, cy - h * 0.18, w * 0.2, h * 0.12, 0.7 * alpha);
  cairo_restore(cr);
}

void drawSun(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The rays go first and start at 0.8 of the core radius, so the disc painted afterwards hides
  // their roots.
  const double core = r * 0.66;
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double len = i % 2 == 0 ? r : r * 0.86;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + core * 0.8 * std::cos(a - 0.22), cy + core * 0.8 * std::sin(a - 0.22));
    // len places the control points, which the curve does not reach: a long ray peaks near 0.88 r
    // and a short one near 0.77 r.
    cairo_curve_to(cr, cx + len * std::cos(a - 0.08), cy + len * std::sin(a - 0.08),
                   cx + len * std::cos(a + 0.08), cy + len * std::sin(a + 0.08),
                   cx + core * 0.8 * std::cos(a + 0.22), cy + core * 0.8 * std::sin(a + 0.22));
    cairo_close_path(cr);
    softFill(cr, palette::orange);
    strokeOutline(cr, std::max(2.0, r * 0.04));
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, core, core);
  fillRadial(cr, cx - core * 0.3, cy - core * 0.3, core * 1.4, palette::lemon, palette::gold);
  strokeOutline(cr, std::max(2.5, r * 0.05));
  cairo_new_path(cr);
  glossHighlight(cr, cx - core * 0.3, cy - core * 0.5, core * 0.35, core * 0.2, 0.7);
  FaceStyle face;
  face.mood = FaceStyle::Mood::Sleepy;
  drawFace(cr, cx, cy + core * 0.08, core * 1.2, face);
  cairo_restore(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double r, double turn) {
  cairo_save(cr);
  // The floor of 0.12 leaves a thin coin at turn 0: r 50 gives rx 6. The scale for the star uses
  // the same floor, since cairo puts a context into an error state when scaled by 0.
  const double rx = r * std::max(0.12, turn), ow = std::max(2.0, r * 0.08);
  cairo_new_path(cr);
  ellipsePath(cr, cx + r * 0.05, cy + r * 0.06, rx - ow / 2, r - ow / 2);
  fillColor(cr, hex(0xc77a12));  // the rim seen from the side
  strokeOutline(cr, ow);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, rx - ow / 2, r - ow / 2);
  fillLinear(cr, 0, cy - r, 0, cy + r, palette::lemon, palette::orange);
  strokeOutline(cr, ow);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, (rx - ow / 2) * 0.74, (r - ow / 2) * 0.74);
  setColor(cr, hex(0xd98e1c, 0.8));
  cairo_set_line_width(cr, ow * 0.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(0.12, turn), 1);
  starPath(cr, 0, r * 0.04, r * 0.46, r * 0.22);
  // Path points are already transformed when added, so the star stays narrowed after the restore.
  // Painting it in the unscaled space keeps its outline equally thick on all sides.
  cairo_restore(cr);
  fillColor(cr, palette::gold.lighter(0.2));
  strokeOutline(cr, ow * 0.5, hex(0xc77a12));
  cairo_new_path(cr);
  glossHighlight(cr, cx - rx * 0.3, cy - r * 0.45, rx * 0.32, r * 0.2, 0.75);
  cairo_restore(cr);
}

namespace {

// First layer of each ball. The light sits up and to the left and takes no spin, so the shading
// stays put while the pattern turns.
void ballBase(cairo_t* cr, double cx, double cy, double r, const Rgb& light, const Rgb& dark) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.5, light, dark);
}

// Last layer of each ball, called after the pattern's clip and rotation are undone; inside the
// clip, the outer half of the outline would be cut off.
void ballFinish(cairo_t* cr, double cx, double cy, double r) {
  ellipsePath(cr, cx, cy, r, r);
  strokeOutline(cr, std::max(2.0, r * 0.08));
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.48, r * 0.36, r * 0.22, 0.7);
}

}  // namespace

void drawBaseball(cairo_t* cr, double cx, double cy, double r, double spin) {
  cairo_save(cr);
  ballBase(cr, cx, cy, r, palette::white, hex(0xe3dccf));
  cairo_save(cr);
  ellipsePath(cr, cx, cy, r, r);
  // Confines the seams to the ball, as their circles are centred outside it. The inner
  // cairo_restore lifts the clip again.
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, spin);
  for (int side : {-1, 1}) {
    // a seam curving in from each side, with stitches across it
    const double sx = side * r * 1.35;
    cairo_new_path(cr);
    // Centred at 1.35 r with radius 0.85 r, the circle comes within 0.5 r of the ball's centre,
    // and only that inner arc shows.
    cairo_arc(cr, sx, 0, r * 0.85, 0, 2 * kPi);
    setColor(cr, palette::red);
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    for (int k = -3; k <= 3; ++k) {
      // The stitches fan out around the point of the seam nearest the ball's centre: angle 0 on
      // the left circle, pi on the right, up to 0.9 radians each way.
      const double a = (side < 0 ? 0 : kPi) + k * 0.3;
      const double px = sx + r * 0.85 * std::cos(a), py = r * 0.85 * std::sin(a);
      const double tx = -std::sin(a), ty = std::cos(a);
      // Each stitch crosses the seam by 0.1 r to either side; the small shift along the tangent
      // slants it.
      cairo_move_to(cr, px - std::cos(a) * r * 0.1 - tx * r * 0.04,
                    py - std::sin(a) * r * 0.1 - ty * r * 0.04);
      cairo_line_to(cr, px + std::cos(a) * r * 0.1 + tx * r * 0.04,
                    py + std::sin(a) * r * 0.1 + ty * r * 0.04);
    }
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  ballFinish(cr, cx, cy, r);
  cairo_restore(cr);
}

void drawBasketball(cairo_t* cr, double cx, double cy, double r, double spin) {
  cairo_save(cr);
  ballBase(cr, cx, cy, r, hex(0xffb25c), hex(0xe0661f));
  cairo_save(cr);
  ellipsePath(cr, cx, cy, r, r);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, spin);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, r * 0.07);
  cairo_new_path(cr);
  cairo_move_to(cr, -r, 0);
  cairo_line_to(cr, r, 0);
  cairo_move_to(cr, 0, -r);
  cairo_line_to(cr, 0, r);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    // Reaches to 0.45 r from the centre. Colour and line width still hold from the cross, as
    // cairo_stroke clears only the path.
    cairo_arc(cr, side * r * 1.25, 0, r * 0.8, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  ballFinish(cr, cx, cy, r);
  cairo_restore(cr);
}

void drawFootball(cairo_t* cr, double cx, double cy, double r, double spin) {
  cairo_save(cr);
  ballBase(cr, cx, cy, r, palette::white, hex(0xd9d6e6));
  cairo_save(cr);
  ellipsePath(cr, cx, cy, r, r);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, spin);
  auto pentagon = [&](double px, double py, double pr, double rot) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
      const double a = rot - kPi / 2 + i * 2 * kPi / 5;
      if (i == 0)
        cairo_move_to(cr, px + pr * std::cos(a), py + pr * std::sin(a));
      else
        cairo_line_to(cr, px + pr * std::cos(a), py + pr * std::sin(a));
    }
    cairo_close_path(cr);
    fillColor(cr, hex(0x3a2a48));
    cairo_new_path(cr);
  };
  // The centre pentagon has a corner pointing up at spin 0, and the five spokes below start from
  // its corners.
  pentagon(0, 0, r * 0.34, 0);
  setColor(cr, hex(0x3a2a48));
  cairo_set_line_width(cr, r * 0.05);
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    cairo_new_path(cr);
    cairo_move_to(cr, r * 0.34 * std::cos(a), r * 0.34 * std::sin(a));
    cairo_line_to(cr, r * 0.62 * std::cos(a), r * 0.62 * std::sin(a));
    cairo_stroke(cr);
    // This rotation turns one corner of the outer pentagon towards the centre. That corner lies at
    // 0.92 r - 0.3 r = 0.62 r, just where the spoke ends; the clip trims the far side.
    pentagon(r * 0.92 * std::cos(a), r * 0.92 * std::sin(a), r * 0.3, a + kPi / 2 + kPi / 5);
  }
  cairo_restore(cr);
  ballFinish(cr, cx, cy, r);
  cairo_restore(cr);
}

void drawBoard(cairo_t* cr, double x, double y, double w, double h, const Rgb& base, const Rgb& face) {
  cairo_save(cr);
  const double ow = std::max(3.0, std::min(w, h) * 0.012);
  const double radius = std::min(w, h) * 0.12;
  cairo_new_path(cr);
  // The panel ends 8 units above the bottom of the box, matching the offset of 8 passed to
  // shadowOf. The inner rectangles subtract the same 8 to stay aligned.
  roundedRectPath(cr, x + ow, y + ow, w - 2 * ow, h - 2 * ow - 8, radius);
  shadowOf(cr, 0, 8, 0.3);
  fillLinear(cr, 0, y, 0, y + h, base.lighter(0.25), base.darker(0.15));
  strokeOutline(cr, ow);
  cairo_new_path(cr);
  const double inset = std::min(w, h) * 0.06;
  roundedRectPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 8, radius * 0.7);
  fillLinear(cr, 0, y + inset, 0, y + h - inset, face.lighter(0.2), face.darker(0.05));
  strokeOutline(cr, ow * 0.7, base.darker(0.35));
  cairo_new_path(cr);
  // The light rim runs between the outer edge and the inset face. On a 400 x 300 board ow is 3.6,
  // the rim lies about 7.9 in and the face 18 in.
  roundedRectPath(cr, x + ow * 2.2, y + ow * 2.2, w - 4.4 * ow, h - 4.4 * ow - 8, radius * 0.9);
  setColor(cr, palette::white.withAlpha(0.45));
  cairo_set_line_width(cr, ow * 0.8);
  cairo_stroke(cr);
  glossHighlight(cr, x + w / 2, y + inset * 1.4, w * 0.4, inset * 0.9, 0.4);
  cairo_restore(cr);
}

void hillsPath(cairo_t* cr, double x0, double x1, double period, double baseY, double amplitude,
               double bottom, unsigned seed) {
  Dice dice{seed};
  // Whole wave counts per period (1-2, 3-4 and 6-8) make the edge repeat exactly. The draws happen
  // in written order, so adding or moving one changes the hills of every seed.
  const int waves[3] = {1 + static_cast<int>(dice.next() * 2), 3 + static_cast<int>(dice.next() * 2),
                        6 + static_cast<int>(dice.next() * 3)};
  const double phase[3] = {dice.range(0, 2 * kPi), dice.range(0, 2 * kPi), dice.range(0, 2 * kPi)};
  // The weights add up to 1, which keeps the edge within amplitude of baseY.
  const double weight[3] = {0.55, 0.3, 0.15};
  auto edge = [&](double x) {
    double s = 0;
    for (int i = 0; i < 3; ++i) s += weight[i] * std::sin(2 * kPi * waves[i] * x / period + phase[i]);
    return baseY - amplitude * s;
  };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, bottom);
  for (double x = x0; x <= x1 + 0.01; x += 4) cairo_line_to(cr, x, edge(x));
  // Ends exactly at x1 when the width is no multiple of 4: from 0 to 10 the loop samples 0, 4 and
  // 8, and this adds 10.
  cairo_line_to(cr, x1, edge(x1));
  cairo_line_to(cr, x1, bottom);
  cairo_close_path(cr);
}

void drawGrassBlades(cairo_t* cr, double x0, double x1, double y, double height, const Rgb& color,
                     double period, unsigned seed) {
  cairo_save(cr);
  const double spacing = 9;
  // Rounds to a whole number of blades per period, then stretches the spacing to fit: period 100
  // gives 11 blades about 9.09 apart. The period must be positive, since step drives the loop
  // below.
  const int perTile = std::max(1, static_cast<int>(std::lround(period / spacing)));
  const double step = period / perTile;
  for (double x = x0; x <= x1; x += step) {
    // Blades one period apart share an index, hence a seed and a shape. With 11 per tile, blade 11
    // repeats blade 0. Rounding absorbs the error that builds up in x.
    const int index = static_cast<int>(std::lround((x - x0) / step)) % perTile;
    Dice dice{seed * 7919u + static_cast<unsigned>(index) * 104729u};
    const double hh = height * dice.range(0.55, 1.0), lean = dice.range(-0.35, 0.35) * height;
    const double bw = step * 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, x - bw, y);
    cairo_curve_to(cr, x - bw * 0.3, y - hh * 0.5, x + lean * 0.6, y - hh * 0.8, x + lean, y - hh);
    cairo_curve_to(cr, x + lean * 0.5, y - hh * 0.7, x + bw * 0.5, y - hh * 0.4, x + bw, y);
    cairo_close_path(cr);
    fillLinear(cr, 0, y - hh, 0, y, color.lighter(0.25), color.darker(0.1));
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void drawPointingHand(cairo_t* cr, double tipX, double tipY, double size, const Rgb& skin) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  // Everything below is laid out on a grid with the fingertip at y 0 and the lower edge of the
  // cuff at 100, so size scales the whole hand.
  const double k = size / 100.0;
  cairo_scale(cr, k, k);
  // sleeve cuff, fist, folded fingers, thumb, then the pointing finger on top
  cairo_new_path(cr);
  roundedRectPath(cr, -22, 78, 48, 22, 8);
  softShape(cr, palette::sky, 3.5);
  roundedRectPath(cr, -24, 34, 50, 50, 18);
  softShape(cr, skin, 3.5);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    ellipsePath(cr, 6 + i * 0, 44 + i * 12, 16, 6.5);
    softShape(cr, skin, 2.5);
  }
  cairo_new_path(cr);
  ellipsePath(cr, -22, 58, 9, 16);
  softShape(cr, skin, 3);
  // Drawn after the fist and folded fingers because it overlaps both; its top edge at y 0 is the
  // fingertip.
  roundedRectPath(cr, -13, 0, 22, 54, 11);
  softShape(cr, skin, 3.5);
  ellipsePath(cr, -2, 9, 6, 5);
  fillColor(cr, palette::white.withAlpha(0.85));
  cairo_new_path(cr);
  cairo_restore(cr);
}

void drawFlower(cairo_t* cr, double cx, double cy, double r, const Rgb& petals) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    ellipsePath(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45, r * 0.45);
  }
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, std::max(1.5, r * 0.16));
  // All petals are stroked as one path and then filled, so the fill hides the lines where they
  // overlap and leaves a single outer contour.
  cairo_stroke_preserve(cr);
  fillColor(cr, petals);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r * 0.34, r * 0.34);
  fillColor(cr, palette::gold);
  strokeOutline(cr, std::max(1.0, r * 0.1));
  cairo_new_path(cr);
  cairo_restore(cr);
}

void drawSparkleSky(cairo_t* cr, double w, double h, const SparkleSky& sky) {
  // The rectangle joins any path already pending on the context, so callers should arrive with an
  // empty one.
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, sky.top, sky.bottom);
  cairo_new_path(cr);
  Dice dice{sky.seed};
  // The margin of 10 assumes a picture wider than 20. It applies to sparkle centres, so a large
  // sparkle can still cross the edge.
  for (int i = 0; i < sky.sparkles; ++i)
    drawSparkle(cr, dice.range(10, w - 10), dice.range(10, h * sky.sparkleDepth),
                dice.range(8, sky.largestSparkle), palette::white.withAlpha(0.6));
}

}  // namespace assetgen
