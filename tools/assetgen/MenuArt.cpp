// Pictures of the menus: the title screen, the language selection, the salon chooser, the
// mini-game chooser and the settings panel of the salon scenes.
#include <cmath>
#include <string>

#include "Icons.h"
#include "Registry.h"
#include "Sizes.h"
#include "Style.h"

namespace assetgen {

namespace {

// Draws menu pictures with cairo in plain picture coordinates, y growing downwards, and registers
// them under one family with a shared recipe string. Backgrounds are painted from back to front
// out of small helpers, while titles and language buttons come from two tables that are drawn by
// one function per table. The tiles share a frame that opens a clip and a border that closes it,
// so a tile's scene has to be drawn between those two calls. Round buttons differ only in colour
// and icon. Positions written as a difference, such as 1024 - 750, convert a design height
// measured from the bottom.
const std::string kRecipe = std::string("menus|") + ASSETGEN_SOURCE_STAMP + iconsStamp();

void paintVertical(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillLinear(cr, 0, 0, 0, h, top, bottom);
  cairo_new_path(cr);
}

// Soft wallpaper stripes and floating bokeh dots: cheap (a few hundred rectangles and circles).
void wallpaper(cairo_t* cr, double w, double h, double stripe, unsigned seed) {
  // The stripes are collected into one path and filled once. The step is twice the stripe width,
  // so with 40 they start at 0, 80, 160 and so on; a stripe of 0 would never end the loop.
  setColor(cr, palette::white.withAlpha(0.10));
  for (double x = 0; x < w; x += stripe * 2) cairo_rectangle(cr, x, 0, stripe, h);
  cairo_fill(cr);
  unsigned s = seed;
  for (int i = 0; i < 26; ++i) {
    // A linear congruential generator. Unsigned overflow wraps by definition in C++, so a given
    // seed produces the same dots on every run and the picture stays reproducible.
    s = s * 1664525u + 1013904223u;
    // The lowest bits of such a generator repeat quickly, so they are shifted out first. w and h
    // must be at least 1, or the modulo would divide by zero.
    const double x = (s >> 8) % static_cast<unsigned>(w);
    s = s * 1664525u + 1013904223u;
    const double y = (s >> 8) % static_cast<unsigned>(h);
    s = s * 1664525u + 1013904223u;
    // Gives radii from 10 to 39.
    const double r = 10 + (s >> 8) % 30;
    cairo_new_path(cr);
    ellipsePath(cr, x, y, r, r);
    fillRadial(cr, x, y, r, palette::white.withAlpha(0.28), palette::white.withAlpha(0));
    cairo_new_path(cr);
  }
}

// A scalloped shop awning across the top edge.
void awning(cairo_t* cr, double w, double depth, const Rgb& a, const Rgb& b) {
  const int n = 8;
  const double sw = w / n;
  for (int i = 0; i < n; ++i) {
    cairo_new_path(cr);
    // The panels start 10 above the picture, which keeps their upper outline out of sight.
    cairo_move_to(cr, i * sw, -10);
    cairo_line_to(cr, (i + 1) * sw, -10);
    cairo_line_to(cr, (i + 1) * sw, depth);
    // From 0 to pi the arc runs through the bottom, because y grows downwards. It begins at the
    // right corner, where the line before it ended. With w = 768 a panel is 96 wide and its
    // scallop hangs 48 below depth.
    cairo_arc(cr, i * sw + sw / 2, depth, sw / 2, 0, kPi);
    cairo_close_path(cr);
    // Colours alternate, starting with b for the leftmost panel.
    softFill(cr, i % 2 ? a : b);
    strokeOutline(cr, 4);
  }
  cairo_new_path(cr);
}

void pottedPlant(cairo_t* cr, double cx, double baseY, double scale) {
  cairo_save(cr);
  // Puts the origin at the middle of the pot's bottom, so the plant stands on baseY and its parts
  // have negative y. The outlines are scaled along with the shapes.
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, scale, scale);
  const Rgb leaf = palette::green;
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, -90);
    // Five leaves fan out around a point 90 above the base, at -0.76 to 0.76 radians. They reach 5
    // below that point, into the pot's area, and the pot is drawn later to hide their ends.
    cairo_rotate(cr, i * 0.38);
    cairo_new_path(cr);
    ellipsePath(cr, 0, -55, 22, 60);
    // In C++ -1 % 2 is -1, which still counts as true, so the leaves on the left alternate in the
    // same way as those on the right.
    softShape(cr, i % 2 ? leaf : leaf.lighter(0.15), 4);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, -55, -100);
  cairo_line_to(cr, 55, -100);
  cairo_line_to(cr, 40, 0);
  cairo_line_to(cr, -40, 0);
  cairo_close_path(cr);
  softShape(cr, palette::coral, 4);
  roundedRectPath(cr, -62, -112, 124, 24, 10);
  softShape(cr, palette::coral.lighter(0.2), 4);
  cairo_restore(cr);
}

// A glowing round floor rug / pedestal.
void glowSpot(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  // With equal radii, as used here, the glow reaches alpha 0 right at the edge. With unequal ones
  // the shorter side would be cut off before it has faded.
  fillRadial(cr, cx, cy, std::max(rx, ry), c.withAlpha(0.65), c.withAlpha(0));
  cairo_new_path(cr);
}

void drawTitleBackground(cairo_t* cr, double w, double h) {
  paintVertical(cr, w, h, palette::lilac.lighter(0.2), palette::pink.lighter(0.15));
  wallpaper(cr, w, h, 40, 11);
  // a big arched mirror behind the title, framed in gold
  cairo_new_path(cr);
  cairo_move_to(cr, 110, 700);
  cairo_line_to(cr, 110, 330);
  // The arc from pi to 2 pi passes over the top. Its ends at x = 384 minus and plus 274 are the
  // side walls at 110 and 658, and its highest point, 330 - 274 = 56, is where the gradient
  // starts.
  cairo_arc(cr, 384, 330, 274, kPi, 2 * kPi);
  cairo_line_to(cr, 658, 700);
  cairo_close_path(cr);
  fillLinear(cr, 0, 56, 0, 700, palette::sky.lighter(0.55), palette::lilac.lighter(0.4));
  // Two strokes along the same path: the thinner dark line lies in the middle of the gold one and
  // leaves 4.5 of gold on either side.
  strokeOutline(cr, 14, palette::gold.darker(0.1));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  glossHighlight(cr, 250, 200, 90, 160, 0.35);
  // the floor
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 760, w, h - 760);
  fillLinear(cr, 0, 760, 0, h, palette::peach.lighter(0.3), palette::coral.lighter(0.35));
  cairo_new_path(cr);
  setColor(cr, palette::white.withAlpha(0.35));
  for (int i = 0; i < 12; ++i) {
    // The diamonds are 72 wide and 72 apart, so they touch at their corners. The first begins at
    // -20 and the last ends at 844, so the row has no visible start or end on a picture of 768.
    const double x = i * 72 - 20;
    cairo_move_to(cr, x + 36, 760);
    cairo_line_to(cr, x + 72, 800);
    cairo_line_to(cr, x + 36, 840);
    cairo_line_to(cr, x, 800);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 760);
  cairo_line_to(cr, w, 760);
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  // a round rug with a heart border
  cairo_new_path(cr);
  ellipsePath(cr, 384, 900, 230, 70);
  fillRadial(cr, 384, 900, 230, palette::lilac.lighter(0.4), palette::violet.lighter(0.2));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  ellipsePath(cr, 384, 900, 196, 52);
  setColor(cr, palette::white.withAlpha(0.7));
  const double dash[] = {14, 12};
  // 14 on, 12 off. The dash pattern stays in force until it is changed, so it is cleared again
  // after this stroke; otherwise the outlines of the bottles would be dashed.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const Rgb polish[] = {palette::red, palette::hotPink, palette::sky, palette::gold, palette::mint};
  for (int i = 0; i < 5; ++i) {
    // Five bottles 67 apart, centred on the rug's middle at 384, with every second one standing 12
    // lower.
    const double bx = 250 + i * 67, by = 905 + (i % 2) * 12;
    cairo_new_path(cr);
    roundedRectPath(cr, bx - 17, by - 34, 34, 38, 10);
    fillLinear(cr, bx - 17, 0, bx + 17, 0, polish[i].lighter(0.3), polish[i].darker(0.1));
    strokeOutline(cr, 3.5);
    cairo_new_path(cr);
    // The cap reaches from by - 58 to by - 32 and the bottle starts at by - 34, so the two overlap
    // by 2 and no gap shows between them.
    roundedRectPath(cr, bx - 8, by - 58, 16, 26, 5);
    softShape(cr, palette::outline.lighter(0.25), 3);
    glossHighlight(cr, bx - 7, by - 22, 4, 9, 0.8);
  }
  // The foreground comes last: awning and plants have to cover the wallpaper, the mirror and the
  // floor.
  awning(cr, w, 70, palette::hotPink, palette::white);
  pottedPlant(cr, 80, 960, 0.9);
  pottedPlant(cr, 690, 960, 0.9);
  drawConfetti(cr, 20, 120, w - 40, 600, 28, 77, 10, 26);
  for (int i = 0; i < 6; ++i) drawHeart(cr, 60 + i * 130, 730 + (i % 2) * 10, 26, palette::hotPink, 2.5);
}

void drawLevelBackground(cairo_t* cr, double w, double h) {
  paintVertical(cr, w, h, palette::mint.lighter(0.3), palette::sky.lighter(0.25));
  // polka dots
  setColor(cr, palette::white.withAlpha(0.22));
  for (int row = 0; row < 22; ++row)
    for (int col = 0; col < 14; ++col) {
      const double x = col * 60 + (row % 2) * 30, y = row * 52 + 40;
      // Starts each dot on its own. Otherwise cairo would draw a line from the end of one arc to
      // the next, and all dots are filled as a single path.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 9, 0, 2 * kPi);
    }
  cairo_fill(cr);
  awning(cr, w, 70, palette::teal, palette::white);
  // pedestals under the two choices (design (240, 750) and (509, 330))
  glowSpot(cr, 240, 1024 - 750, 210, 210, palette::white);
  glowSpot(cr, 509, 1024 - 330, 210, 210, palette::white);
  cairo_new_path(cr);
  // The pedestal is 165 below the centre of its glow: design height 750 is picture y 274, so this
  // one is drawn at 439, still inside the glow, whose radius is 210.
  ellipsePath(cr, 240, 1024 - 750 + 165, 150, 30);
  softShape(cr, palette::pink, 4);
  ellipsePath(cr, 509, 1024 - 330 + 165, 150, 30);
  softShape(cr, palette::lilac, 4);
  // a dashed path winding from one choice to the other
  cairo_new_path(cr);
  // Runs from picture point (300, 434) to (420, 554), the gap between the two glows.
  cairo_move_to(cr, 300, 1024 - 590);
  cairo_curve_to(cr, 360, 1024 - 520, 300, 1024 - 500, 420, 1024 - 470);
  const double dash[] = {18, 14};
  cairo_set_dash(cr, dash, 2, 0);
  setColor(cr, palette::white.withAlpha(0.9));
  cairo_set_line_width(cr, 9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  drawConfetti(cr, 20, 100, w - 40, h - 160, 30, 21, 10, 24);
  drawStar(cr, 90, 1024 - 480, 22, palette::gold);
  drawStar(cr, 680, 1024 - 960, 18, palette::gold);
  drawHeart(cr, 420, 1024 - 880, 30, palette::hotPink);
  drawHeart(cr, 120, 1024 - 160, 26, palette::violet);
}

void drawPopUpBackdrop(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  // The gradient is measured by the height and grows darker from the centre of the picture
  // outwards.
  fillRadial(cr, w / 2, h / 2, h * 0.7, hex(0x3a1f52), hex(0x140a20));
  cairo_new_path(cr);
}

// --- title lettering -----------------------------------------------------------------------------

// Small flowers and hearts that give each title its language's flavour.
enum class Motif { Hearts, Blossoms, Tulips, Stars, Roses };

// One title picture. The strings are literals, so a copy of the struct held by a drawing function
// stays usable for as long as the program runs.
struct TitleText {
  // Handed to addPicture unchanged, so it is the name of the picture exactly as spelt in the
  // table.
  const char* file;
  const char* title;     // the game's name in the language's own script
  const char* language;  // pango language tag
  Rgb ribbon;            // the language's colour, as on its language button
  Motif motif;
};

// The row order has no effect, because a title is registered under its own file name. The ribbon
// colours are written out again in kLanguages, so a change has to be made in both; English
// differs, with hotPink here and purple on its button.
const TitleText kTitles[] = {
    {"vd_title_chinese.png", "露米沙龙", "zh-cn", palette::red, Motif::Blossoms},
    {"vd_title_french.png", "Salon Lumi", "fr", palette::blue, Motif::Roses},
    {"vd_title_german.png", "Lumis Salon", "de", palette::orange, Motif::Stars},
    {"vd_title_spanish.png", "Salón Lumi", "es", palette::coral, Motif::Roses},
    {"vd_title_russain.png", "Салон Луми", "ru", palette::violet, Motif::Stars},
    {"vd_title_korea.png", "루미 살롱", "ko", palette::teal, Motif::Blossoms},
    {"vd_title_japanese.png", "ルミ・サロン", "ja", palette::hotPink, Motif::Blossoms},
    {"vd_title_dutch.png", "Lumi's Salon", "nl", palette::orange.darker(0.05), Motif::Tulips},
    {"vd_title_arabic.png", "صالون لومي", "ar", palette::green, Motif::Stars},
    {"vd_title_hindi.png", "लूमी सैलून", "hi", palette::gold.darker(0.1), Motif::Blossoms},
    {"MainScreen_Halloween-lumi-salon.png", "Lumi Salon", "en", palette::hotPink, Motif::Hearts},
};

void blossom(cairo_t* cr, double cx, double cy, double r, const Rgb& petal) {
  for (int i = 0; i < 5; ++i) {
    // Starts at the top and places petals every 72 degrees. At 0.55 r from the centre with a
    // radius of 0.48 r they overlap, and the flower reaches about 1.03 r in total.
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    cairo_new_path(cr);
    ellipsePath(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.48, r * 0.48);
    softShape(cr, petal, 2.5);
  }
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r * 0.28, r * 0.28);
  softShape(cr, palette::gold, 2);
}

void tulip(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
  cairo_new_path(cr);
  // The stem starts at 0.2 s below the centre, while the flower's lower edge is at 0.3 s, so the
  // flower drawn later covers the stem's upper end.
  cairo_move_to(cr, cx, cy + s * 0.2);
  cairo_line_to(cr, cx, cy + s);
  // The wide outline stroke comes first and the 3 wide green one over it, leaving 1.5 of outline
  // on either side.
  strokeOutline(cr, 6);
  strokeOutline(cr, 3, palette::green);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.45, cy - s * 0.5);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.25);
  cairo_line_to(cr, cx, cy - s * 0.55);
  cairo_line_to(cr, cx + s * 0.2, cy - s * 0.25);
  cairo_line_to(cr, cx + s * 0.45, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.1, cx + s * 0.3, cy + s * 0.3, cx, cy + s * 0.3);
  cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.3, cx - s * 0.5, cy + s * 0.1, cx - s * 0.45, cy - s * 0.5);
  cairo_close_path(cr);
  softShape(cr, color, 3);
}

void rose(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  softShape(cr, color, 3);
  setColor(cr, color.darker(0.35));
  cairo_set_line_width(cr, 2.5);
  // Two open arcs of different length suggest curled petals: this one covers 4.7 radians, the
  // inner one 5, and a full circle would be about 6.28.
  cairo_arc(cr, cx, cy, r * 0.55, 0.5, 5.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx + r * 0.1, cy, r * 0.25, 2.0, 7.0);
  cairo_stroke(cr);
}

void motif(cairo_t* cr, double cx, double cy, double size, Motif m, const Rgb& ribbon) {
  // The factors bring the figures to a similar width for one size, as some helpers take a radius
  // and others a full size. At 30, a blossom has r = 16.5 and is about 34 wide, a rose 27. A new
  // Motif value without a case here would draw nothing.
  switch (m) {
    case Motif::Hearts:
      drawHeart(cr, cx, cy, size, palette::pink);
      break;
    case Motif::Blossoms:
      blossom(cr, cx, cy, size * 0.55, palette::pink.lighter(0.3));
      break;
    case Motif::Tulips:
      tulip(cr, cx, cy, size * 0.9, palette::red);
      break;
    case Motif::Stars:
      drawStar(cr, cx, cy, size * 0.55, palette::lemon);
      break;
    case Motif::Roses:
      // The rose is the one motif coloured from the ribbon; the others have fixed colours.
      rose(cr, cx, cy, size * 0.45, ribbon.lighter(0.45));
      break;
  }
}

void drawTitle(cairo_t* cr, double w, double h, const TitleText& t) {
  // crown-and-heart badge in the middle of the top edge (the corners stay clear for the buttons)
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2 - 70, 80);
  cairo_line_to(cr, w / 2 - 78, 22);
  cairo_line_to(cr, w / 2 - 38, 50);
  cairo_line_to(cr, w / 2, 8);
  cairo_line_to(cr, w / 2 + 38, 50);
  cairo_line_to(cr, w / 2 + 78, 22);
  cairo_line_to(cr, w / 2 + 70, 80);
  cairo_close_path(cr);
  softShape(cr, palette::gold, 4);
  for (int i = -1; i <= 1; ++i) {
    cairo_new_path(cr);
    ellipsePath(cr, w / 2 + i * 36, 66, 7, 7);
    fillColor(cr, i == 0 ? palette::hotPink : palette::sky);
    strokeOutline(cr, 2);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  drawSparkle(cr, w / 2 - 120, 40, 30, palette::white);
  drawSparkle(cr, w / 2 + 120, 48, 24, palette::white);
  // ribbon banner
  const double top = 92, bottom = h - 14;
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    // ribbon tails
    const double ex = side < 0 ? 6 : w - 6, ix = side < 0 ? 70 : w - 70;
    cairo_new_path(cr);
    cairo_move_to(cr, ix, top + 40);
    cairo_line_to(cr, ex, top + 50);
    // The notch of the tail: side * -26 always points inwards, to x = 32 on the left and w - 32 on
    // the right.
    cairo_line_to(cr, ex + side * -26, (top + bottom) / 2 + 26);
    cairo_line_to(cr, ex, bottom - 6);
    cairo_line_to(cr, ix, bottom - 16);
    cairo_close_path(cr);
    softShape(cr, t.ribbon.darker(0.15), 4);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 40, top + 10);
  // Both long edges use control points 24 higher than their ends, so the band bows upwards by
  // about 18 in the middle and keeps the same height along its length.
  cairo_curve_to(cr, w * 0.3, top - 14, w * 0.7, top - 14, w - 40, top + 10);
  cairo_line_to(cr, w - 40, bottom - 28);
  cairo_curve_to(cr, w * 0.7, bottom - 52, w * 0.3, bottom - 52, 40, bottom - 28);
  cairo_close_path(cr);
  shadowOf(cr, 0, 8, 0.25);
  fillLinear(cr, 0, top, 0, bottom, t.ribbon.lighter(0.25), t.ribbon.darker(0.1));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  glossHighlight(cr, w / 2, top + 22, w * 0.38, 20, 0.45);
  TextStyle ts;
  ts.size = 96;
  ts.weight = 900;
  ts.fill = palette::white;
  ts.fillBottom = palette::lemon;
  // The limits below are tied to the ribbon: the text may take up the width minus 60 at either
  // end, and the ribbon's height minus 44. A title of another length needs no size of its own.
  ts.outlineWidth = 7;
  ts.maxWidth = w - 120;
  ts.maxHeight = bottom - top - 44;
  // Needed beyond choosing a font: Chinese and Japanese share character codes whose usual shapes
  // differ, and the tag tells the text layout which are wanted.
  ts.language = t.language;
  // The text's centre is 14 above the middle between top and bottom because the band itself bows
  // upwards there.
  drawText(cr, t.title, w / 2, (top + bottom) / 2 - 14, ts);
  drawStar(cr, 70, top + 6, 20, palette::gold);
  drawStar(cr, w - 70, top + 6, 20, palette::gold);
  motif(cr, w / 2 - 200, bottom - 26, 30, t.motif, t.ribbon);
  motif(cr, w / 2 + 200, bottom - 26, 30, t.motif, t.ribbon);
  motif(cr, w / 2 - 150, 62, 24, t.motif, t.ribbon);
  motif(cr, w / 2 + 150, 62, 24, t.motif, t.ribbon);
}

// --- language buttons ----------------------------------------------------------------------------

struct LanguageName {
  // Drawn as the button's label in the language's own script, with tag passed along as its text
  // language.
  const char* name;
  const char* tag;
  Rgb color;
};

// In the order of the language numbers: 0 Chinese ... 10 English.
const LanguageName kLanguages[] = {
    {"中文", "zh-cn", palette::red},    {"Français", "fr", palette::blue},
    {"Deutsch", "de", palette::orange}, {"Español", "es", palette::coral},
    {"Русский", "ru", palette::violet}, {"한국어", "ko", palette::teal},
    {"日本語", "ja", palette::hotPink}, {"Nederlands", "nl", palette::orange.darker(0.05)},
    {"العربية", "ar", palette::green},  {"हिन्दी", "hi", palette::gold.darker(0.1)},
    {"English", "en", palette::purple},
};

void drawLanguageButton(cairo_t* cr, double w, double h, const LanguageName& lang) {
  ButtonStyle b;
  b.shape = ButtonShape::Pill;
  b.base = lang.color;
  b.outlineWidth = 6;
  b.label = lang.name;
  b.labelStyle.size = 70;
  b.labelStyle.outlineWidth = 6;
  b.labelStyle.language = lang.tag;
  b.labelStyle.maxWidth = w - 70;
  // The label may use half the button's height and the width minus 70, so a long name has to fit
  // the same pill as a short one.
  b.labelStyle.maxHeight = h * 0.5;
  drawButton(cr, w, h, b);
  drawSparkle(cr, 42, 40, 26);
  drawSparkle(cr, w - 40, h - 52, 18);
}

// --- round buttons -------------------------------------------------------------------------------

void roundButton(cairo_t* cr, double w, double h, const Rgb& base, const IconFn& icon) {
  ButtonStyle b;
  b.shape = ButtonShape::Round;
  b.base = base;
  // The outline grows with the button but is never thinner than 3. At 100 pixels it is 4.5; at 50
  // the formula gives 2.25, so 3 is used.
  b.outlineWidth = std::max(3.0, std::min(w, h) * 0.045);
  drawButton(cr, w, h, b, icon);
}

// --- pop-up cards --------------------------------------------------------------------------------

void card(cairo_t* cr, double x, double y, double w, double h, const Rgb& face, const Rgb& border) {
  cairo_new_path(cr);
  roundedRectPath(cr, x, y, w, h, 48);
  shadowOf(cr, 0, 10, 0.3);
  // The whole card is first filled in the border colour. The face is laid over it 22 further in,
  // and the strip that stays visible is the border.
  fillLinear(cr, 0, y, 0, y + h, border.lighter(0.25), border.darker(0.1));
  strokeOutline(cr, 6);
  cairo_new_path(cr);
  roundedRectPath(cr, x + 22, y + 22, w - 44, h - 44, 32);
  fillLinear(cr, 0, y, 0, y + h, face.lighter(0.4), face);
  strokeOutline(cr, 4, border.darker(0.35));
  cairo_new_path(cr);
  // dotted lace along the border
  setColor(cr, palette::white.withAlpha(0.85));
  // The lace dots sit 11 from the edge, half of the 22 wide border. They start 60 in, past the
  // corner radius of 48, and stop before the last 50, which keeps them off the rounded corners.
  for (double px = x + 60; px < x + w - 50; px += 36) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, px, y + 11, 4, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, px, y + h - 11, 4, 0, 2 * kPi);
  }
  for (double py = y + 60; py < y + h - 50; py += 36) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 11, py, 4, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - 11, py, 4, 0, 2 * kPi);
  }
  cairo_fill(cr);
}

void drawLanguageBox(cairo_t* cr, double w, double h) {
  card(cr, 4, 30, w - 8, h - 40, palette::cream, palette::violet);
  // globe badge on the top edge, between the first-row buttons' tops and the frame
  ButtonStyle b;
  b.base = palette::sky;
  cairo_save(cr);
  // drawButton gets a size but no position, so the origin is moved. Half of the badge's 84 is
  // taken from the middle to centre it, and it stands out above the card, whose top is at 30.
  cairo_translate(cr, w / 2 - 42, 0);
  drawButton(cr, 84, 84, b, [](cairo_t* c, double x, double y, double r) { iconGlobe(c, x, y, r); });
  cairo_restore(cr);
  drawConfetti(cr, 40, h - 90, w - 80, 40, 8, 5, 10, 18);
  // Design point (580, 240) in the box's own pixels: 506 across and 652 down. The hearts and stars
  // are grouped around it.
  const double ex = 580 - 74, ey = 892 - 240;
  drawHeart(cr, ex - 24, ey + 6, 46, palette::hotPink);
  drawHeart(cr, ex + 28, ey - 10, 34, palette::violet);
  drawStar(cr, ex + 30, ey + 34, 18);
  drawStar(cr, ex - 40, ey - 36, 14, palette::sky);
  drawSparkle(cr, ex + 6, ey - 46, 24);
}

void drawMiniGamePopUp(cairo_t* cr, double w, double h) {
  card(cr, 4, 4, w - 8, h - 8, palette::lemon.lighter(0.3), palette::teal);
  // soft wells behind the six game buttons
  const double cols[] = {255 - 84, 515 - 84}, rows[] = {932 - 780, 932 - 530, 932 - 275};
  for (double cx : cols)
    for (double cy : rows) {
      cairo_new_path(cr);
      roundedRectPath(cr, cx - 120, cy - 108, 240, 216, 40);
      setColor(cr, palette::white.withAlpha(0.55));
      cairo_fill(cr);
    }
  drawStar(cr, w / 2, 28, 18, palette::gold);
  drawStar(cr, w / 2, h - 30, 18, palette::gold);
  drawHeart(cr, 32, h / 2, 22, palette::hotPink);
  drawHeart(cr, w - 32, h / 2, 22, palette::hotPink);
}

// --- mini-game tiles ---------------------------------------------------------------------------

void tileFrame(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom) {
  cairo_new_path(cr);
  // The tile ends 12 above the picture's lower edge but only 6 below its upper one, which leaves
  // room for the shadow shifted down by 7. tileBorder repeats this rectangle, so the two must stay
  // equal.
  roundedRectPath(cr, 6, 6, w - 12, h - 18, 34);
  shadowOf(cr, 0, 7, 0.3);
  fillLinear(cr, 0, 6, 0, h - 12, top, bottom);
  // the scene inside the tile stays inside it; tileBorder ends the clip
  cairo_save(cr);
  cairo_clip(cr);
}

void tileBorder(cairo_t* cr, double w, double h) {
  // Besides lifting the clip, this brings back the line width, colour and dash from before the
  // scene. The border is stroked afterwards, so its outer half isn't cut off and it covers the
  // scene's edge.
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRectPath(cr, 6, 6, w - 12, h - 18, 34);
  strokeOutline(cr, 6);
  cairo_new_path(cr);
  roundedRectPath(cr, 14, 14, w - 28, h - 34, 28);
  setColor(cr, palette::white.withAlpha(0.6));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  glossHighlight(cr, w / 2, 36, w * 0.36, 18, 0.5);
}

// A jelly: a wobbly dome with a face.
void jelly(cairo_t* cr, double cx, double by, double s, const Rgb& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s, by);
  // by is the jelly's base line. A curve with both control points 1.3 s above its ends rises to
  // three quarters of that, so the dome is about 0.98 s high: with s = 36 it reaches 35 above the
  // base.
  cairo_curve_to(cr, cx - s * 1.05, by - s * 1.3, cx + s * 1.05, by - s * 1.3, cx + s, by);
  cairo_curve_to(cr, cx + s * 0.5, by + s * 0.12, cx - s * 0.5, by + s * 0.12, cx - s, by);
  cairo_close_path(cr);
  softShape(cr, c, 4);
  glossHighlight(cr, cx - s * 0.35, by - s * 0.7, s * 0.25, s * 0.15, 0.7);
  drawFace(cr, cx, by - s * 0.45, s * 1.2, FaceStyle{FaceStyle::Mood::Grin});
}

void drawFindJellyTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::lilac.lighter(0.3), palette::violet);
  cairo_new_path(cr);
  ellipsePath(cr, w / 2, h - 42, 90, 14);
  fillColor(cr, palette::outline.withAlpha(0.2));
  cairo_new_path(cr);
  // Only this jelly is actually drawn. The one under the glass is suggested by the question mark
  // painted over it.
  jelly(cr, 70, h - 44, 36, palette::lime);
  // an upturned glass hiding the second jelly
  cairo_new_path(cr);
  // The glass is 82 wide at the bottom and 58 at the top, so it looks turned over; the rounded bar
  // added below forms its base.
  cairo_move_to(cr, 118, h - 40);
  cairo_line_to(cr, 200, h - 40);
  cairo_line_to(cr, 188, 46);
  cairo_line_to(cr, 130, 46);
  cairo_close_path(cr);
  fillLinear(cr, 118, 0, 200, 0, palette::sky.lighter(0.6).withAlpha(0.85), palette::sky.withAlpha(0.7));
  strokeOutline(cr, 5);
  cairo_new_path(cr);
  roundedRectPath(cr, 124, 38, 70, 16, 8);
  softShape(cr, palette::sky.lighter(0.3), 4);
  glossHighlight(cr, 142, 110, 8, 40, 0.8);
  cairo_new_path(cr);
  TextStyle mark;
  mark.size = 44;
  mark.fillBottom = palette::lemon;
  mark.outlineWidth = 5;
  drawText(cr, "?", 160, 96, mark);
  tileBorder(cr, w, h);
}

void basketball(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, palette::orange.lighter(0.3),
             palette::orange.darker(0.2));
  strokeOutline(cr, 4);
  cairo_save(cr);
  // The ball's circle is still the current path and becomes the clip, so the seams can be drawn
  // too long and end exactly at its edge.
  cairo_clip(cr);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx, cy + r);
  cairo_stroke(cr);
  // Part of a circle centred outside the ball, at 1.2 r to the left with radius 0.85 r, so the
  // seam comes within 0.35 r of the middle. The other one mirrors it around pi.
  cairo_arc(cr, cx - r * 1.2, cy, r * 0.85, -0.9, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, cx + r * 1.2, cy, r * 0.85, kPi - 0.9, kPi + 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.18, 0.6);
}

void drawBasketTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::peach.lighter(0.3), palette::coral);
  // backboard and hoop
  cairo_new_path(cr);
  roundedRectPath(cr, 96, 26, 100, 70, 10);
  softShape(cr, palette::white, 4);
  cairo_new_path(cr);
  cairo_rectangle(cr, 128, 52, 36, 28);
  strokeOutline(cr, 4, palette::red);
  cairo_new_path(cr);
  setColor(cr, palette::white);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 5; ++i) {
    // Five strands narrow from a width of 60 at the rim to 44 at the bottom, because they are 15
    // apart above and 11 apart below.
    cairo_move_to(cr, 116 + i * 15, 92);
    cairo_line_to(cr, 124 + i * 11, 130);
  }
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The hoop comes after the net and covers the strands' upper ends, which lie at the same height
  // of 92.
  ellipsePath(cr, 146, 92, 34, 8);
  strokeOutline(cr, 7, palette::outline);
  strokeOutline(cr, 4, palette::red);
  cairo_new_path(cr);
  basketball(cr, 66, 128, 38);
  drawSparkle(cr, 110, 150, 18);
  tileBorder(cr, w, h);
}

void football(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r);
  fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, palette::white, palette::grey);
  strokeOutline(cr, 4);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    // Patch 0 sits in the centre. Patches 1 to 5 are 0.78 r out, at 90 to 330 degrees in steps of
    // 60.
    const double a = i * kPi / 3 + (i == 0 ? 0 : 0), d = i == 0 ? 0 : r * 0.78;
    const double px = cx + d * std::cos(a + kPi / 6), py = cy + d * std::sin(a + kPi / 6);
    // Inner and outer radius are close, 0.26 r and 0.32 r, so the star looks almost like a
    // pentagon. The outer patches reach 1.1 r, and the clip trims them at the ball's edge.
    starPath(cr, px, py, r * 0.32, r * 0.26, 5, i == 0 ? 0 : 180);
  }
  fillColor(cr, palette::outline);
  cairo_restore(cr);
  cairo_new_path(cr);
  glossHighlight(cr, cx - r * 0.3, cy - r * 0.45, r * 0.3, r * 0.18, 0.7);
}

void drawFootballTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::sky.lighter(0.4), palette::green);
  // goal with net
  cairo_new_path(cr);
  setColor(cr, palette::white.withAlpha(0.7));
  cairo_set_line_width(cr, 2);
  // The net's lines stop at the last multiple of 14 inside the goal: x from 44 to 170 and y from
  // 40 to 110.
  for (double x = 44; x <= 176; x += 14) {
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x, 120);
  }
  for (double y = 40; y <= 120; y += 14) {
    cairo_move_to(cr, 44, y);
    cairo_line_to(cr, 176, y);
  }
  cairo_stroke(cr);
  cairo_new_path(cr);
  // The path is left open, so posts and crossbar are drawn without a line along the ground. The
  // wide outline stroke keeps the path for the white one, which leaves 3 of outline on either
  // side.
  cairo_move_to(cr, 40, 124);
  cairo_line_to(cr, 40, 36);
  cairo_line_to(cr, 180, 36);
  cairo_line_to(cr, 180, 124);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  setColor(cr, palette::white);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 10, 130, w - 20, 50);
  fillColor(cr, palette::green.lighter(0.1));
  cairo_new_path(cr);
  football(cr, 110, 142, 30);
  drawStar(cr, 160, 70, 14, palette::gold);
  tileBorder(cr, w, h);
}

// The flying-fruit bird: a round little bird with a wing and a face.
void bird(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r, r * 0.9);
  softShape(cr, palette::gold, 4);
  cairo_new_path(cr);
  // The beak points to the right, and the face below is shifted the same way by a quarter of r, so
  // the bird looks where it flies.
  cairo_move_to(cr, cx + r * 0.85, cy - r * 0.05);
  cairo_line_to(cr, cx + r * 1.35, cy + r * 0.1);
  cairo_line_to(cr, cx + r * 0.85, cy + r * 0.3);
  cairo_close_path(cr);
  softShape(cr, palette::orange, 3);
  ellipsePath(cr, cx - r * 0.35, cy + r * 0.2, r * 0.45, r * 0.28);
  softShape(cr, palette::gold.darker(0.1), 3);
  drawFace(cr, cx + r * 0.25, cy - r * 0.05, r * 1.2, FaceStyle{FaceStyle::Mood::Happy});
}

void drawFlappyTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::sky.lighter(0.3), palette::blue.lighter(0.2));
  cairo_new_path(cr);
  blobPath(cr, 60, 150, 40, 18, 5, 0.25);
  blobPath(cr, 170, 60, 34, 14, 5, 0.25);
  fillColor(cr, palette::white.withAlpha(0.9));
  cairo_new_path(cr);
  // a pillar on each side
  roundedRectPath(cr, 176, 110, 34, 90, 8);
  softShape(cr, palette::green, 4);
  // Begins above the picture at y = -20; the tile's clip cuts it off, so the pillar seems to hang
  // from the top edge.
  roundedRectPath(cr, 10, -20, 34, 80, 8);
  softShape(cr, palette::green, 4);
  // fruit
  cairo_new_path(cr);
  ellipsePath(cr, 160, 150, 14, 14);
  softShape(cr, palette::red, 3);
  ellipsePath(cr, 62, 70, 12, 12);
  softShape(cr, palette::orange, 3);
  bird(cr, 104, 104, 34);
  tileBorder(cr, w, h);
}

void drawBaseballTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::lemon.lighter(0.3), palette::lime);
  cairo_save(cr);
  cairo_translate(cr, 96, 100);
  // A negative angle turns anticlockwise on screen, which lifts the bat's thick right end. The bat
  // is drawn around the origin, from the grip at -70 to the rounded end beyond 70.
  cairo_rotate(cr, -0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, -70, -6);
  cairo_curve_to(cr, -10, -8, 40, -18, 70, -16);
  cairo_curve_to(cr, 80, -16, 80, 16, 70, 16);
  cairo_curve_to(cr, 40, 18, -10, 8, -70, 6);
  cairo_close_path(cr);
  softShape(cr, palette::brown.lighter(0.3), 4);
  roundedRectPath(cr, -82, -9, 14, 18, 6);
  softShape(cr, palette::darkBrown, 3);
  cairo_restore(cr);
  cairo_new_path(cr);
  ellipsePath(cr, 150, 64, 26, 26);
  fillRadial(cr, 140, 56, 34, palette::white, palette::grey.lighter(0.3));
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  setColor(cr, palette::red);
  cairo_set_line_width(cr, 3);
  // The seams are arcs around points on the ball's left and right edge, 150 minus and plus 26.
  // With radius 18 they come within 8 of its middle from either side.
  cairo_arc(cr, 124, 64, 18, -0.9, 0.9);
  cairo_stroke(cr);
  cairo_arc(cr, 176, 64, 18, kPi - 0.9, kPi + 0.9);
  cairo_stroke(cr);
  drawSparkle(cr, 186, 110, 20);
  drawStar(cr, 40, 50, 14);
  tileBorder(cr, w, h);
}

void frog(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    // The bumps for the eyes are drawn before the body, so the body covers their lower parts and
    // they seem to grow out of the head.
    ellipsePath(cr, cx + side * r * 0.45, cy - r * 0.62, r * 0.32, r * 0.3);
  }
  softShape(cr, palette::green, 4);
  ellipsePath(cr, cx, cy, r, r * 0.72);
  softShape(cr, palette::green, 4);
  ellipsePath(cr, cx, cy + r * 0.25, r * 0.6, r * 0.35);
  softFill(cr, palette::lime.lighter(0.3));
  cairo_new_path(cr);
  for (int side : {-1, 1})
    drawEye(cr, cx + side * r * 0.45, cy - r * 0.64, r * 0.2, r * 0.2, palette::outline, false);
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 3);
  // A quarter of a circle around the point straight below the centre, since y grows downwards; the
  // frog therefore smiles.
  cairo_arc(cr, cx, cy - r * 0.1, r * 0.45, 0.25 * kPi, 0.75 * kPi);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    ellipsePath(cr, cx + side * r * 0.62, cy + r * 0.02, r * 0.14, r * 0.08);
    fillColor(cr, palette::blush);
  }
  cairo_new_path(cr);
}

void drawFrogTile(cairo_t* cr, double w, double h) {
  tileFrame(cr, w, h, palette::sky.lighter(0.45), palette::teal);
  cairo_new_path(cr);
  cairo_rectangle(cr, 10, 130, w - 20, 60);
  fillLinear(cr, 0, 130, 0, 190, palette::sky, palette::blue);
  cairo_new_path(cr);
  setColor(cr, palette::white.withAlpha(0.7));
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 20 + i * 50, 150 + (i % 2) * 10);
    // A wave starts and ends at the same height, rising first and then dipping. Odd waves have
    // ends 10 lower but share the control heights 144 and 156.
    cairo_curve_to(cr, 30 + i * 50, 144, 40 + i * 50, 156, 50 + i * 50, 150 + (i % 2) * 10);
  }
  cairo_stroke(cr);
  // stands
  cairo_new_path(cr);
  roundedRectPath(cr, 30, 112, 60, 22, 8);
  softShape(cr, palette::brown.lighter(0.25), 4);
  roundedRectPath(cr, 134, 112, 60, 22, 8);
  softShape(cr, palette::brown.lighter(0.25), 4);
  // jump arc
  cairo_new_path(cr);
  const double dash[] = {8, 8};
  cairo_set_dash(cr, dash, 2, 0);
  // The jump leads from the middle of the left stand, x = 60, to that of the right one, 164. The
  // frog is drawn over the arc at 112, exactly halfway.
  cairo_move_to(cr, 60, 106);
  cairo_curve_to(cr, 80, 20, 140, 20, 164, 100);
  setColor(cr, palette::white);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Cleared before the frog is drawn, because its outlines would be dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  frog(cr, 112, 66, 34);
  tileBorder(cr, w, h);
}

// --- salon chooser badges ------------------------------------------------------------------------

// A little girl's head for the badges: the same girl as in the salon scenes, drawn small.
void miniGirl(cairo_t* cr, double cx, double cy, double s, bool towel, const Rgb& hairColor) {
  cairo_new_path(cr);
  // Hair goes behind the face and is left out under a towel. hairColor is not read at all when
  // towel is true.
  if (!towel) {
    // hair behind the face
    ellipsePath(cr, cx, cy - s * 0.05, s * 0.62, s * 0.64);
    // Extends the round hair straight down to cy + 0.57 s, the same level as the chin, so the hair
    // reads as long.
    cairo_rectangle(cr, cx - s * 0.62, cy - s * 0.05, s * 1.24, s * 0.62);
    softShape(cr, hairColor, 4);
  }
  ellipsePath(cr, cx, cy + s * 0.05, s * 0.48, s * 0.52);
  fillLinear(cr, 0, cy - s * 0.5, 0, cy + s * 0.6, palette::skin.lighter(0.2), palette::skin);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
  if (towel) {
    // The towel's lower edge arches up in the middle to show the forehead; the small ellipse on
    // top is its knot. Both have to come after the face they cover.
    cairo_move_to(cr, cx - s * 0.55, cy - s * 0.05);
    cairo_curve_to(cr, cx - s * 0.7, cy - s * 0.85, cx + s * 0.7, cy - s * 0.85, cx + s * 0.55,
                   cy - s * 0.05);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.3, cx - s * 0.2, cy - s * 0.3, cx - s * 0.55, cy - s * 0.05);
    cairo_close_path(cr);
    softShape(cr, palette::white, 4);
    ellipsePath(cr, cx + s * 0.1, cy - s * 0.68, s * 0.3, s * 0.2);
    softShape(cr, palette::white, 4);
  } else {
    // fringe
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.02);
    cairo_curve_to(cr, cx - s * 0.5, cy - s * 0.6, cx + s * 0.5, cy - s * 0.6, cx + s * 0.5, cy - s * 0.02);
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.3, cx, cy - s * 0.2, cx - s * 0.1, cy - s * 0.34);
    cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.2, cx - s * 0.35, cy - s * 0.2, cx - s * 0.5, cy - s * 0.02);
    cairo_close_path(cr);
    softShape(cr, hairColor, 4);
    drawHeart(cr, cx + s * 0.36, cy - s * 0.42, s * 0.2, palette::hotPink, 2.5);
  }
  drawFace(cr, cx, cy + s * 0.12, s * 0.8, FaceStyle{FaceStyle::Mood::Happy, true, true, palette::violet});
}

void badgeRing(cairo_t* cr, double w, double h, const Rgb& ring, const Rgb& face) {
  // The 8 left free at the edge are needed: the scallops reach r + 2 and half of their 8 wide
  // outline adds 4, so about 2 pixels remain to the picture's border.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 8;
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy + 4, r, r);
  fillColor(cr, palette::outline.withAlpha(0.25));
  cairo_new_path(cr);
  // scalloped frame
  const int n = 18;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    // 18 discs of radius 16 on a circle of r - 14 form the scallops, and the large disc below
    // fills the middle. They share one path so that stroke and fill treat them together.
    ellipsePath(cr, cx + (r - 14) * std::cos(a), cy + (r - 14) * std::sin(a), 16, 16);
  }
  ellipsePath(cr, cx, cy, r - 14, r - 14);
  // outline first, fill over it: the scallops then share one outer outline
  setColor(cr, palette::outline);
  cairo_set_line_width(cr, 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  softFill(cr, ring);
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, r - 30, r - 30);
  // The lighter centre is moved up by 0.3 r, so the badge looks lit from above.
  fillRadial(cr, cx, cy - r * 0.3, r, face.lighter(0.5), face);
  strokeOutline(cr, 4);
  cairo_new_path(cr);
}

void drawSpaBadge(cairo_t* cr, double w, double h) {
  badgeRing(cr, w, h, palette::teal, palette::mint);
  const double cx = w / 2, cy = h / 2;
  // bubbles
  for (int i = 0; i < 7; ++i) {
    // Bubbles 0.9 radians apart, with distances of 95, 107 and 119 and radii of 10, 14 and 18
    // repeating in threes. The girl is drawn afterwards and hides the parts that reach behind her.
    const double a = i * 0.9, rr = 95 + (i % 3) * 12;
    cairo_new_path(cr);
    ellipsePath(cr, cx + rr * std::cos(a), cy + rr * std::sin(a) - 10, 10 + (i % 3) * 4, 10 + (i % 3) * 4);
    fillColor(cr, palette::white.withAlpha(0.5));
    strokeOutline(cr, 2.5, palette::teal.darker(0.3));
  }
  cairo_new_path(cr);
  miniGirl(cr, cx, cy - 6, 150, true, palette::hair);
  // a cucumber slice beside her
  cairo_new_path(cr);
  ellipsePath(cr, cx - 92, cy + 50, 22, 22);
  softShape(cr, palette::green, 3);
  ellipsePath(cr, cx - 92, cy + 50, 15, 15);
  fillColor(cr, palette::lime.lighter(0.45));
  cairo_new_path(cr);
  setColor(cr, palette::green.darker(0.2));
  for (int i = 0; i < 6; ++i) {
    cairo_new_sub_path(cr);
    // Six seeds, 60 degrees apart and 8 from the slice's centre, which keeps them well inside the
    // pale flesh of radius 15.
    cairo_arc(cr, cx - 92 + 8 * std::cos(i * kPi / 3), cy + 50 + 8 * std::sin(i * kPi / 3), 2, 0, 2 * kPi);
  }
  cairo_fill(cr);
  drawSparkle(cr, cx + 70, cy - 60, 30);
  drawSparkle(cr, cx - 80, cy - 70, 20);
  // a towel roll with a flower at the bottom
  cairo_new_path(cr);
  roundedRectPath(cr, cx - 70, cy + 88, 140, 34, 17);
  softShape(cr, palette::pink, 4);
  drawStar(cr, cx, cy + 104, 16, palette::gold, 2.5);
}

// Drawn upright around the point where the case begins, then turned by angle. The metal collar
// overlaps the case, and the coloured stick rises from the collar's upper edge to a slanted tip,
// higher on the right.
void lipstick(cairo_t* cr, double cx, double cy, double s, double angle, const Rgb& color) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  roundedRectPath(cr, -s * 0.22, 0, s * 0.44, s * 0.7, s * 0.08);
  softShape(cr, palette::gold, 3.5);
  roundedRectPath(cr, -s * 0.16, -s * 0.25, s * 0.32, s * 0.3, s * 0.05);
  softShape(cr, palette::grey.lighter(0.3), 3);
  cairo_move_to(cr, -s * 0.13, -s * 0.25);
  cairo_line_to(cr, -s * 0.13, -s * 0.6);
  cairo_line_to(cr, s * 0.13, -s * 0.75);
  cairo_line_to(cr, s * 0.13, -s * 0.25);
  cairo_close_path(cr);
  softShape(cr, color, 3.5);
  cairo_restore(cr);
}

void drawMakeupBadge(cairo_t* cr, double w, double h) {
  badgeRing(cr, w, h, palette::hotPink, palette::pink);
  const double cx = w / 2, cy = h / 2;
  // The girl is moved 10 to the left to make room for the lipstick on her right.
  miniGirl(cr, cx - 10, cy - 4, 150, false, palette::hairDyed);
  lipstick(cr, cx + 88, cy + 50, 70, 0.5, palette::rose);
  // a compact mirror
  cairo_new_path(cr);
  ellipsePath(cr, cx - 86, cy + 66, 30, 30);
  softShape(cr, palette::lilac, 4);
  ellipsePath(cr, cx - 86, cy + 66, 19, 19);
  fillRadial(cr, cx - 92, cy + 60, 22, palette::white, palette::sky.lighter(0.4));
  strokeOutline(cr, 3);
  cairo_new_path(cr);
  drawHeart(cr, cx + 80, cy - 80, 30, palette::rose);
  drawSparkle(cr, cx - 90, cy - 80, 28);
}

void registerMenus() {
  const std::string f = "menus";
  addPicture(f, kRecipe, "MainScreen_Background.png", drawTitleBackground);
  addPicture(f, kRecipe, "Level_background.png", drawLevelBackground);
  addPicture(f, kRecipe, "PopUp_Bg.png", drawPopUpBackdrop);
  for (const TitleText& t : kTitles)
    addPicture(f, kRecipe, t.file, [t](cairo_t* cr, double w, double h) { drawTitle(cr, w, h, t); });
  // The index becomes part of the file name, so a row's place in kLanguages is its language
  // number. The bound 10 is written out: a new row needs it raised, and a higher bound without a
  // row would read past the table.
  for (int i = 0; i <= 10; ++i) {
    const LanguageName lang = kLanguages[i];
    addPicture(f, kRecipe, "Language_" + std::to_string(i) + ".png",
               [lang](cairo_t* cr, double w, double h) { drawLanguageButton(cr, w, h, lang); });
  }
  addPicture(f, kRecipe, "MainScreen_play-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::green,
                [](cairo_t* c, double x, double y, double r) { iconPlay(c, x, y, r); });
  });
  addPicture(f, kRecipe, "sound-on-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::sky.darker(0.1),
                [](cairo_t* c, double x, double y, double r) { iconSpeaker(c, x, y, r, true); });
  });
  addPicture(f, kRecipe, "sound-off-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::grey.darker(0.1),
                [](cairo_t* c, double x, double y, double r) { iconSpeaker(c, x, y, r, false); });
  });
  addPicture(f, kRecipe, "MiniGame_Button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::orange,
                [](cairo_t* c, double x, double y, double r) { iconGamePad(c, x, y, r); });
  });
  addPicture(f, kRecipe, "language-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::violet,
                [](cairo_t* c, double x, double y, double r) { iconGlobe(c, x, y, r); });
  });
  addPicture(f, kRecipe, "Level_back-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::coral,
                [](cairo_t* c, double x, double y, double r) { iconArrowLeft(c, x, y, r); });
  });
  addPicture(f, kRecipe, "setting-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::teal,
                [](cairo_t* c, double x, double y, double r) { iconGear(c, x, y, r); });
  });
  addPicture(f, kRecipe, "menu-button.png", [](cairo_t* cr, double w, double h) {
    roundButton(cr, w, h, palette::hotPink,
                [](cairo_t* c, double x, double y, double r) { iconHouse(c, x, y, r); });
  });
  // Two file names receive the same drawing; each gets its own w and h when it is drawn, so the
  // sizes may differ.
  for (const char* close : {"PopUp_Close.png", "MiniGame_close.png"})
    addPicture(f, kRecipe, close, [](cairo_t* cr, double w, double h) {
      roundButton(cr, w, h, palette::red,
                  [](cairo_t* c, double x, double y, double r) { iconCross(c, x, y, r); });
    });
  addPicture(f, kRecipe, "PopUp_Box.png", drawLanguageBox);
  addPicture(f, kRecipe, "MiniGame_pop-Up.png", drawMiniGamePopUp);
  addPicture(f, kRecipe, "Find-Jelly.png", drawFindJellyTile);
  addPicture(f, kRecipe, "Basket-Ball.png", drawBasketTile);
  addPicture(f, kRecipe, "Foot-Ball.png", drawFootballTile);
  addPicture(f, kRecipe, "Flappy.png", drawFlappyTile);
  addPicture(f, kRecipe, "Base-Ball.png", drawBaseballTile);
  addPicture(f, kRecipe, "Jump-in-Water.png", drawFrogTile);
  addPicture(f, kRecipe, "Level_spa-view.png", drawSpaBadge);
  addPicture(f, kRecipe, "Level_makeup.png", drawMakeupBadge);
}

// Defined at the end because objects in one source file are initialised in order: kRecipe and both
// tables are ready before this one is constructed, and registerMenus reads them.
const AssetFamily kMenus("menus", registerMenus);

}  // namespace

}  // namespace assetgen
