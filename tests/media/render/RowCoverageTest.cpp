// Bands of a large picture: what they leave out must be only pixels that blend nothing but clear
// texels, what they write without blending only pixels of solid texels, and no pixel twice. Checked
// against every pixel's own linear sample, over placements a scene gives a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/RowCoverage.h"

namespace {

using engine::RowCoverage;

constexpr int kW = 64, kH = 96;

// Rows 0-31 clear, 32-63 solid, 64-95 clear but for a translucent block in columns 20-39.
std::vector<uint8_t> fixture() {
  // Alpha starts at 0, so only the solid and the translucent parts need setting below. The clear
  // rows still get colour, which shows that a row's kind rests on alpha alone.
  std::vector<uint8_t> px(static_cast<size_t>(kW * kH * 4), 0);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      uint8_t* p = &px[static_cast<size_t>((y * kW + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 4);
      p[1] = static_cast<uint8_t>(y * 2);
      if (y >= 32 && y < 64) p[3] = 255;
      if (y >= 64 && x >= 20 && x < 40) p[3] = 128;
    }
  }
  return px;
}

uint8_t alphaAt(const std::vector<uint8_t>& px, int x, int y) {
  // A linear sample near an edge reads one texel beyond the picture, and the edge texel stands in
  // for it. In the enlarged case pixel column 10 asks for texel column -1 and gets column 0.
  x = std::clamp(x, 0, kW - 1);
  y = std::clamp(y, 0, kH - 1);
  return px[static_cast<size_t>((y * kW + x) * 4 + 3)];
}

struct Case {
  const char* what;
  RowCoverage::Placement at;
};

TEST(RowCoverage, BandsDrawEveryPixelThatShowsSomethingOnceAndWriteOnlySolidOnes) {
  const std::vector<uint8_t> px = fixture();
  RowCoverage coverage;
  coverage.reset(kW, kH);
  coverage.update(px.data(), 0, kH);
  ASSERT_EQ(coverage.kind(0), RowCoverage::Kind::Clear);
  ASSERT_EQ(coverage.kind(40), RowCoverage::Kind::Solid);
  ASSERT_EQ(coverage.kind(70), RowCoverage::Kind::Mixed);
  EXPECT_EQ(coverage.firstColumn(70), 20);
  EXPECT_EQ(coverage.endColumn(70), 40);

  // Each placement gives left, right, top and bottom in target pixels, then the same four edges in
  // texels, then the target's size. A flip is a pair of texel edges in reverse order.
  const Case cases[] = {
      {"as large as it is", {100, 164, 200, 296, 0, kW, 0, kH, 768, 1024}},
      {"between pixels", {100.3f, 164.3f, 200.7f, 296.7f, 0, kW, 0, kH, 768, 1024}},
      {"enlarged", {10.5f, 170.5f, 20.25f, 260.25f, 0, kW, 0, kH, 768, 1024}},
      {"shrunk", {7, 45.4f, 9.6f, 67.2f, 0, kW, 0, kH, 768, 1024}},
      {"flipped upside down", {100, 164, 200, 296, 0, kW, kH, 0, 768, 1024}},
      {"mirrored", {100.5f, 228.5f, 200, 392, kW, 0, 0, kH, 768, 1024}},
      {"partly off the target", {-20.2f, 44, -50.6f, 45.4f, 0, kW, 0, kH, 40, 30}},
      {"part of the picture", {300, 340, 300, 350, 10, 50, 40, 90, 768, 1024}},
  };
  std::vector<RowCoverage::Band> bands;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RowCoverage::Placement& at = c.at;
    // The cases share one vector, so plan has to replace the bands of the case before, or they
    // would be counted here too.
    coverage.plan(at, 4, 0, bands);
    std::vector<int> drawn(static_cast<size_t>(at.targetWidth * at.targetHeight), 0);
    std::vector<bool> written(drawn.size(), false);
    for (const RowCoverage::Band& b : bands) {
      ASSERT_LT(b.top, b.bottom);
      ASSERT_LT(b.left, b.right);
      for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
          // Bands must come already cut to the target. This is asserted before counting, because a
          // pixel outside would index the arrays wrongly.
          ASSERT_TRUE(x >= 0 && y >= 0 && x < at.targetWidth && y < at.targetHeight);
          ++drawn[static_cast<size_t>(y * at.targetWidth + x)];
          written[static_cast<size_t>(y * at.targetWidth + x)] = b.solid;
        }
      }
    }
    int skippedInside = 0;
    // Texels per target pixel, negative along a flipped axis. Upside down, perRow is (0 - 96) /
    // (296 - 200) = -1, so pixel row 200 starts from texel row 95.
    const float perColumn = (at.texRight - at.texLeft) / (at.right - at.left);
    const float perRow = (at.texBottom - at.texTop) / (at.bottom - at.top);
    for (int y = 0; y < at.targetHeight; ++y) {
      for (int x = 0; x < at.targetWidth; ++x) {
        const size_t i = static_cast<size_t>(y * at.targetWidth + x);
        EXPECT_LE(drawn[i], 1) << "pixel " << x << "," << y << " is drawn twice";
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        // What follows applies only to pixels whose centre lies in the picture; the left and top
        // edges belong to it, the right and bottom ones do not.
        if (cx < at.left || cx >= at.right || cy < at.top || cy >= at.bottom) continue;
        // The texels a linear sample at the pixel's centre reads.
        const int x0 = static_cast<int>(std::floor(at.texLeft + (cx - at.left) * perColumn - 0.5f));
        // Texel centres lie at halves, hence the 0.5. At natural size pixel row 231 gives 31.5 -
        // 0.5 = 31 and reads rows 31 (clear) and 32 (solid), so it must be drawn but blended. Row
        // 232 reads rows 32 and 33 and may be written unblended.
        const int y0 = static_cast<int>(std::floor(at.texTop + (cy - at.top) * perRow - 0.5f));
        bool anyShown = false, allSolid = true;
        for (int ty = y0; ty <= y0 + 1; ++ty) {
          for (int tx = x0; tx <= x0 + 1; ++tx) {
            anyShown |= alphaAt(px, tx, ty) != 0;
            allSolid &= alphaAt(px, tx, ty) == 255;
          }
        }
        if (anyShown) {
          EXPECT_EQ(drawn[i], 1) << "pixel " << x << "," << y << " shows a texel but is left out";
        }
        if (written[i]) {
          EXPECT_TRUE(allSolid) << "pixel " << x << "," << y << " is written unblended";
        }
        skippedInside += drawn[i] == 0;
      }
    }
    // The picture's clear third is not drawn at all: there is something to gain.
    EXPECT_GT(skippedInside, 0);
  }
}

TEST(RowCoverage, ChangedRowsAloneAreReadAgain) {
  std::vector<uint8_t> px = fixture();
  RowCoverage coverage;
  coverage.reset(kW, kH);
  coverage.update(px.data(), 0, kH);
  // A stroke paints rows 10-12 (clear before) and clears rows 40-41 (solid before).
  for (int y = 10; y < 13; ++y) px[static_cast<size_t>((y * kW + 5) * 4 + 3)] = 200;
  for (int y = 40; y < 42; ++y)
    for (int x = 0; x < kW; ++x) px[static_cast<size_t>((y * kW + x) * 4 + 3)] = 0;
  // The end row is exclusive: 10 to 13 covers rows 10, 11 and 12. Rows outside the range keep
  // their earlier result, as rows 9 and 42 show below.
  coverage.update(px.data(), 10, 13);
  coverage.update(px.data(), 40, 42);
  EXPECT_EQ(coverage.kind(9), RowCoverage::Kind::Clear);
  EXPECT_EQ(coverage.kind(11), RowCoverage::Kind::Mixed);
  EXPECT_EQ(coverage.firstColumn(11), 5);
  // The end column is one past the last texel that shows, so the single painted column 5 gives 5
  // and 6.
  EXPECT_EQ(coverage.endColumn(11), 6);
  EXPECT_EQ(coverage.kind(41), RowCoverage::Kind::Clear);
  EXPECT_EQ(coverage.kind(42), RowCoverage::Kind::Solid);
}

}  // namespace
