/*
 * Each part of the girl is built from cairo paths in one shared y-up design space, and every part
 * picture shows a window of it. A caller first moves the origin once with enterLayer or
 * enterScene, then calls a part function, which draws through helpers that negate y. The parts
 * keep no state of their own: what they share is the cairo context, the key points in the header
 * and the face outline, which face() fills and hair and neck use as a clip. Within a part the
 * order of calls is the stacking order, back to front. cairo_save and cairo_restore do not cover
 * the current path, so paths are cleared explicitly.
 */
#include "Girl.h"

#include <cmath>

namespace assetgen {

namespace {

// The arms in body() get the same 4 on each side from two fixed stroke widths, 62 and 54, so a
// change here needs one there too.
constexpr double kLine = 4;  // outline width of the girl's parts

using G = Girl;

// Takes design heights and negates them, because gradients bypass the path helpers. The hair's 842
// to 460, for example, becomes a cairo gradient from -842 down to -460.
void fillVertical(cairo_t* cr, double yTop, double yBottom, const Rgb& top, const Rgb& bottom) {
  fillLinear(cr, 0, -yTop, 0, -yBottom, top, bottom);
}

// The hair's outer silhouette (back hair and side locks), closed.
void hairSilhouette(cairo_t* cr) {
  G::moveTo(cr, 405, 842);
  G::curveTo(cr, 530, 842, 610, 790, 618, 680);
  G::curveTo(cr, 622, 620, 620, 540, 604, 475);
  G::curveTo(cr, 598, 452, 560, 450, 540, 470);
  G::curveTo(cr, 548, 520, 552, 600, 548, 660);
  // This straight join at y 660 lies inside the face outline, so the clip in paintHair hides it
  // and the fringe gives the visible hairline.
  G::lineTo(cr, 262, 660);
  G::curveTo(cr, 258, 600, 262, 520, 270, 470);
  G::curveTo(cr, 250, 450, 212, 452, 206, 475);
  G::curveTo(cr, 190, 540, 188, 620, 192, 680);
  G::curveTo(cr, 200, 790, 280, 842, 405, 842);
  cairo_close_path(cr);
}

// The fringe over the forehead: its lower scalloped edge, right temple to left temple.
void fringeEdge(cairo_t* cr, bool startPath) {
  // With startPath the edge is an open path of its own, fit for stroking. Without it the curves
  // continue from the current point, which must already be (548, 668); a move there would split
  // the fringe into two subpaths.
  if (startPath) G::moveTo(cr, 548, 668);
  G::curveTo(cr, 535, 650, 510, 640, 495, 654);
  G::curveTo(cr, 480, 638, 455, 633, 440, 656);
  G::curveTo(cr, 425, 630, 395, 628, 380, 654);
  G::curveTo(cr, 360, 628, 330, 632, 318, 652);
  G::curveTo(cr, 300, 636, 275, 642, 262, 668);
}

void fringePath(cairo_t* cr) {
  G::moveTo(cr, 262, 668);
  G::curveTo(cr, 262, 770, 330, 806, 405, 806);
  G::curveTo(cr, 480, 806, 548, 770, 548, 668);
  fringeEdge(cr, false);
  cairo_close_path(cr);
}

// Hair in one colour: back hair clipped round the face, the fringe over it, strand lines and shine.
void paintHair(cairo_t* cr, const Rgb& color) {
  cairo_save(cr);
  // The outer save keeps the caller's line settings, and this inner one confines the face clip to
  // the back hair. It has to be restored before the fringe, which lies over the forehead and would
  // otherwise be cut away.
  cairo_save(cr);
  G::clipOutsideFace(cr);
  cairo_new_path(cr);
  hairSilhouette(cr);
  fillVertical(cr, 842, 460, color.lighter(0.18), color.darker(0.12));
  strokeOutline(cr, kLine);
  cairo_restore(cr);
  cairo_new_path(cr);
  fringePath(cr);
  fillVertical(cr, 806, 630, color.lighter(0.15), color);
  // The fringe is filled as a closed shape, but only its lower edge is stroked. Outlining the
  // whole of fringePath would draw a line across the crown where fringe and back hair should run
  // together.
  cairo_new_path(cr);
  fringeEdge(cr, true);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  // strand lines
  setColor(cr, color.darker(0.3).withAlpha(0.6));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  G::moveTo(cr, 405, 800);
  G::curveTo(cr, 380, 760, 360, 720, 352, 680);
  G::moveTo(cr, 430, 798);
  G::curveTo(cr, 450, 760, 470, 720, 470, 680);
  G::moveTo(cr, 230, 700);
  G::curveTo(cr, 220, 620, 222, 560, 232, 500);
  G::moveTo(cr, 580, 700);
  G::curveTo(cr, 590, 620, 588, 560, 578, 500);
  cairo_stroke(cr);
  // shine band across the crown
  cairo_new_path(cr);
  G::moveTo(cr, 300, 800);
  G::curveTo(cr, 360, 830, 450, 830, 510, 800);
  setColor(cr, palette::white.withAlpha(0.35));
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// One lock: a tapered curved wisp given by its outer edge, tip and inner edge.
void lockPath(cairo_t* cr, int which) {
  if (which == 1) {
    // mirror of the lower left lock about the face's middle
    cairo_save(cr);
    // Maps x to 810 - x, so the lock's start at 352 lands on 458 and its tip at 250 on 560.
    cairo_translate(cr, 2 * G::kFaceX, 0);
    cairo_scale(cr, -1, 1);
    lockPath(cr, 0);
    // Path points are fixed in device space as they are added, so restoring the matrix leaves the
    // mirrored lock where it is.
    cairo_restore(cr);
    return;
  }
  // Any value other than 0 and 1 ends up with the upper left lock.
  if (which == 0) {
    G::moveTo(cr, 352, 764);
    G::curveTo(cr, 290, 752, 250, 690, 250, 598);
    G::curveTo(cr, 276, 650, 305, 700, 352, 764);
  } else {
    G::moveTo(cr, 350, 800);
    G::curveTo(cr, 285, 790, 244, 740, 238, 660);
    G::curveTo(cr, 268, 712, 300, 750, 350, 800);
  }
  cairo_close_path(cr);
}

}  // namespace

// The text changes each time this source is compiled, even if no drawing changed. The art sources
// mix it into their recipe strings while globals are being initialised, which works because it is
// a plain literal.
const char* Girl::stamp() { return __DATE__ " " __TIME__; }

// Puts the design point (centreX, centreY) in the middle of the picture. For a 400 x 400 picture
// at (405, 581) the shift is (-205, 781), and the point, drawn at cairo (405, -581), lands on
// (200, 200). The shift adds to the current matrix and is not saved here, so call it once per
// fresh context.
void Girl::enterLayer(cairo_t* cr, double centreX, double centreY, double w, double h) {
  cairo_translate(cr, w / 2 - centreX, h / 2 + centreY);
}

void Girl::enterScene(cairo_t* cr, double centreX, double centreY, double w, double h) {
  // scene x = layer x - 10: a picture centred on scene x is centred on layer x + 10
  enterLayer(cr, centreX - kLayerX, centreY, w, h);
}

// Adds one closed subpath from the chin (405, 392) up to the crown (405, 780) and back. It does
// not clear the current path: clipOutsideFace relies on that to combine it with a rectangle, and
// other callers must start from an empty path.
void Girl::facePath(cairo_t* cr) {
  moveTo(cr, 405, 392);
  curveTo(cr, 465, 392, 530, 430, 545, 500);
  curveTo(cr, 556, 550, 556, 620, 548, 670);
  curveTo(cr, 530, 760, 470, 780, 405, 780);
  curveTo(cr, 340, 780, 280, 760, 262, 670);
  curveTo(cr, 254, 620, 254, 550, 265, 500);
  curveTo(cr, 280, 430, 345, 392, 405, 392);
  cairo_close_path(cr);
}

// Leaves the clip active on the context, so call it between cairo_save and cairo_restore.
void Girl::clipOutsideFace(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_rectangle(cr, -2000, -3000, 5000, 5000);
  facePath(cr);
  // By the even-odd rule a point in the face lies inside two shapes, the rectangle and the face,
  // and counts as outside. The rule goes back to winding afterwards, or later fills with
  // overlapping subpaths would get holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The radii 31 and 34 are repeated for the lid arc in eye() and for the lash roots in the make-up
// art, so all of them must change together.
void Girl::eyePath(cairo_t* cr, double x) { ellipse(cr, x, kEyeY, 31, 34); }

void Girl::body(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int side : {-1, 1}) {
    // Shoulder, elbow and wrist, mirrored about x 405. The wrists come out at 182 and 628, close
    // to the x of 176 and 633 at which the hands are drawn.
    const double sx = 405 + side * 105, ex = 405 + side * 175, wx = 405 + side * 223;
    cairo_new_path(cr);
    moveTo(cr, sx, 300);
    curveTo(cr, sx + side * 40, 270, ex, 240, ex, 225);
    curveTo(cr, ex + side * 20, 200, wx, 185, wx, 170);
    setColor(cr, palette::outline);
    // Each arm is a single line stroked twice. The dark stroke of 62 under the skin stroke of 54
    // leaves (62 - 54) / 2 = 4 of outline on either side.
    cairo_set_line_width(cr, 62);
    cairo_stroke_preserve(cr);
    setColor(cr, palette::skin);
    cairo_set_line_width(cr, 54);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
  }
  // the spa robe
  cairo_new_path(cr);
  // Drawn after the arms so that it covers their shoulder ends. The path closes with a straight
  // line at y 332; the V of the neckline comes from the lapels in neck().
  moveTo(cr, 340, 332);
  curveTo(cr, 300, 330, 268, 318, 262, 290);
  curveTo(cr, 255, 240, 275, 180, 285, 120);
  lineTo(cr, 290, 3);
  lineTo(cr, 520, 3);
  lineTo(cr, 525, 120);
  curveTo(cr, 535, 180, 555, 240, 548, 290);
  curveTo(cr, 542, 318, 510, 330, 470, 332);
  cairo_close_path(cr);
  fillVertical(cr, 332, 3, palette::lilac.lighter(0.45), palette::lilac);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  // puffed sleeves
  for (int side : {-1, 1}) {
    // The sleeves come last and hide the seam between robe and arms. Their gradient, 318 to 246,
    // is the ellipse's own extent, 282 plus and minus 36.
    ellipse(cr, 405 + side * 128, 282, 44, 36);
    fillVertical(cr, 318, 246, palette::lilac.lighter(0.55), palette::lilac.lighter(0.1));
    strokeOutline(cr, kLine);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void Girl::face(cairo_t* cr) {
  cairo_save(cr);
  // The ears go first because the face, filled later, has to cover their inner halves.
  for (double ex : {kEarRightX, kEarLeftX}) {
    cairo_new_path(cr);
    ellipse(cr, ex, kEarY, 20, 32);
    fillColor(cr, palette::skin);
    strokeOutline(cr, kLine);
    cairo_new_path(cr);
    // The inner ear sits 4 nearer to the face, at 261 and 549.
    ellipse(cr, ex + (ex < kFaceX ? 4 : -4), kEarY, 9, 18);
    fillColor(cr, palette::skinShade);
    cairo_new_path(cr);
  }
  facePath(cr);
  // The gradient starts 20 to the left of and 10 above the face's middle, which puts the light at
  // the upper left. Its y values are negated by hand because patterns do not pass through the path
  // helpers.
  cairo_pattern_t* p = cairo_pattern_create_radial(kFaceX - 20, -(kFaceY + 10), 40, kFaceX, -kFaceY, 220);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.9, 0.83);
  cairo_pattern_add_color_stop_rgb(p, 0.7, palette::skin.r, palette::skin.g, palette::skin.b);
  cairo_pattern_add_color_stop_rgb(p, 1, palette::skinShade.r, palette::skinShade.g, palette::skinShade.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the one made by the
  // create call.
  cairo_pattern_destroy(p);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  // cheeks
  for (double cx : {322.0, 488.0}) {
    ellipse(cr, cx, 505, 32, 20);
    fillRadial(cr, cx, -505, 32, palette::blush, palette::blush.withAlpha(0));
    cairo_new_path(cr);
  }
  // nose: a small shadow on its side and a tiny hook, so it does not read as a second mouth
  ellipse(cr, 410, 514, 9, 12);
  fillRadial(cr, 410, -514, 12, palette::skinShade.withAlpha(0.7), palette::skinShade.withAlpha(0));
  cairo_new_path(cr);
  setColor(cr, palette::skinShade.darker(0.3));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  moveTo(cr, 410, 524);
  curveTo(cr, 414, 516, 413, 508, 406, 505);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Girl::hand(cairo_t* cr, double x, double y, bool rightHand) {
  cairo_save(cr);
  // Her right hand is on the left of the screen, so its inward direction is +x. Only the thumb is
  // mirrored; palm and fingers have the same outline for both hands.
  const double inward = rightHand ? 1 : -1;  // towards the body
  cairo_new_path(cr);
  // thumb, then palm and three finger bumps
  ellipse(cr, x + inward * 26, y + 8, 12, 19);
  fillColor(cr, palette::skin);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  moveTo(cr, x - 28, y + 32);
  curveTo(cr, x - 36, y + 10, x - 34, y - 14, x - 22, y - 26);
  curveTo(cr, x - 16, y - 36, x - 6, y - 36, x - 2, y - 28);
  curveTo(cr, x + 2, y - 38, x + 14, y - 38, x + 18, y - 26);
  curveTo(cr, x + 30, y - 30, x + 36, y - 10, x + 30, y + 8);
  curveTo(cr, x + 30, y + 22, x + 26, y + 34, x + 20, y + 40);
  lineTo(cr, x - 22, y + 42);
  cairo_close_path(cr);
  fillVertical(cr, y + 40, y - 36, palette::skin.lighter(0.2), palette::skin);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  setColor(cr, palette::skinShade.darker(0.2));
  cairo_set_line_width(cr, 2.5);
  // The two creases start on the outline's own points between the finger bumps, (x - 2, y - 28)
  // and (x + 18, y - 26), so they must move with those.
  moveTo(cr, x - 2, y - 28);
  lineTo(cr, x - 3, y - 14);
  moveTo(cr, x + 18, y - 26);
  lineTo(cr, x + 16, y - 12);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Girl::dress(cairo_t* cr) {
  cairo_save(cr);
  cairo_new_path(cr);
  moveTo(cr, 290, 222);
  curveTo(cr, 330, 234, 372, 206, 405, 220);
  curveTo(cr, 438, 206, 480, 234, 520, 222);
  lineTo(cr, 515, 150);
  curveTo(cr, 540, 90, 560, 40, 575, -8);
  lineTo(cr, 282, -8);
  curveTo(cr, 285, 40, 285, 90, 295, 150);
  cairo_close_path(cr);
  fillVertical(cr, 230, -8, palette::pink.lighter(0.3), palette::hotPink);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  setColor(cr, palette::white.withAlpha(0.55));
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 9; ++col) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, 285 + col * 36 + (row % 2) * 18, -(10 + row * 36), 5, 0, 2 * kPi);
    }
  cairo_fill(cr);
  cairo_restore(cr);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  // sash and bow on her left hip
  moveTo(cr, 294, 160);
  lineTo(cr, 516, 160);
  lineTo(cr, 518, 138);
  lineTo(cr, 292, 138);
  cairo_close_path(cr);
  fillVertical(cr, 160, 138, palette::violet.lighter(0.3), palette::violet);
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    // The loops are mirrored about x 538 and the tails about 534. A tail reaches (504, 70) for
    // side -1 and (564, 70) for side 1, while its inner edge returns to (528, 140) in both cases.
    moveTo(cr, 538, 148);
    curveTo(cr, 538 + side * 20, 190, 538 + side * 60, 180, 538 + side * 52, 148);
    curveTo(cr, 538 + side * 60, 118, 538 + side * 20, 108, 538, 148);
    cairo_close_path(cr);
    fillVertical(cr, 190, 108, palette::violet.lighter(0.35), palette::violet);
    strokeOutline(cr, kLine);
    cairo_new_path(cr);
    moveTo(cr, 534, 140);
    curveTo(cr, 534 + side * 10, 110, 534 + side * 20, 90, 534 + side * 30, 70);
    lineTo(cr, 534 + side * 16, 64);
    curveTo(cr, 534 + side * 6, 90, 530, 110, 528, 140);
    cairo_close_path(cr);
    fillColor(cr, palette::violet);
    strokeOutline(cr, kLine);
    cairo_new_path(cr);
  }
  // The knot is drawn after both loops and tails, to cover the point where they meet.
  ellipse(cr, 538, 148, 14, 14);
  fillColor(cr, palette::violet.lighter(0.2));
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Girl::eye(cairo_t* cr, double x, bool leftEye) {
  cairo_save(cr);
  const double y = kEyeY, out = leftEye ? 1 : -1;  // towards her temple
  cairo_new_path(cr);
  eyePath(cr, x);
  fillVertical(cr, y + 34, y - 34, hex(0xf3efff), palette::white);
  // The clip keeps iris, pupil and highlights inside the white. It has to end before the outline
  // is stroked, or the outer half of that line would be lost.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The iris sits 2 towards the nose: x 474 in the left eye and 340 in the right.
  ellipse(cr, x - out * 2, y - 3, 24, 29);
  fillVertical(cr, y + 26, y - 32, hex(0x5a3aa8), hex(0x9f7ff0));
  cairo_new_path(cr);
  ellipse(cr, x - out * 2, y - 2, 12, 15);
  fillColor(cr, palette::outline);
  cairo_new_path(cr);
  // The highlights' own offsets, -9 and +9, are not multiplied by out, so the light comes from the
  // same side in both eyes.
  ellipse(cr, x - out * 2 - 9, y + 10, 8, 9);
  fillColor(cr, palette::white);
  cairo_new_path(cr);
  ellipse(cr, x - out * 2 + 9, y - 14, 4, 4);
  fillColor(cr, palette::white.withAlpha(0.9));
  cairo_new_path(cr);
  cairo_restore(cr);
  // The path was cleared inside the clipped block and cairo_restore does not bring it back, so the
  // outline is built anew.
  eyePath(cr, x);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // the upper lid: a thick lash line with a flick towards the temple
  cairo_save(cr);
  // The scaled unit arc follows the upper rim of the white. The matrix is restored before
  // stroking, since otherwise the pen width would be scaled by 31 and 34 as well.
  cairo_translate(cr, x, -y);
  cairo_scale(cr, 31, 34);
  cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.95);
  cairo_restore(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  moveTo(cr, x + out * 27, y + 14);
  curveTo(cr, x + out * 34, y + 18, x + out * 40, y + 22, x + out * 43, y + 28);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  moveTo(cr, x + out * 20, y + 26);
  lineTo(cr, x + out * 27, y + 36);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Girl::brows(cairo_t* cr, const Rgb& color, double thickness, double lift, double arch) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x : {kEyeRightX, kEyeLeftX}) {
    const double out = x > kFaceX ? 1 : -1;
    cairo_new_path(cr);
    // lift moves the whole brow, while arch raises only the two middle control points. With lift 2
    // and arch 4 the ends are at 616 and 618 and the control points at 628 and 630.
    moveTo(cr, x - out * 30, kBrowY - 4 + lift);
    curveTo(cr, x - out * 10, kBrowY + 4 + lift + arch, x + out * 14, kBrowY + 6 + lift + arch, x + out * 34,
            kBrowY - 2 + lift);
    setColor(cr, palette::outline);
    // The dark stroke is 3 wider than the coloured one laid over it, which leaves 1.5 of outline
    // on each side at any thickness.
    cairo_set_line_width(cr, thickness + 3);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void Girl::lips(cairo_t* cr, const Rgb& color, bool gloss) {
  cairo_save(cr);
  const double x = kMouthX, y = kMouthY;
  cairo_new_path(cr);
  // Both lips are one closed shape, with the dip of the upper lip at y + 9. They are told apart
  // only by the line drawn across it below.
  moveTo(cr, x - 27, y + 5);
  curveTo(cr, x - 16, y + 15, x - 6, y + 13, x, y + 9);
  curveTo(cr, x + 6, y + 13, x + 16, y + 15, x + 27, y + 5);
  curveTo(cr, x + 16, y - 14, x - 16, y - 14, x - 27, y + 5);
  cairo_close_path(cr);
  fillVertical(cr, y + 14, y - 10, color.lighter(0.15), color.darker(0.1));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // the line between the lips: a smile
  setColor(cr, color.darker(0.45));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The ends are at y + 5 and the control points at y - 1, so the middle of the line hangs at y +
  // 0.5, which makes the smile.
  moveTo(cr, x - 24, y + 5);
  curveTo(cr, x - 10, y - 1, x + 10, y - 1, x + 24, y + 5);
  cairo_stroke(cr);
  if (gloss) {
    ellipse(cr, x - 9, y - 5, 7, 3);
    fillColor(cr, palette::white.withAlpha(0.7));
    cairo_new_path(cr);
  }
  cairo_restore(cr);
}

void Girl::hair(cairo_t* cr) { paintHair(cr, palette::hair); }

void Girl::neck(cairo_t* cr) {
  cairo_save(cr);
  // The neck shape reaches up to y 430, past the chin at 392. The clip cuts it along the jaw, so
  // it meets the face without a gap or an overlap.
  clipOutsideFace(cr);
  cairo_new_path(cr);
  moveTo(cr, 366, 430);
  lineTo(cr, 364, 330);
  curveTo(cr, 376, 312, 394, 294, 405, 286);
  curveTo(cr, 416, 294, 434, 312, 446, 330);
  lineTo(cr, 444, 430);
  cairo_close_path(cr);
  fillVertical(cr, 430, 262, palette::skin, palette::skin.lighter(0.1));
  cairo_new_path(cr);
  // shade under the chin
  ellipse(cr, 405, 398, 44, 26);
  // Only the part of this ellipse below the chin survives the clip, which leaves a shadow that
  // follows the jaw.
  fillColor(cr, palette::skinShade.withAlpha(0.75));
  cairo_new_path(cr);
  // sides of the neck, and the robe's white lapels along the V
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, kLine);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  moveTo(cr, 366, 420);
  lineTo(cr, 364, 334);
  moveTo(cr, 444, 420);
  lineTo(cr, 446, 334);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    moveTo(cr, 405 + side * 44, 334);
    curveTo(cr, 405 + side * 30, 316, 405 + side * 12, 298, 405, 286);
    lineTo(cr, 405 + side * 8, 274);
    curveTo(cr, 405 + side * 26, 292, 405 + side * 48, 312, 405 + side * 64, 334);
    cairo_close_path(cr);
    fillColor(cr, palette::white);
    strokeOutline(cr, 3);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Girl::lock(cairo_t* cr, int which, const Rgb& color) {
  cairo_save(cr);
  cairo_new_path(cr);
  lockPath(cr, which);
  fillVertical(cr, 800, 600, color.lighter(0.25), color);
  strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  // strand lines along the lock and a shine, so it reads as a lock of hair
  cairo_save(cr);
  // The clip path is made before the matrix is mirrored, because lockPath already mirrors lock 1
  // itself. In the other order it would be flipped twice and end up on the left.
  lockPath(cr, which);
  cairo_clip(cr);
  if (which == 1) {
    cairo_translate(cr, 2 * kFaceX, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    const double d = i * 9;
    if (which == 2) {
      moveTo(cr, 336 + d, 792);
      curveTo(cr, 288 + d, 772, 260 + d, 732, 248 + d, 680);
    } else {
      moveTo(cr, 336 + d, 756);
      curveTo(cr, 292 + d, 728, 270 + d, 690, 258 + d, 622);
    }
    setColor(cr, i == 0 ? palette::white.withAlpha(0.35) : color.darker(0.3).withAlpha(0.7));
    cairo_set_line_width(cr, i == 0 ? 5 : 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_restore(cr);
}

void Girl::shoulderLock(cairo_t* cr, const Rgb& color) {
  cairo_save(cr);
  cairo_new_path(cr);
  moveTo(cr, 244, 462);
  curveTo(cr, 240, 390, 300, 340, 288, 262);
  curveTo(cr, 280, 222, 306, 190, 348, 180);
  curveTo(cr, 332, 204, 318, 236, 330, 270);
  curveTo(cr, 348, 336, 296, 396, 300, 456);
  curveTo(cr, 290, 470, 256, 472, 244, 462);
  cairo_close_path(cr);
  fillVertical(cr, 452, 182, color.lighter(0.1), color.darker(0.1));
  strokeOutline(cr, kLine);
  cairo_new_path(cr);
  setColor(cr, color.darker(0.35).withAlpha(0.7));
  cairo_set_line_width(cr, 2.5);
  // The strand is not clipped to the lock; it stays inside only by its coordinates, so reshaping
  // the edges means moving it too.
  moveTo(cr, 270, 450);
  curveTo(cr, 272, 380, 318, 330, 306, 262);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Girl::dyedHair(cairo_t* cr) {
  cairo_save(cr);
  // Hair and streaks are composed off screen and laid down as one image. Every save made after
  // this call must be restored before the group is popped, as cairo nests the two together.
  cairo_push_group(cr);
  paintHair(cr, palette::hairDyed);
  // sparkly streaks of a second tint
  setColor(cr, palette::lilac.withAlpha(0.55));
  cairo_set_line_width(cr, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_save(cr);
  // Keeps the wide streaks off the face, where they would lie over her skin. Nothing clips them to
  // the hair's outer edge.
  clipOutsideFace(cr);
  cairo_new_path(cr);
  moveTo(cr, 240, 760);
  curveTo(cr, 210, 700, 206, 620, 216, 560);
  moveTo(cr, 570, 760);
  curveTo(cr, 600, 700, 604, 620, 594, 560);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The whole hairdo, down to its ends: no lock of the old brown may show below the new colour.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  // drawSparkle takes cairo coordinates, so the heights 800 and 790 are passed negated.
  drawSparkle(cr, 520, -800, 26);
  drawSparkle(cr, 290, -790, 18);
}

}  // namespace assetgen
