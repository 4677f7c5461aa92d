/*
 * Checks how a canvas's CSS size and the screen's pixel ratio become a size in real pixels,
 * against one 768 x 1024 design. A table pins exact sizes, then two tests check that the
 * proportions survive the scaling and that a smaller side limit, passed as the fourth argument, is
 * kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CanvasResolution.h"

namespace driver {
namespace {

constexpr engine::Size kDesign{768, 1024};

struct Case {
  const char* what;
  engine::Size css;
  double ratio;
  engine::Size pixels;
};

// The scale is the ratio, capped by the design. For 412 x 915 at 3 the cap is 768 / 412 = 1.864,
// giving 768 x 1706. The cap never goes below 1, so 1600 x 2000 stays as it is; only the side
// limit shrinks, as 9000 x 100 becomes 4096 x 46.
TEST(CanvasResolutionTest, HoldsTheScreensPixelsUpToTheFramesDetailAndTheGpusSide) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"a desktop page", {600, 800}, 1, {600, 800}},
      {"a phone at 2", {300, 400}, 2, {600, 800}},
      {"a phone at 1.5, rounded", {301, 401}, 1.5, {452, 602}},
      {"a phone at 3: no more than the frame's pixels", {300, 400}, 3, {768, 1024}},
      {"a phone at 4: the same", {300, 400}, 4, {768, 1024}},
      {"a tall phone at 3: the frame's width across", {412, 915}, 3, {768, 1706}},
      {"a landscape phone at 2: the bars too", {480, 300}, 2, {960, 600}},
      {"a tablet at 2: its CSS size already shows the frame", {768, 1024}, 2, {768, 1024}},
      {"a large monitor: never fewer pixels than CSS", {1600, 2000}, 2, {1600, 2000}},
      {"a tiny canvas is still capped at 3", {30, 40}, 8, {90, 120}},
      {"a very wide page stays within the GPU's side", {9000, 100}, 1, {4096, 46}},
      {"no ratio (NaN)", {300, 400}, nan, {300, 400}},
      {"an infinite ratio", {300, 400}, inf, {300, 400}},
      {"a negative ratio", {300, 400}, -2, {300, 400}},
      {"a zero ratio", {300, 400}, 0, {300, 400}},
      {"an empty canvas", {0, 0}, 2, {2, 2}},
  };
  for (const Case& c : cases) {
    const engine::Size got = CanvasResolution::pixels(c.css, c.ratio, kDesign);
    EXPECT_EQ(got.width, c.pixels.width) << c.what;
    EXPECT_EQ(got.height, c.pixels.height) << c.what;
  }
}

TEST(CanvasResolutionTest, KeepsTheCanvasShapeSoTouchesMapAlike) {
  // SDL gives touches as fractions of the canvas: the canvas must be the CSS box scaled evenly,
  // or the bars would be computed for another shape than the page shows.
  for (const double ratio : {1.0, 1.5, 2.0, 2.75, 3.0}) {
    // The cap here is 768 / 412 = 1.86, so 1.0 and 1.5 scale freely while the larger ratios are
    // held at it. The tolerance leaves room for rounding to whole pixels.
    const engine::Size css{412, 915};
    const engine::Size got = CanvasResolution::pixels(css, ratio, kDesign);
    EXPECT_NEAR(got.width / got.height, css.width / css.height, 0.002) << ratio;
  }
}

TEST(CanvasResolutionTest, AGpuWithASmallerLimitIsHonoured) {
  const engine::Size got = CanvasResolution::pixels({1000, 3000}, 3, kDesign, 2048);
  EXPECT_LE(got.height, 2048);
  EXPECT_NEAR(got.width / got.height, 1000.0 / 3000.0, 0.002);
}

}  // namespace
}  // namespace driver
