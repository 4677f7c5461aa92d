#include "engine/render/RowCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RowCoverage::reset(int width, int height) {
  width_ = std::max(width, 0);
  rows_.assign(static_cast<size_t>(std::max(height, 0)), Row{Kind::Mixed, 0, width_});
}

void RowCoverage::update(const uint8_t* rgba, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, height());
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  for (int y = first; y < end; ++y) {
    const uint8_t* alpha = rgba + rowBytes * static_cast<size_t>(y) + 3;
    int firstShown = -1, lastShown = -1;
    bool solid = true;
    for (int x = 0; x < width_; ++x) {
      const uint8_t a = alpha[static_cast<size_t>(x) * 4];
      if (a != 255) solid = false;
      if (a != 0) {
        if (firstShown < 0) firstShown = x;
        lastShown = x;
      }
    }
    Row& row = rows_[static_cast<size_t>(y)];
    if (firstShown < 0) {
      row = {Kind::Clear, 0, 0};
    } else {
      row = {solid ? Kind::Solid : Kind::Mixed, firstShown, lastShown + 1};
    }
  }
}

void RowCoverage::footprint(float t, int size, int& lo, int& hi) const {
  const float base = std::floor(t);
  const float last = static_cast<float>(size - 1);
  lo = static_cast<int>(std::clamp(base - 1, 0.0f, last));
  hi = static_cast<int>(std::clamp(base + 1, 0.0f, last));
}

void RowCoverage::plan(const Placement& at, int minRows, long maxWaste, std::vector<Band>& bands) const {
  bands.clear();
  if (rows_.empty() || width_ <= 0 || !(at.bottom > at.top) || !(at.right > at.left)) return;
  const int rowStart = std::max(0, static_cast<int>(std::floor(at.top)));
  const int rowEnd = std::min(at.targetHeight, static_cast<int>(std::ceil(at.bottom)));
  const int colStart = std::max(0, static_cast<int>(std::floor(at.left)));
  const int colEnd = std::min(at.targetWidth, static_cast<int>(std::ceil(at.right)));
  if (rowStart >= rowEnd || colStart >= colEnd) return;
  const float perRow = (at.texBottom - at.texTop) / (at.bottom - at.top);
  const float perColumn = (at.texRight - at.texLeft) / (at.right - at.left);

  // Each target row: what the texel rows its pixels may sample hold.
  targetRows_.resize(static_cast<size_t>(rowEnd - rowStart));
  for (int p = rowStart; p < rowEnd; ++p) {
    int lo = 0, hi = 0;
    footprint(at.texTop + (static_cast<float>(p) + 0.5f - at.top) * perRow, height(), lo, hi);
    Row sampled{rows_[static_cast<size_t>(lo)].kind, width_, 0};
    for (int r = lo; r <= hi; ++r) {
      const Row& row = rows_[static_cast<size_t>(r)];
      if (row.kind != sampled.kind) sampled.kind = Kind::Mixed;
      if (row.kind != Kind::Clear) {
        sampled.first = std::min(sampled.first, row.first);
        sampled.end = std::max(sampled.end, row.end);
      }
    }
    targetRows_[static_cast<size_t>(p - rowStart)] = sampled;
  }

  // The target columns a mixed row's texel span may reach: where the footprint of a column
  // meets [first, end), widened by a column each way for rounding.
  const auto columnsOf = [&](const Row& row, int& left, int& right) {
    const float a = at.left + (static_cast<float>(row.first) - 1 - at.texLeft) / perColumn - 0.5f;
    const float b = at.left + (static_cast<float>(row.end) + 1 - at.texLeft) / perColumn - 0.5f;
    left = std::max(colStart, static_cast<int>(std::floor(std::min(a, b))) - 1);
    right = std::min(colEnd, static_cast<int>(std::ceil(std::max(a, b))) + 1);
  };

  // Runs of one kind; short clear or solid runs count as mixed. A mixed run is cut where taking
  // the next row into the band's columns would draw more than `maxWaste` pixels beyond the rows'
  // own spans.
  long drawnByRows = 0;  // of the open mixed band: its rows' own widths, summed
  for (int p = rowStart; p < rowEnd;) {
    Kind kind = targetRows_[static_cast<size_t>(p - rowStart)].kind;
    int q = p;
    while (q < rowEnd && targetRows_[static_cast<size_t>(q - rowStart)].kind == kind) ++q;
    if (kind != Kind::Mixed && q - p < minRows) kind = Kind::Mixed;
    if (kind == Kind::Solid) {
      bands.push_back({p, q, colStart, colEnd, true});
    } else if (kind == Kind::Mixed) {
      for (int r = p; r < q; ++r) {
        const Row& row = targetRows_[static_cast<size_t>(r - rowStart)];
        if (row.first >= row.end) continue;  // a clear row taken into a short run
        int left = 0, right = 0;
        columnsOf(row, left, right);
        if (left >= right) continue;
        Band* open = bands.empty() ? nullptr : &bands.back();
        if (open && (open->solid || open->bottom != r)) open = nullptr;
        if (open) {
          const int unionLeft = std::min(open->left, left), unionRight = std::max(open->right, right);
          const long area = static_cast<long>(unionRight - unionLeft) * (r + 1 - open->top);
          if (area - (drawnByRows + (right - left)) <= maxWaste) {
            open->left = unionLeft;
            open->right = unionRight;
            open->bottom = r + 1;
            drawnByRows += right - left;
            continue;
          }
        }
        bands.push_back({r, r + 1, left, right, false});
        drawnByRows = right - left;
      }
    }
    p = q;
  }
}

}  // namespace engine
