#pragma once
// Small pictograms drawn on the face of buttons (gear, speaker, house, globe, game pad, arrows,
// cross, play triangle). They share the kit's look and all fit a circle of radius r around
// (cx, cy), so any button shape can carry any of them.
#include <cairo.h>

#include "Style.h"

namespace assetgen {

// Changes whenever the icons are rebuilt (see ASSETGEN_SOURCE_STAMP in Registry.h).
const char* iconsStamp();

void iconPlay(cairo_t* cr, double cx, double cy, double r);
void iconSpeaker(cairo_t* cr, double cx, double cy, double r, bool on);
void iconGear(cairo_t* cr, double cx, double cy, double r);
void iconHouse(cairo_t* cr, double cx, double cy, double r);
void iconGlobe(cairo_t* cr, double cx, double cy, double r);
void iconGamePad(cairo_t* cr, double cx, double cy, double r);
void iconArrowLeft(cairo_t* cr, double cx, double cy, double r);
void iconCross(cairo_t* cr, double cx, double cy, double r);

}  // namespace assetgen
