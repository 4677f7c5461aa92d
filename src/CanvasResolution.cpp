/*
 * Turns a CSS size into canvas pixels by lowering a single ratio through several limits and
 * applying it to both sides, so the shape is kept up to rounding.
 */
#include "CanvasResolution.h"

#include <algorithm>
#include <cmath>

namespace driver {

engine::Size CanvasResolution::pixels(engine::Size css, double devicePixelRatio, engine::Size design,
                                      int maxSide) {
  const double w = std::max(1.0, static_cast<double>(css.width));
  const double h = std::max(1.0, static_cast<double>(css.height));
  double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  ratio = std::min(ratio, kMaxPixelRatio);
  if (design.width > 0 && design.height > 0) {
    // The design area's CSS size against the frame's: past one canvas pixel a frame pixel, stop.
    const double fit = std::min(w / design.width, h / design.height);
    // A 400 x 800 page with a 768 x 1024 design has a fit of 0.52, so a ratio of 3 drops to 1.92
    // and the canvas is 768 x 1536.
    ratio = std::min(ratio, std::max(1.0, 1.0 / fit));
  }
  // Comes last because it may take the ratio below 1.
  if (maxSide > 0) ratio = std::min({ratio, maxSide / w, maxSide / h});
  return {static_cast<float>(std::max(1.0, std::floor(w * ratio + 0.5))),
          static_cast<float>(std::max(1.0, std::floor(h * ratio + 0.5)))};
}

}  // namespace driver
