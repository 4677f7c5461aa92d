#pragma once
// The girl of the two salon scenes. The game assembles her from separate pictures placed in a
// character layer; here every part is drawn from one shared geometry in that layer's design space
// (origin bottom-left, y up), and each picture is just a window onto it at the position the scene
// gives. So the parts meet wherever the scene puts them together, and the blemishes, cream coats
// and make-up items (drawn in scene space, which is the layer space shifted by the layer's x of
// -10) land on her face.
#include <cairo.h>

#include "Style.h"

namespace assetgen {

class Girl {
 public:
  // The character layer stands at (-10, 0) in both salon scenes.
  static constexpr double kLayerX = -10;

  // Changes whenever the girl's drawing is rebuilt (see ASSETGEN_SOURCE_STAMP in Registry.h).
  static const char* stamp();

  // Key points of the face, in layer space.
  static constexpr double kFaceX = 405, kFaceY = 585;
  static constexpr double kEyeRightX = 338, kEyeLeftX = 476, kEyeY = 570;  // her right eye is on screen left
  static constexpr double kBrowY = 618;
  static constexpr double kMouthX = 405, kMouthY = 448;
  static constexpr double kEarY = 560, kEarRightX = 257, kEarLeftX = 553;

  // Makes user space the layer's design space for a picture w x h shown centred on
  // (centreX, centreY) in the layer: user (x, y) is drawn at design point (x, y). Paths must use
  // the helpers below, which flip y.
  static void enterLayer(cairo_t* cr, double centreX, double centreY, double w, double h);
  // The same for pictures the scene places directly (blemishes, coats): scene point (x, y) is
  // layer point (x + 10, y), so the face geometry can be used unchanged.
  static void enterScene(cairo_t* cr, double centreX, double centreY, double w, double h);

  // y-up path helpers for the frames above.
  static void moveTo(cairo_t* cr, double x, double y) { cairo_move_to(cr, x, -y); }
  static void lineTo(cairo_t* cr, double x, double y) { cairo_line_to(cr, x, -y); }
  static void curveTo(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr, x1, -y1, x2, -y2, x3, -y3);
  }
  static void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, -y, rx, ry);
  }

  // The outline of the face (without ears).
  static void facePath(cairo_t* cr);
  // Clip to everything but the face, for hair that lies behind it.
  static void clipOutsideFace(cairo_t* cr);
  // The outline of one eye (the white), centred on (x, kEyeY).
  static void eyePath(cairo_t* cr, double x);

  // --- the parts ---
  static void body(cairo_t* cr);
  static void face(cairo_t* cr);
  static void hand(cairo_t* cr, double x, double y, bool rightHand);
  static void dress(cairo_t* cr);
  static void eye(cairo_t* cr, double x, bool leftEye);
  static void brows(cairo_t* cr, const Rgb& color, double thickness, double lift, double arch);
  static void lips(cairo_t* cr, const Rgb& color, bool gloss);
  static void hair(cairo_t* cr);
  static void neck(cairo_t* cr);
  // Hair locks; `which` 0 = the lower left lock (hair_1), 1 = the right lock (hair_2), 2 = the upper
  // left lock (hair3).
  static void lock(cairo_t* cr, int which, const Rgb& color);
  static void shoulderLock(cairo_t* cr, const Rgb& color);
  // The dyed hair that replaces the locks once coloured (transparent towards the hair's ends).
  static void dyedHair(cairo_t* cr);
};

}  // namespace assetgen
