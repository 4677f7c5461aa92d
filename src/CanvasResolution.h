#pragma once
// How many pixels the browser page's canvas holds. A canvas as many pixels as its CSS size is
// blown up by the screen's pixel ratio and looks blurry on phones and tablets, so the canvas
// holds CSS size x devicePixelRatio, with two limits:
//   - never more pixels across the design area than the game's frame has (the frame is drawn at
//     the design size and then scaled into the canvas, so pixels beyond that add no detail, only
//     fill work for a phone's GPU), nor a pixel ratio above kMaxPixelRatio, but never fewer
//     pixels than the CSS size either;
//   - no side longer than the GPU can draw into (WebGL quietly shrinks a larger drawing buffer,
//     which would put every touch in the wrong place).
// The input follows: SDL gives touches as fractions of the canvas and mouse positions in canvas
// pixels, and the window input maps canvas pixels to design points, so a tap lands on the same
// button at any ratio.
#include "engine/base/Types.h"

namespace driver {

class CanvasResolution {
 public:
  static constexpr double kMaxPixelRatio = 3;
  // What every WebGL implementation of a phone of the last years can draw into.
  static constexpr int kMaxSide = 4096;

  // The canvas's size in pixels for a canvas of `css` CSS pixels on a screen whose pixel ratio
  // is `devicePixelRatio` (a ratio that is not a positive number counts as 1), showing a
  // `design`-sized frame as large as fits. At least 1 x 1.
  static engine::Size pixels(engine::Size css, double devicePixelRatio, engine::Size design,
                             int maxSide = kMaxSide);
};

}  // namespace driver
