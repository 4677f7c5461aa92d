#pragma once
// The drawing kit every generated picture is made with, so the whole game shares one look: a warm
// candy palette, soft gradient-filled shapes with a dark plum outline, glossy highlights, cute faces,
// stars, hearts and sparkles, round and pill buttons, and lettering through pango (any script:
// Arabic joins right to left, Devanagari and Hangul are shaped, CJK falls back to Noto).
//
// Conventions: functions named ...Path only build a cairo path (nothing is painted); fill/stroke
// helpers paint the current path and keep it (so a fill can be followed by an outline); the
// "draw" helpers paint a finished element and leave no path behind. All sizes are in pixels of the
// picture being drawn.
#include <cairo.h>

#include <functional>
#include <string>

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// A colour with alpha, each channel 0..1.
struct Rgb {
  double r = 0, g = 0, b = 0, a = 1;

  Rgb mix(const Rgb& other, double t) const;
  Rgb lighter(double t) const { return mix(Rgb{1, 1, 1, a}, t); }
  Rgb darker(double t) const { return mix(Rgb{0, 0, 0, a}, t); }
  Rgb withAlpha(double alpha) const { return Rgb{r, g, b, alpha}; }
};

// Changes whenever the kit is rebuilt (see ASSETGEN_SOURCE_STAMP in Registry.h).
const char* drawingKitStamp();

// 0xRRGGBB to a colour.
constexpr Rgb hex(unsigned rgb, double alpha = 1.0) {
  return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// The palette. Every outline uses `outline`; fills pick from the rest.
namespace palette {
constexpr Rgb outline = hex(0x4a2545);  // dark plum, softer than black for a children's game
constexpr Rgb white = hex(0xffffff);
constexpr Rgb cream = hex(0xfff4e0);
constexpr Rgb pink = hex(0xff9ec7);
constexpr Rgb hotPink = hex(0xff5fa2);
constexpr Rgb rose = hex(0xe84a7f);
constexpr Rgb peach = hex(0xffc09f);
constexpr Rgb coral = hex(0xff7b6b);
constexpr Rgb red = hex(0xf0484f);
constexpr Rgb orange = hex(0xffa53d);
constexpr Rgb gold = hex(0xffcf3f);
constexpr Rgb lemon = hex(0xfff176);
constexpr Rgb lime = hex(0xb6e35a);
constexpr Rgb green = hex(0x5cc765);
constexpr Rgb mint = hex(0x8fe3c8);
constexpr Rgb teal = hex(0x3fbfbf);
constexpr Rgb sky = hex(0x8fd3ff);
constexpr Rgb blue = hex(0x4a90e8);
constexpr Rgb navy = hex(0x2f4a8a);
constexpr Rgb lilac = hex(0xc9a7f5);
constexpr Rgb violet = hex(0x9b6be0);
constexpr Rgb purple = hex(0x7a46c2);
constexpr Rgb brown = hex(0x9a5b3c);
constexpr Rgb darkBrown = hex(0x5e3423);
constexpr Rgb grey = hex(0xb8b3c9);
constexpr Rgb skin = hex(0xffd9c2);
constexpr Rgb skinShade = hex(0xf2b59a);
constexpr Rgb blush = hex(0xff8fa8, 0.55);
constexpr Rgb hair = hex(0x8a4b2e);      // the girl's natural hair
constexpr Rgb hairDyed = hex(0xe0559f);  // after the hair-colour treatment
}  // namespace palette

// --- paths ---------------------------------------------------------------------------------------
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips; `rotationDeg` 0 puts a tip straight up.
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points = 5,
              double rotationDeg = 0);
// A plump heart whose bounding box is about size x size, centred on (cx, cy).
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A four-pointed twinkle with concave sides.
void sparklePath(cairo_t* cr, double cx, double cy, double size);
// A soft wobbly blob (cloud, splat, bush): `lobes` bumps around an ellipse.
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int lobes, double bump);

// --- painting the current path (the path is kept) ------------------------------------------------
void setColor(cairo_t* cr, const Rgb& c);
void fillColor(cairo_t* cr, const Rgb& c);
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& from, const Rgb& to);
void fillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner, const Rgb& outer);
void strokeOutline(cairo_t* cr, double width, const Rgb& color = palette::outline);

// The house look for any closed path: a top-lit vertical gradient of `base` over the path's
// extents, then the dark outline. Clears the path.
void softShape(cairo_t* cr, const Rgb& base, double outlineWidth = 4);
// The same gradient without an outline (for inner parts). Clears the path.
void softFill(cairo_t* cr, const Rgb& base);
// A drop shadow of the current path, offset down-right; the path is kept.
void shadowOf(cairo_t* cr, double dx = 0, double dy = 6, double alpha = 0.25);
// A white glossy shine: an ellipse fading from `alpha` at its top to clear at its bottom.
void glossHighlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.6);

// --- finished elements ---------------------------------------------------------------------------
void drawStar(cairo_t* cr, double cx, double cy, double radius, const Rgb& color = palette::gold,
              double outlineWidth = 3);
void drawHeart(cairo_t* cr, double cx, double cy, double size, const Rgb& color = palette::hotPink,
               double outlineWidth = 3);
void drawSparkle(cairo_t* cr, double cx, double cy, double size, const Rgb& color = palette::white);
// A scatter of small sparkles and dots inside a box, placed by `seed` (the same seed, the same scatter).
void drawConfetti(cairo_t* cr, double x, double y, double w, double h, int count, unsigned seed,
                  double minSize = 6, double maxSize = 16);

// A cute face for anything alive. `size` is the width of the face area; (cx, cy) its centre.
struct FaceStyle {
  enum class Mood { Happy, Grin, Sad, Surprised, Sleepy, Worried };
  Mood mood = Mood::Happy;
  bool cheeks = true;
  bool lashes = false;
  Rgb eyeColor = palette::outline;
};
void drawFace(cairo_t* cr, double cx, double cy, double size, const FaceStyle& style = {});
// One big glossy eye (iris, pupil, two highlights, optional lashes) filling rx x ry.
void drawEye(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& iris, bool lashes,
             bool lookRight = false);

// --- text ----------------------------------------------------------------------------------------
struct TextStyle {
  // Pango family list: a rounded face first, Noto faces after it for the scripts it lacks.
  std::string family = "Comfortaa,Noto Sans,Noto Sans CJK SC,Noto Sans Arabic,Noto Sans Devanagari";
  int weight = 700;  // pango weight (700 bold, 900 heavy)
  double size = 40;  // pixel size of the em box
  Rgb fill = palette::white;
  Rgb fillBottom = palette::white;  // a vertical gradient from fill to fillBottom when they differ
  Rgb outline = palette::outline;
  double outlineWidth = 6;  // 0 for none
  bool shadow = true;
  double maxWidth = 0;   // shrink the text to fit, 0 = no limit
  double maxHeight = 0;  // shrink the text to fit, 0 = no limit
  std::string language;  // BCP 47 tag ("ja", "ko", "ar") so pango picks the right glyph forms
};
struct TextExtent {
  double w = 0, h = 0;
};
// Draws `utf8` centred on (cx, cy); returns the size it was drawn at (after shrinking).
TextExtent drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style);
// The size `utf8` would take, without drawing.
TextExtent measureText(cairo_t* cr, const std::string& utf8, const TextStyle& style);

// --- buttons -------------------------------------------------------------------------------------
enum class ButtonShape { Round, Pill, RoundedSquare };
struct ButtonStyle {
  ButtonShape shape = ButtonShape::Round;
  Rgb base = palette::hotPink;
  Rgb rim = palette::white;  // the light ring inside the outline
  std::string label;         // drawn in the middle (or under the icon when there is one)
  TextStyle labelStyle;
  double outlineWidth = 5;
};
// Icon callback: draws into the button's face, a circle of radius r around (cx, cy).
using IconFn = std::function<void(cairo_t* cr, double cx, double cy, double r)>;
// Fills a w x h picture with a button: shadow, outline, rim, glossy face, label and/or icon.
void drawButton(cairo_t* cr, double w, double h, const ButtonStyle& style, const IconFn& icon = {});

// --- drawing in design coordinates ---------------------------------------------------------------
// Sets the transform so that drawing uses the game's design coordinates (origin bottom-left,
// y up) of a picture w x h pixels that the game shows centred on (centreX, centreY). Pieces of one
// figure drawn this way meet exactly where the game places them. Text must not be drawn under it.
void useDesignSpace(cairo_t* cr, double centreX, double centreY, double w, double h);

}  // namespace assetgen
