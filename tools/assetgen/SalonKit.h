#pragma once
// Drawing pieces shared by the spa and the make-up scene: the tall tool shelves, jars, stick-shaped
// tools and the face coats (mask, creams) that cover the girl's face with the eyes and mouth open.
#include <cairo.h>

#include "Style.h"

namespace assetgen {

// Changes whenever the kit is rebuilt (see ASSETGEN_SOURCE_STAMP in Registry.h).
const char* salonKitStamp();

// A tall shelf with one board under each icon; `iconYs` are the icons' picture y.
void drawToolPanel(cairo_t* cr, double w, double h, const double* iconYs, int count, const Rgb& color);
// A jar standing on `by` with its content heaped above the rim.
void jar(cairo_t* cr, double cx, double by, double jw, double jh, const Rgb& body, const Rgb& content,
         const Rgb& lid);
// A stick-shaped tool between two points with rounded ends.
void rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& color);
// A coat over the girl's face in the girl's layer space (see Girl.h), up to design y `top`, with
// the eyes and mouth left open and swirls of `swirl` on it.
void maskCoat(cairo_t* cr, const Rgb& base, const Rgb& swirl, double top);

}  // namespace assetgen
