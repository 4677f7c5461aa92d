#pragma once
// What each row of a picture holds: only clear pixels, only solid ones, or a mix, and the columns
// from its first to its last pixel that is not clear. Drawing is fill rate on a software
// rasteriser: a clear pixel blended costs as much as any other, and blending costs more than
// writing. Knowing the rows, a large picture drawn with ordinary alpha blending is cut into bands
// of target rows: bands that would only blend clear pixels are not drawn, bands that only show
// solid pixels are written without blending, and the rest keep blending, trimmed to the columns
// that hold something. Each band draws the whole quad through a scissor, so every pixel drawn is
// computed exactly as before and the picture on screen stays the same to the bit.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class RowCoverage {
 public:
  enum class Kind : uint8_t { Clear, Mixed, Solid };

  // Forgets everything and sizes for a picture of `height` rows (every row counts as mixed and
  // full width until updated).
  void reset(int width, int height);
  // Reads rows [first, end) of `rgba` (RGBA8, rows top to bottom, `width` pixels each).
  void update(const uint8_t* rgba, int first, int end);

  int width() const { return width_; }
  int height() const { return static_cast<int>(rows_.size()); }
  Kind kind(int row) const { return rows_[static_cast<size_t>(row)].kind; }
  // The columns [first, end) between the row's first and last pixel that is not clear (empty for
  // a clear row).
  int firstColumn(int row) const { return rows_[static_cast<size_t>(row)].first; }
  int endColumn(int row) const { return rows_[static_cast<size_t>(row)].end; }

  // Where a picture lands: the quad's edges in target pixels (rows top to bottom), the texel
  // coordinates at those edges (left/right and top/bottom; swapped for a flipped picture), and the
  // target's size.
  struct Placement {
    float left = 0, right = 0, top = 0, bottom = 0;
    float texLeft = 0, texRight = 0, texTop = 0, texBottom = 0;
    int targetWidth = 0, targetHeight = 0;
  };
  // A run of target rows [top, bottom) and columns [left, right) to draw; `solid` when every pixel
  // drawn there comes from solid texels only.
  struct Band {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool solid = false;
  };
  // The bands that draw `placement` (filtered linearly, clamped at the edges) with the same
  // result as drawing it whole: nothing left out that blends a pixel that is not clear. Runs of
  // clear or solid rows shorter than `minRows` count as mixed, and a mixed band grows while it
  // draws at most `maxWaste` pixels beyond what its rows hold, so a busy picture makes a few bands,
  // not one a row.
  void plan(const Placement& placement, int minRows, long maxWaste, std::vector<Band>& bands) const;

 private:
  struct Row {
    Kind kind = Kind::Mixed;
    int first = 0, end = 0;
  };
  // What a target row or column whose centre samples at texel coordinate `t` may read: the rows
  // (or columns) floor(t - 1) to floor(t) + 1, clamped, cover both texels of a linear sample
  // with room for rounding.
  void footprint(float t, int size, int& lo, int& hi) const;
  int width_ = 0;
  std::vector<Row> rows_;
  // Reused by plan: the kind and column span of each target row.
  mutable std::vector<Row> targetRows_;
};

}  // namespace engine
