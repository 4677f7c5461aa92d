// Pictures of the make-up scene: the room and the chair, the seven make-up items in all their
// variants (drawn on the girl in her layer space, Girl.h), the panel buttons and the previews
// they turn into, the two creams with their coats, and the eraser brush.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "Girl.h"
#include "Registry.h"
#include "SalonKit.h"
#include "Sizes.h"
#include "Style.h"

namespace assetgen {

namespace {

// Joins the stamps of everything these pictures are drawn with, so rebuilding any of those sources
// changes the text. It must stay above kMakeUp, because globals in one source are initialised from
// top to bottom.
const std::string kRecipe = std::string("makeup|") + ASSETGEN_SOURCE_STAMP + Girl::stamp() + salonKitStamp();

using G = Girl;
using ItemFn = std::function<void(cairo_t*)>;

// --- the items, in layer space --------------------------------------------------------------------

// Item 3: earrings hanging from both ears.
void earrings(cairo_t* cr, int v) {
  // Every variant shares the gold stud at the lobe and hangs from it. Heights below it are written
  // as top minus something in y-up space; the heart, star and gloss helpers take cairo coordinates
  // and get the same heights negated.
  for (double ex : {G::kEarRightX, G::kEarLeftX}) {
    const double top = 530;
    cairo_new_path(cr);
    G::ellipse(cr, ex, top, 4, 4);
    fillColor(cr, palette::gold);
    strokeOutline(cr, 2);
    cairo_new_path(cr);
    switch (v) {
      case 1:  // gold hoops
        // The hoop's centre is 22 below the stud and its half height is 20, so its top reaches y
        // 528 and touches the stud. It is stroked twice and never filled: 8 dark under 4 gold
        // leaves a ring with 2 of outline on each side.
        G::ellipse(cr, ex, top - 22, 18, 20);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        setColor(cr, palette::gold);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
      case 2:  // pink hearts on a short chain
        G::moveTo(cr, ex, top);
        G::lineTo(cr, ex, top - 18);
        strokeOutline(cr, 2.5, palette::gold.darker(0.2));
        cairo_new_path(cr);
        drawHeart(cr, ex, -(top - 34), 30, palette::hotPink, 3);
        break;
      case 3:  // star dangles
        G::moveTo(cr, ex, top);
        G::lineTo(cr, ex, top - 16);
        strokeOutline(cr, 2.5, palette::gold.darker(0.2));
        cairo_new_path(cr);
        drawStar(cr, ex, -(top - 34), 18, palette::gold, 3);
        break;
      case 4:  // pearl drops
        G::moveTo(cr, ex, top);
        G::lineTo(cr, ex, top - 12);
        strokeOutline(cr, 2.5, palette::gold.darker(0.2));
        cairo_new_path(cr);
        G::ellipse(cr, ex, top - 28, 12, 14);
        // The light sits 4 to the left of and 4 above the pearl's centre at top - 28.
        fillRadial(cr, ex - 4, -(top - 24), 16, palette::white, hex(0xe8dcf0));
        strokeOutline(cr, 3);
        cairo_new_path(cr);
        glossHighlight(cr, ex - 4, -(top - 22), 4, 3, 0.9);
        break;
      default:  // cherries
        G::moveTo(cr, ex, top);
        G::curveTo(cr, ex - 4, top - 14, ex - 10, top - 22, ex - 10, top - 30);
        G::moveTo(cr, ex, top);
        G::curveTo(cr, ex + 4, top - 14, ex + 10, top - 20, ex + 10, top - 26);
        strokeOutline(cr, 3, palette::green.darker(0.2));
        cairo_new_path(cr);
        // The stems end 8 above these centres while the cherries have radius 10. Being drawn after
        // the stems, each cherry hides its stem's end.
        for (auto [dx, dy] : {std::pair{-10.0, -38.0}, std::pair{10.0, -34.0}}) {
          G::ellipse(cr, ex + dx, top + dy, 10, 10);
          softShape(cr, palette::red, 3);
          // In cairo coordinates subtracting 3 moves up, which puts the gloss at the cherry's
          // upper left.
          glossHighlight(cr, ex + dx - 3, -(top + dy) - 3, 3, 2, 0.9);
        }
        break;
    }
    cairo_new_path(cr);
  }
}

// One row of arguments for Girl::brows. lift shifts the whole brow and arch only its middle;
// negative values, as in the last row, lower them.
struct BrowLook {
  Rgb color;
  double thickness, lift, arch;
};
// The first row repeats the values of her plain brows in the part pictures, so variant 1 looks
// like her brows before make-up.
const BrowLook kBrows[] = {
    {palette::hair, 6, 0, 0},      {palette::darkBrown, 8, 0, 2},
    {palette::hotPink, 6, 1, 3},   {palette::gold.darker(0.15), 7, 0, 2},
    {palette::darkBrown, 5, 2, 4}, {palette::violet, 7, 1, 2},
    {palette::brown, 9, -2, -2},
};

// Item 4: eyebrows.
void eyebrows(cairo_t* cr, int v) {
  // The divisor must equal the number of rows. v counts from 1: 8 would wrap to the first row, but
  // 0 would give index -1, since % keeps the sign in C++.
  const BrowLook& b = kBrows[(v - 1) % 7];
  Girl::brows(cr, b.color, b.thickness, b.lift, b.arch);
}

// Indexed by v - 1, both for the shadow on the lids and for the powder pan on its button, so the
// two match. Variant 10 is drawn as a blend of two colours instead of from its row.
const Rgb kShadows[] = {palette::pink,  palette::lilac, palette::sky,  palette::mint,   palette::gold,
                        palette::peach, palette::teal,  palette::rose, palette::violet, palette::hotPink};

// Item 5: eye shadow, behind the eyes (the eyes are drawn over it).
void eyeShadow(cairo_t* cr, int v) {
  const Rgb c = kShadows[(v - 1) % 10];
  for (double ex : {G::kEyeRightX, G::kEyeLeftX}) {
    const double out = ex > G::kFaceX ? 1 : -1;
    cairo_new_path(cr);
    // The shape is mirrored so that its long corner points to the temple; on her left eye it runs
    // from (440, 572) to (528, 588). Over the middle of the eye its edge is about 38 above the
    // centre against 34 for the white, so a narrow band stays visible once the eye is on top.
    G::moveTo(cr, ex - out * 36, G::kEyeY + 2);
    G::curveTo(cr, ex - out * 34, G::kEyeY + 44, ex + out * 30, G::kEyeY + 50, ex + out * 52, G::kEyeY + 18);
    G::curveTo(cr, ex + out * 40, G::kEyeY + 6, ex + out * 36, G::kEyeY - 4, ex + out * 30, G::kEyeY - 6);
    cairo_close_path(cr);
    if (v == 10) {
      // The blend is not mirrored: in both eyes it runs from pink on the screen's left to blue on
      // the right.
      fillLinear(cr, ex - 40, 0, ex + 40, 0, palette::hotPink.withAlpha(0.8), palette::sky.withAlpha(0.8));
    } else {
      fillRadial(cr, ex, -(G::kEyeY + 14), 52, c.withAlpha(0.85), c.lighter(0.2).withAlpha(0.45));
    }
    cairo_new_path(cr);
    // Variants 3, 6 and 9 sparkle.
    if (v % 3 == 0) {
      drawSparkle(cr, ex + out * 40, -(G::kEyeY + 30), 14);
      drawSparkle(cr, ex - out * 20, -(G::kEyeY + 40), 10);
    }
  }
}

// Item 6: lashes and liner over the eyes.
void lashes(cairo_t* cr, int v) {
  const Rgb color = v == 4 ? palette::blue : palette::outline;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double ex : {G::kEyeRightX, G::kEyeLeftX}) {
    const double out = ex > G::kFaceX ? 1 : -1;
    // Variant 2 has more and longer lashes; variant 3 keeps two because its winged liner carries
    // the look.
    const int count = v == 2 ? 6 : (v == 3 ? 2 : 4);
    const double length = v == 2 ? 22 : 14;
    setColor(cr, color);
    for (int i = 0; i < count; ++i) {
      // roots along the upper lid, from the middle towards the temple
      const double t = 0.5 + 0.45 * (i + 1) / count;
      // Turns t into an angle that starts upright and leans towards the temple. With 4 lashes t
      // runs from 0.6125 to 0.95, so on her left eye the angle goes from about 70 degrees down to
      // 9, and the right eye mirrors this to 110 up to 171.
      const double a = kPi / 2 - out * (t - 0.5) * kPi;
      // The roots lie on the outline from Girl::eyePath, which has the same radii 31 and 34.
      const double rx = ex + 31 * std::cos(a), ry = G::kEyeY + 34 * std::sin(a);
      const double nx = std::cos(a), ny = std::sin(a);
      cairo_new_path(cr);
      G::moveTo(cr, rx, ry);
      // The fixed shift of 10 towards the temple bends every lash outwards, even one that grows
      // almost straight up.
      G::curveTo(cr, rx + nx * length * 0.5, ry + ny * length * 0.6, rx + nx * length + out * 6,
                 ry + ny * length * 0.8, rx + nx * length + out * 10, ry + ny * length * 0.7 + 4);
      cairo_set_line_width(cr, v == 2 ? 3.5 : 3);
      cairo_stroke(cr);
    }
    // The wing is filled as a closed sliver: out along the lid to a tip 52 from the eye's centre,
    // then back along a lower curve to the start.
    if (v == 3 || v == 4) {
      // winged liner
      cairo_new_path(cr);
      G::moveTo(cr, ex - out * 20, G::kEyeY + 30);
      G::curveTo(cr, ex + out * 10, G::kEyeY + 34, ex + out * 30, G::kEyeY + 22, ex + out * 52,
                 G::kEyeY + 30);
      G::lineTo(cr, ex + out * 32, G::kEyeY + 14);
      G::curveTo(cr, ex + out * 20, G::kEyeY + 24, ex, G::kEyeY + 30, ex - out * 20, G::kEyeY + 30);
      cairo_close_path(cr);
      fillColor(cr, color);
      cairo_new_path(cr);
    }
    if (v == 5) {
      drawStar(cr, ex + out * 46, -(G::kEyeY + 32), 9, palette::gold, 2);
      drawSparkle(cr, ex + out * 30, -(G::kEyeY + 50), 14, palette::white);
      drawSparkle(cr, ex + out * 52, -(G::kEyeY + 12), 10, palette::pink);
    }
  }
  cairo_restore(cr);
}

// Item 7: blush and face paint on the cheeks.
void cheeks(cairo_t* cr, int v) {
  const double ys = 505;
  for (double cx : {322.0, 488.0}) {
    cairo_new_path(cr);
    G::ellipse(cr, cx, ys, 36, 22);
    // This blush lies under every variant, and variant 1 consists of it alone. The outer colour
    // has alpha 0, so the blush thins out towards its sides.
    fillRadial(cr, cx, -ys, 36, hex(v == 5 ? 0xffa07a : 0xff7aa0, 0.55), hex(0xff7aa0, 0));
    cairo_new_path(cr);
  }
  switch (v) {
    case 2:
      drawHeart(cr, 312, -500, 26, palette::hotPink, 2.5);
      drawHeart(cr, 498, -500, 26, palette::hotPink, 2.5);
      break;
    case 3:
      drawStar(cr, 314, -502, 14, palette::gold, 2.5);
      drawStar(cr, 496, -502, 14, palette::gold, 2.5);
      drawStar(cr, 512, -530, 8, palette::sky, 2);
      break;
    case 4:
      for (double cx : {312.0, 498.0}) {
        for (int i = 0; i < 5; ++i) {
          // Five petals at steps of 72 degrees, 9 from the centre. The gold middle is drawn after
          // them to cover the point where they meet.
          const double a = i * 2 * kPi / 5;
          cairo_new_path(cr);
          G::ellipse(cr, cx + 9 * std::cos(a), 502 + 9 * std::sin(a), 7, 7);
          softShape(cr, palette::lilac, 2);
        }
        G::ellipse(cr, cx, 502, 5, 5);
        softShape(cr, palette::gold, 2);
      }
      break;
    case 5:
      // The first four freckles are for the cheek on the screen's left, the last four for the
      // other one.
      for (auto [x, y] : {std::tuple{300.0, 512.0}, std::tuple{316.0, 520.0}, std::tuple{332.0, 510.0},
                          std::tuple{310.0, 498.0}, std::tuple{478.0, 510.0}, std::tuple{494.0, 520.0},
                          std::tuple{510.0, 512.0}, std::tuple{500.0, 498.0}}) {
        cairo_new_path(cr);
        G::ellipse(cr, x, y, 2.8, 2.8);
        fillColor(cr, palette::brown.withAlpha(0.8));
      }
      cairo_new_path(cr);
      break;
    case 6: {
      const Rgb bands[] = {palette::red, palette::orange, palette::lemon, palette::green, palette::sky};
      cairo_save(cr);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The radii go 30, 25, 20, 15, 10 with a pen of 5, so neighbouring bands touch without a
        // gap or an overlap. If one of these steps changes, the other must follow.
        cairo_arc(cr, 492, -492, 30 - i * 5, kPi * 1.05, kPi * 1.95);
        setColor(cr, bands[i]);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      // The clouds stand at 492 - 30 and 492 + 30, where the outermost band ends.
      blobPath(cr, 462, -494, 10, 6, 5, 0.3);
      blobPath(cr, 522, -494, 10, 6, 5, 0.3);
      fillColor(cr, palette::white);
      cairo_new_path(cr);
      break;
    }
    case 7:
      // a butterfly on her left cheek
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The wings are mirrored about x 500. The body, 6 wide from 497, has the same middle and
        // is drawn last so that it covers their inner edges.
        G::ellipse(cr, 500 + side * 14, 520, 14, 18);
        softShape(cr, palette::violet, 2.5);
        G::ellipse(cr, 500 + side * 11, 498, 10, 11);
        softShape(cr, palette::hotPink, 2.5);
      }
      roundedRectPath(cr, 497, -530, 6, 40, 3);
      fillColor(cr, palette::outline);
      cairo_new_path(cr);
      drawSparkle(cr, 300, -520, 16);
      break;
    default:
      break;
  }
}

// The first colour is the one her plain lips are drawn with.
const Rgb kLipColors[] = {hex(0xf07a92),    palette::red,    palette::coral,
                          palette::hotPink, palette::violet, palette::peach.darker(0.1),
                          hex(0xb0305a),    palette::rose};

// Item 8: lipstick.
void lipstick(cairo_t* cr, int v) {
  // Uses the same lip shape and gloss as her plain lips, so the lipstick covers them exactly and
  // only the colour differs. The divisor 8 must match the length of kLipColors.
  Girl::lips(cr, kLipColors[(v - 1) % 8], true);
  if (v == 8) {
    drawSparkle(cr, G::kMouthX + 14, -(G::kMouthY + 4), 10);
    drawSparkle(cr, G::kMouthX - 16, -(G::kMouthY - 4), 8);
  }
}

// Item 9: a braid over her left shoulder, with an accessory per variant. It is of her own hair,
// which the make-up scene shows dyed, so it is dyed too.
void braid(cairo_t* cr, int v) {
  cairo_save(cr);
  // links along a gentle curve from under the side hair (546, 426) down to (492, 222); the root
  // tapers to a point just under the hair and the picture's top edge (449), so no flat cut shows
  auto along = [](double t, double* x, double* y) {
    *x = 546 - 54 * t + 10 * std::sin(t * kPi);
    *y = 426 - 204 * t;
  };
  // The root comes first so that the first link overlaps its lower end.
  cairo_new_path(cr);
  G::moveTo(cr, 534, 430);
  G::curveTo(cr, 538, 440, 548, 446, 557, 446);
  G::curveTo(cr, 561, 438, 559, 428, 553, 422);
  cairo_close_path(cr);
  softShape(cr, palette::hairDyed.lighter(0.1), 3);
  const int links = 8;
  for (int i = 0; i < links; ++i) {
    // Runs from exactly 0 to exactly 1, so the first link sits at (546, 426) and the last at (492,
    // 222). The steps are about 29 down while a link is about 40 long, so each one overlaps the
    // one before.
    const double t = i / double(links - 1);
    double x, y;
    along(t, &x, &y);
    const double side = i % 2 ? 1 : -1;
    cairo_save(cr);
    // Links alternate 5 to either side of the curve. Once the origin is at the link, the plain
    // ellipse helper can be used without any flip of y.
    cairo_translate(cr, x + side * 5, -y);
    // The common 0.25 follows the slope of the braid, whose 54 across and 204 down make about 0.26
    // radians. Around it the links tilt by half a radian in turn, to -0.25 and 0.75, which gives
    // the woven look.
    cairo_rotate(cr, side * 0.5 + 0.25);
    cairo_new_path(cr);
    ellipsePath(cr, 0, 0, 14 - t * 3, 20);
    softShape(cr, palette::hairDyed.lighter(0.1), 3);
    cairo_restore(cr);
  }
  // tuft at the end
  cairo_new_path(cr);
  // The tuft's upper corners, 482 and 502, lie evenly about the curve's end at 492. The accessory
  // at the tie is drawn over this join and hides it.
  G::moveTo(cr, 482, 222);
  G::curveTo(cr, 470, 205, 478, 190, 470, 176);
  G::curveTo(cr, 488, 186, 494, 192, 498, 180);
  G::curveTo(cr, 504, 194, 510, 204, 502, 222);
  cairo_close_path(cr);
  softShape(cr, palette::hairDyed.lighter(0.1), 3);
  const double tieX = 491, tieY = 226;
  switch (v) {
    case 1:  // a pink bow
      for (int side : {-1, 1}) {
        G::moveTo(cr, tieX, tieY);
        // Each loop starts and ends at the tie point, and side mirrors it about tieX. The small
        // knot is drawn after both to cover the crossing.
        G::curveTo(cr, tieX + side * 12, tieY + 26, tieX + side * 36, tieY + 18, tieX + side * 30, tieY);
        G::curveTo(cr, tieX + side * 36, tieY - 18, tieX + side * 12, tieY - 26, tieX, tieY);
        cairo_close_path(cr);
        softShape(cr, palette::hotPink, 3);
      }
      G::ellipse(cr, tieX, tieY, 8, 8);
      softShape(cr, palette::pink, 3);
      break;
    case 2:  // a star clip
      drawStar(cr, tieX, -tieY, 20, palette::gold, 3);
      break;
    case 3:  // flowers along the braid
      // i takes 1, 3 and 5, and i / 7 is the same t that the links use, so each flower sits level
      // with a link rather than between two.
      for (int i = 1; i < 7; i += 2) {
        double x, y;
        along(i / 7.0, &x, &y);
        for (int p = 0; p < 5; ++p) {
          const double a = p * 2 * kPi / 5;
          cairo_new_path(cr);
          G::ellipse(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 6, 6);
          softShape(cr, palette::white, 2);
        }
        G::ellipse(cr, x, y, 4, 4);
        softShape(cr, palette::gold, 2);
      }
      // The flowers leave the end of the braid bare, so this variant gets a small band there.
      G::ellipse(cr, tieX, tieY, 9, 6);
      softShape(cr, palette::mint, 3);
      break;
    default:  // a heart bead
      drawHeart(cr, tieX, -tieY, 26, palette::red, 3);
      break;
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

// --- room, chair and panels ---------------------------------------------------------------------

void drawMakeUpRoom(cairo_t* cr, double w, double h) {
  // The room fills its whole picture and is drawn in plain picture coordinates with y down,
  // without the layer's frame.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, palette::pink.lighter(0.45), palette::lilac.lighter(0.35));
  cairo_new_path(cr);
  // wallpaper of little hearts
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 9; ++col) {
      cairo_new_path(cr);
      // Odd rows are shifted by 44, half the column step, so the hearts stagger. The counts are
      // fixed and reach centres at x 788 and y 1028, whatever w and h are.
      heartPath(cr, 40 + col * 88 + (row % 2) * 44, 40 + row * 76, 18);
      fillColor(cr, palette::white.withAlpha(0.35));
    }
  cairo_new_path(cr);
  // the vanity mirror with bulbs behind the chair
  const double mx = 384, my = 1024 - 600;
  ellipsePath(cr, mx, my, 300, 320);
  fillLinear(cr, 0, my - 320, 0, my + 320, palette::gold.lighter(0.3), palette::gold.darker(0.1));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  ellipsePath(cr, mx, my, 262, 282);
  fillLinear(cr, 0, my - 282, 0, my + 282, palette::sky.lighter(0.6), palette::lilac.lighter(0.4));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  glossHighlight(cr, mx - 120, my - 160, 60, 110, 0.4);
  for (int i = 0; i < 14; ++i) {
    // Spreads 14 bulbs from 1.05 pi to 1.95 pi, which with y down is the upper half. Their radii
    // 282 and 302 run about midway between the glass (262, 282) and the frame's outer edge (300,
    // 320), which centres them on the frame.
    const double a = kPi * (0.05 + 0.9 * i / 13.0) + kPi;
    const double bx = mx + 282 * std::cos(a), by = my + 302 * std::sin(a);
    cairo_new_path(cr);
    ellipsePath(cr, bx, by, 15, 15);
    fillRadial(cr, bx - 3, by - 3, 18, palette::white, palette::lemon);
    strokeOutline(cr, 3);
  }
  cairo_new_path(cr);
  // the floor
  cairo_rectangle(cr, 0, h - 120, w, 120);
  fillLinear(cr, 0, h - 120, 0, h, palette::violet.lighter(0.5), palette::violet.lighter(0.3));
  cairo_new_path(cr);
  // Only the top edge of the floor is stroked, so no outline runs along the picture's borders.
  cairo_move_to(cr, 0, h - 120);
  cairo_line_to(cr, w, h - 120);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  drawConfetti(cr, 20, 20, w - 40, 200, 14, 515, 10, 22);
}

// The salon chair: a tall tufted back behind her, armrests under both hands. Picture y runs from
// design 585 (top) down to 5.
void drawChair(cairo_t* cr, double /*w*/, double h) {
  // Turns design heights into picture rows: 5 falls on the bottom edge, and 585 on row 0 when h is
  // 580.
  auto py = [h](double designY) { return h - (designY - 5); };
  auto px = [](double designX) { return designX - 84; };
  // back
  cairo_new_path(cr);
  // py shrinks as the design height grows, so a box takes its top from the larger value and its
  // height as lower minus upper; here py(150) - py(575) is 425.
  roundedRectPath(cr, px(170), py(575), 430, py(150) - py(575), 120);
  shadowOf(cr, 0, 8, 0.25);
  fillLinear(cr, px(170), 0, px(600), 0, palette::hotPink.lighter(0.25), palette::rose);
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  setColor(cr, palette::rose.darker(0.2));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      // Starting a new subpath keeps cairo from joining each arc to the one before. All twelve
      // buttons are then filled in one go, with odd rows shifted by half the column step.
      cairo_new_sub_path(cr);
      cairo_arc(cr, px(240 + col * 96 + (row % 2) * 48), py(520 - row * 110), 7, 0, 2 * kPi);
    }
  cairo_fill(cr);
  // seat
  roundedRectPath(cr, px(150), py(150), 470, py(30) - py(150), 40);
  fillLinear(cr, 0, py(150), 0, py(30), palette::hotPink.lighter(0.2), palette::rose.darker(0.1));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  // armrests
  for (double x0 : {96.0, 520.0}) {
    roundedRectPath(cr, px(x0), py(190), 152, py(120) - py(190), 34);
    fillLinear(cr, 0, py(190), 0, py(120), palette::white, palette::pink.lighter(0.2));
    strokeOutline(cr, 5);
    cairo_new_path(cr);
    // The legs stand 30 in from each end of the armrest: 30 on the left, and 152 - 100 - 22 = 30
    // on the right.
    roundedRectPath(cr, px(x0 + 30), py(120), 22, py(10) - py(120), 8);
    softShape(cr, palette::gold, 4);
    roundedRectPath(cr, px(x0 + 100), py(120), 22, py(10) - py(120), 8);
    softShape(cr, palette::gold, 4);
  }
  glossHighlight(cr, px(300), py(540), 80, 14, 0.5);
}

// --- buttons and previews -----------------------------------------------------------------------

const Rgb kLeftPanel = palette::hotPink, kRightPanel = palette::violet;

// Sets only the colour and the outline width, leaving the rest of the style at its defaults. The
// icon is handed on as a callback, so small pictograms and zoomed previews go through the same
// path.
void panelButton(cairo_t* cr, double w, double h, const Rgb& base, const IconFn& icon) {
  ButtonStyle b;
  b.base = base;
  b.outlineWidth = 4;
  drawButton(cr, w, h, b, icon);
}

// A preview of an item variant: the girl's skin with the variant, zoomed on `focus` at `zoom`.
IconFn preview(ItemFn item, double focusX, double focusY, double zoom, bool withEye = false) {
  // Everything is captured by value, because the returned function is called after preview has
  // returned.
  return [item, focusX, focusY, zoom, withEye](cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    fillRadial(cr, cx, cy - r * 0.3, r * 1.2, palette::skin.lighter(0.3), palette::skin);
    // Confines the enlarged item to the round window. It lasts until the restore below, so the rim
    // can be stroked afterwards at its full width.
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, zoom, zoom);
    // Brings the focus point to the window's centre. focusY is added because design heights are
    // drawn negated. With the earrings' focus (553, 510) and zoom 1.1, the stud at y 530 shows 22
    // above the centre.
    cairo_translate(cr, -focusX, focusY);
    // Here the eye is drawn over the item. Lashes need it underneath, so their preview leaves this
    // flag off and draws the eye itself.
    if (withEye) {
      item(cr);
      Girl::eye(cr, G::kEyeLeftX, true);
    } else {
      item(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, r, r);
    strokeOutline(cr, 3);
    cairo_new_path(cr);
  };
}

// The preview of an eye-shadow colour: a pressed powder pan of it (the shadow itself hides under
// the eye in a zoomed view, so the colour would hardly show).
void shadowPan(cairo_t* cr, double cx, double cy, double r, int v) {
  const Rgb c = kShadows[(v - 1) % 10];
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  fillColor(cr, palette::white);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  // The pan takes 0.78 of the radius, which leaves a white rim of 0.22 as the case.
  ellipsePath(cr, cx, cy, r * 0.78, r * 0.78);
  if (v == 10)
    fillLinear(cr, cx - r, 0, cx + r, 0, palette::hotPink, palette::sky);
  else
    fillRadial(cr, cx - r * 0.2, cy - r * 0.2, r, c.lighter(0.3), c.darker(0.1));
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
  // a finger swipe through the powder
  cairo_arc(cr, cx + r * 0.1, cy + r * 0.1, r * 0.38, 3.6, 5.6);
  // The swipe covers part of the upper side of a circle slightly off centre. Even with half the
  // pen's width it reaches only about 0.6 r from the middle, so it stays inside the pan.
  setColor(cr, palette::white.withAlpha(0.45));
  cairo_set_line_width(cr, r * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Variants 3, 6 and 9 sparkle here as they do on the lids, and the two-colour variant 10
  // sparkles on its button only.
  if (v % 3 == 0 || v == 10) {
    drawSparkle(cr, cx - r * 0.3, cy + r * 0.3, r * 0.35);
    drawSparkle(cr, cx + r * 0.35, cy - r * 0.3, r * 0.25);
  }
}

void iconCreamJar(cairo_t* cr, double cx, double cy, double r) {
  jar(cr, cx, cy + r * 0.55, r * 1.2, r * 0.75, palette::pink, palette::white, palette::hotPink);
}

void iconPuff(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy + r * 0.1, r * 0.75, r * 0.62);
  fillRadial(cr, cx - r * 0.2, cy - r * 0.1, r, palette::white, palette::peach);
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  roundedRectPath(cr, cx - r * 0.4, cy - r * 0.2, r * 0.8, r * 0.22, r * 0.1);
  softShape(cr, palette::hotPink, 2.5);
  drawSparkle(cr, cx + r * 0.5, cy - r * 0.5, r * 0.4);
}

void iconLipstick(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The lipstick is drawn upright around the origin and tilted as a whole by half a radian, so
  // case and stick stay aligned. The tip is slanted by ending at 0.55 r on one side and 0.75 r on
  // the other.
  cairo_rotate(cr, 0.5);
  cairo_new_path(cr);
  roundedRectPath(cr, -r * 0.25, 0, r * 0.5, r * 0.75, 4);
  softShape(cr, palette::gold, 3);
  cairo_move_to(cr, -r * 0.18, 0);
  cairo_line_to(cr, -r * 0.18, -r * 0.55);
  cairo_line_to(cr, r * 0.18, -r * 0.75);
  cairo_line_to(cr, r * 0.18, 0);
  cairo_close_path(cr);
  softShape(cr, palette::red, 3);
  cairo_restore(cr);
}

void iconPencil(cairo_t* cr, double cx, double cy, double r) {
  rod(cr, cx + r * 0.6, cy + r * 0.6, cx - r * 0.4, cy - r * 0.4, r * 0.3, palette::brown.lighter(0.3));
  cairo_new_path(cr);
  // The tip continues the rod's diagonal: its base points mirror each other across that line, and
  // their midpoint lies about where the rod ends at -0.4 r.
  cairo_move_to(cr, cx - r * 0.32, cy - r * 0.5);
  cairo_line_to(cr, cx - r * 0.75, cy - r * 0.75);
  cairo_line_to(cr, cx - r * 0.5, cy - r * 0.32);
  cairo_close_path(cr);
  softShape(cr, palette::darkBrown, 2.5);
}

void iconPalette(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  roundedRectPath(cr, cx - r * 0.8, cy - r * 0.6, r * 1.6, r * 1.2, r * 0.25);
  softShape(cr, palette::white, 3);
  const Rgb pans[] = {palette::pink, palette::sky, palette::gold, palette::violet};
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    // i % 2 picks the column and i / 2 the row. Pan 3 therefore sits at 0.38 r to the right and
    // 0.26 r below the centre, opposite pan 0.
    ellipsePath(cr, cx - r * 0.38 + (i % 2) * r * 0.76, cy - r * 0.26 + (i / 2) * r * 0.52, r * 0.28,
                r * 0.2);
    softShape(cr, pans[i], 2.5);
  }
}

void iconMascara(cairo_t* cr, double cx, double cy, double r) {
  rod(cr, cx + r * 0.7, cy + r * 0.7, cx, cy, r * 0.34, palette::violet);
  rod(cr, cx + r * 0.05, cy + r * 0.05, cx - r * 0.6, cy - r * 0.6, r * 0.08, palette::grey);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.45, cy - r * 0.45);
  // An eighth of a turn lines the brush head up with the wand, which runs diagonally to the upper
  // left.
  cairo_rotate(cr, kPi / 4);
  cairo_new_path(cr);
  roundedRectPath(cr, -r * 0.3, -r * 0.13, r * 0.6, r * 0.26, r * 0.12);
  softShape(cr, palette::outline.lighter(0.2), 2);
  cairo_restore(cr);
}

void iconBlushBrush(cairo_t* cr, double cx, double cy, double r) {
  rod(cr, cx + r * 0.75, cy + r * 0.75, cx + r * 0.05, cy + r * 0.05, r * 0.22, palette::gold.darker(0.1));
  cairo_new_path(cr);
  ellipsePath(cr, cx - r * 0.25, cy - r * 0.25, r * 0.45, r * 0.32);
  // The colour runs from pink at the far end of the bristles to cream near the handle, as if the
  // brush had been dipped.
  fillLinear(cr, cx - r * 0.6, 0, cx + r * 0.1, 0, palette::hotPink, palette::cream);
  strokeOutline(cr, 2.5);
  cairo_new_path(cr);
}

void iconEarring(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The arc covers the upper half of a small circle and a little more, which leaves it open below
  // like an ear hook.
  cairo_arc(cr, cx, cy - r * 0.5, r * 0.18, kPi, 2.2 * kPi);
  strokeOutline(cr, 3, palette::gold.darker(0.2));
  cairo_new_path(cr);
  drawHeart(cr, cx, cy + r * 0.15, r * 0.8, palette::hotPink, 2.5);
}

void iconBow(cairo_t* cr, double cx, double cy, double r) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + side * r * 0.3, cy - r * 0.7, cx + side * r * 0.9, cy - r * 0.5,
                   cx + side * r * 0.8, cy);
    cairo_curve_to(cr, cx + side * r * 0.9, cy + r * 0.5, cx + side * r * 0.3, cy + r * 0.7, cx, cy);
    cairo_close_path(cr);
    softShape(cr, palette::hotPink, 3);
  }
  ellipsePath(cr, cx, cy, r * 0.2, r * 0.2);
  softShape(cr, palette::pink, 3);
}

// --- creams --------------------------------------------------------------------------------------

void creamStick(cairo_t* cr, double w, double h) {
  // the anchor is the picture's centre; the working point is 20 left of and 40 above it
  const double ax = w / 2, ay = h / 2, tipX = ax - 20, tipY = ay - 40;
  // Gives the unit vector from the working tip through the anchor: (20, 40) has length 44.7, so it
  // is about (0.45, 0.89). Every piece is placed by its distance from the tip along this line, so
  // moving the tip swings the whole stick.
  const double dx = ax - tipX, dy = ay - tipY, len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
  rod(cr, tipX + ux * 30, tipY + uy * 30, ax + ux * 60, ay + uy * 60, 34, palette::hotPink);
  rod(cr, tipX + ux * 24, tipY + uy * 24, tipX + ux * 40, tipY + uy * 40, 38, palette::gold);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  // From here x runs along the stick, starting at the tip. The pad covers -4 to 28 and overlaps
  // the gold ring, which begins at 24, so no gap shows between them.
  cairo_rotate(cr, std::atan2(uy, ux));
  roundedRectPath(cr, -4, -14, 32, 28, 12);
  fillLinear(cr, 0, -14, 0, 14, palette::white, palette::pink.lighter(0.3));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void creamPuff(cairo_t* cr, double w, double h) {
  // the anchor (0.9, 0.1) is the working point: the puff's lower-right rim
  const double ax = 0.9 * w, ay = 0.9 * h;
  cairo_new_path(cr);
  // The ribbon starts inside the puff's outline and is drawn first, so the puff hides its end.
  // Pens of 9 and 5 leave 2 of dark edge on each side.
  cairo_move_to(cr, ax - 30, ay - 30);
  cairo_curve_to(cr, ax - 80, ay - 80, ax - 110, ay - 60, ax - 100, ay - 100);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::hotPink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Placed so that the anchor falls on the rim: 24 across of 36 and 24 down of 30 give 0.44 + 0.64
  // = 1.08, just past the ellipse's edge at 1.
  ellipsePath(cr, ax - 24, ay - 24, 36, 30);
  fillRadial(cr, ax - 34, ay - 34, 46, palette::white, palette::peach);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  drawSparkle(cr, ax - 40, ay - 48, 18);
  drawConfetti(cr, ax - 20, ay - 10, 20, 12, 3, 4, 6, 10);
}

// The coat lies on her skin only: the fringe is cut out of it along its scallops, and it fades
// out above the lips instead of stopping at the picture's edge in a straight line.
void shimmerCoat(cairo_t* cr) {
  cairo_save(cr);
  // The coat is composed in a group of its own. The erasing step below then affects the coat
  // alone, and the fade is applied once to the finished result.
  cairo_push_group(cr);
  cairo_save(cr);
  G::facePath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Deliberately wider than the face at the sides, where the clip gives the coat its shape. Its
  // upper limit is y 655.
  cairo_rectangle(cr, 200, -655, 420, 655);
  for (double ex : {G::kEyeRightX, G::kEyeLeftX}) {
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, ex, -G::kEyeY);
    // The holes are 9 wider and 4 higher on each side than the whites, which keeps the coat clear
    // of the eyes.
    cairo_scale(cr, 40, 38);
    cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
    cairo_restore(cr);
  }
  // Under this rule the eye ellipses inside the rectangle become holes, whichever way their arcs
  // run. The restore below puts the old rule back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Pearly rather than skin-toned: over her peach skin a peach coat could not be seen building up.
  fillLinear(cr, 0, -655, 0, -460, hex(0xfff6fb, 0.85), hex(0xf3dcff, 0.85));
  cairo_new_path(cr);
  drawConfetti(cr, 270, -650, 270, 180, 18, 88, 8, 16);
  cairo_restore(cr);
  cairo_save(cr);
  // With this operator whatever is painted removes the coat under it, in proportion to its alpha;
  // the colour does not matter. Drawing her real hair here keeps the cut in step with the fringe.
  // It works because the hair code leaves the operator unchanged.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  Girl::hair(cr);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  // Opacity goes from 0 at y 466 to full at 506, so it is half at 486. Beyond both ends the
  // gradient keeps its last value: nothing is left over the mouth, and the coat above is
  // untouched.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, -466, 0, -506);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
}

void drawEraser(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  // The ellipse touches all four edges, and the white has faded to alpha 0 by the left and right
  // ones, which gives the brush a soft border.
  ellipsePath(cr, w / 2, h / 2, w / 2, h / 2);
  fillRadial(cr, w / 2, h / 2, w / 2, palette::white, palette::white.withAlpha(0));
  cairo_new_path(cr);
}

// --- registration --------------------------------------------------------------------------------

void registerMakeUp() {
  const std::string f = "makeup";
  // Registers a picture that is a window centred on layer point (x, y). Changing x or y moves the
  // window, not the drawing: a larger x makes the item appear further left in its picture. The
  // arguments are copied into the callback, since it may run after this function has ended.
  auto item = [f](const std::string& file, double x, double y, ItemFn draw) {
    addPicture(f, kRecipe, file, [x, y, draw](cairo_t* cr, double w, double h) {
      G::enterLayer(cr, x, y, w, h);
      draw(cr);
    });
  };
  // The pattern must hold exactly one %d. Names that do not fit into the buffer are cut off, not
  // written past its end.
  auto name = [](const char* pattern, int v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, v);
    return std::string(buf);
  };
  addPicture(f, kRecipe, "vd_makup_i_pad.png", drawMakeUpRoom);
  addPicture(f, kRecipe, "vd_makup_chair.png", drawChair);

  // Each item loop registers two pictures per variant, the one worn on the girl and the one on its
  // panel button. Both call the same drawing function or colour table, so button and result cannot
  // drift apart.
  for (int v = 1; v <= 5; ++v) {
    item(name("vd_makup_tool3_%d.png", v), 397, 472, [v](cairo_t* cr) { earrings(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_tool3_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      panelButton(cr, w, h, kLeftPanel, preview([v](cairo_t* c) { earrings(c, v); }, G::kEarLeftX, 510, 1.1));
    });
  }
  for (int v = 1; v <= 7; ++v) {
    // The same window as that of her plain brows, so the variants take their place exactly.
    item(name("vd_makup_tool4_%d.png", v), 407, 606, [v](cairo_t* cr) { eyebrows(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_tool4_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      panelButton(cr, w, h, kLeftPanel,
                  preview([v](cairo_t* c) { eyebrows(c, v); }, G::kEyeLeftX, 596, 0.62, true));
    });
  }
  for (int v = 1; v <= 10; ++v) {
    item(name("vd_makup_tool5_%d.png", v), 410, 585, [v](cairo_t* cr) { eyeShadow(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_tool5_pan1_%d.png", v), [v](cairo_t* cr, double w, double h) {
      // This button gets the powder pan directly as its icon, without the zoomed view of her face.
      panelButton(cr, w, h, kRightPanel,
                  [v](cairo_t* c, double cx, double cy, double r) { shadowPan(c, cx, cy, r, v); });
    });
  }
  for (int v = 1; v <= 5; ++v) {
    item(name("vd_makup_pap_%d.png", v), 405, 580, [v](cairo_t* cr) { lashes(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_pap_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      panelButton(cr, w, h, kRightPanel,
                  preview(
                      [v](cairo_t* c) {
                        // The eye goes first, because lashes and liner belong on top of it.
                        Girl::eye(c, G::kEyeLeftX, true);
                        lashes(c, v);
                      },
                      G::kEyeLeftX + 8, 584, 0.62));
    });
  }
  for (int v = 1; v <= 7; ++v) {
    item(name("vd_makup_tool7_%d.png", v), 411, 558, [v](cairo_t* cr) { cheeks(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_tool7_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      // The focus is on her left cheek, where every variant with extra decoration has a large part
      // of it.
      panelButton(cr, w, h, kRightPanel, preview([v](cairo_t* c) { cheeks(c, v); }, 494, 506, 0.75));
    });
  }
  for (int v = 1; v <= 8; ++v) {
    item(name("vd_makup_tool8_%d.png", v), 405, 448, [v](cairo_t* cr) { lipstick(cr, v); });
    addPicture(f, kRecipe, name("vd_makup_tool8_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      panelButton(cr, w, h, kRightPanel,
                  preview([v](cairo_t* c) { lipstick(c, v); }, G::kMouthX, G::kMouthY, 1.0));
    });
  }
  for (int v = 1; v <= 4; ++v) {
    // shown with anchor (0.5, 1) at (473, 449) and scale 0.9: picture pixel (px, py) is layer
    // point (473 + (px - 80) * 0.9, 449 - py * 0.9)
    addPicture(f, kRecipe, name("vd_makup_tool9_%d.png", v), [v](cairo_t* cr, double w, double) {
      cairo_translate(cr, w / 2, 0);
      // Undoes the scene's scale of 0.9. The calls apply to a point in reverse order: layer point
      // (473, 449) goes to the origin, is enlarged and ends at the middle of the top edge. The
      // braid's end at (492, 222) lands about 21 right of that and 252 down.
      cairo_scale(cr, 1 / 0.9, 1 / 0.9);
      cairo_translate(cr, -473, 449);
      braid(cr, v);
    });
    addPicture(f, kRecipe, name("vd_makup_tool9_pan_%d.png", v), [v](cairo_t* cr, double w, double h) {
      // Aimed at the lower braid, where the accessory is: at half size the tie at (491, 226) shows
      // 7 left of and 17 below the centre.
      panelButton(cr, w, h, kRightPanel, preview([v](cairo_t* c) { braid(c, v); }, 505, 260, 0.5));
    });
  }

  // The order is the button number minus one, so the nine entries must match the loop below.
  const IconFn buttonIcons[] = {iconCreamJar, iconPuff,       iconEarring,  iconPencil, iconPalette,
                                iconMascara,  iconBlushBrush, iconLipstick, iconBow};
  for (int n = 1; n <= 9; ++n) {
    const IconFn icon = buttonIcons[n - 1];
    // Buttons 1 to 4 take the left panel's colour and 5 to 9 the right one's, in line with the
    // four and five places on the two panels.
    const Rgb base = n <= 4 ? kLeftPanel : kRightPanel;
    addPicture(f, kRecipe, name("vd_makup_btn_%d.png", n),
               [icon, base](cairo_t* cr, double w, double h) { panelButton(cr, w, h, base, icon); });
  }
  addPicture(f, kRecipe, "vd_makup_pannal_1.png", [](cairo_t* cr, double w, double h) {
    // Heights counted from below, turned into distances from the top: 115, 235, 365 and 525. The
    // count passed on must equal the length of this array.
    const double ys[] = {685 - 570.0, 685 - 450.0, 685 - 320.0, 685 - 160.0};
    drawToolPanel(cr, w, h, ys, 4, palette::pink);
  });
  addPicture(f, kRecipe, "vd_makup_pannal_2.png", [](cairo_t* cr, double w, double h) {
    // The same conversion with a height of 705, giving 90, 205, 330, 445 and 579.
    const double ys[] = {705 - 615.0, 705 - 500.0, 705 - 375.0, 705 - 260.0, 705 - 126.0};
    drawToolPanel(cr, w, h, ys, 5, palette::lilac);
  });

  addPicture(f, kRecipe, "vd_makup_use_stick.png", creamStick);
  addPicture(f, kRecipe, "vd_makup_use2_use.png", creamPuff);
  addPicture(f, kRecipe, "vd_makup_use_cream.png", [](cairo_t* cr, double w, double h) {
    // The coats are placed by scene position, so the 393 here is layer x 403. After this shift the
    // face outline can be used unchanged.
    G::enterScene(cr, 393, 523, w, h);
    maskCoat(cr, palette::pink.lighter(0.35), palette::white, 652);
  });
  addPicture(f, kRecipe, "vd_makup_use2_cream.png", [](cairo_t* cr, double w, double h) {
    G::enterScene(cr, 393, 576, w, h);
    shimmerCoat(cr);
  });
  addPicture(f, kRecipe, "fire.png", drawEraser);
}

// Nothing else in this source refers to registerMakeUp; it is handed over by constructing this
// global at start-up.
const AssetFamily kMakeUp("makeup", registerMakeUp);

}  // namespace

}  // namespace assetgen
