#include "engine/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Only the colour factors depend on `channel`; the alpha factors give the same weight to all four.
float factor(BlendFactor f, const float src[4], const float dst[4], int channel) {
  switch (f) {
    case BlendFactor::Zero:
      return 0;
    case BlendFactor::One:
      return 1;
    case BlendFactor::SrcAlpha:
      return src[3];
    case BlendFactor::OneMinusSrcAlpha:
      return 1 - src[3];
    case BlendFactor::DstAlpha:
      return dst[3];
    case BlendFactor::OneMinusDstAlpha:
      return 1 - dst[3];
    case BlendFactor::SrcColor:
      return src[channel];
    case BlendFactor::OneMinusSrcColor:
      return 1 - src[channel];
    case BlendFactor::DstColor:
      return dst[channel];
    case BlendFactor::OneMinusDstColor:
      return 1 - dst[channel];
  }
  return 1;
}

// Texel of `texture` at pixel (x, y), origin top-left, clamped to the edges; white without one.
void texel(const Texture* texture, float x, float y, float out[4]) {
  // White is neutral under the tint multiplication, so an untextured shape comes out in its plain
  // colour.
  if (!texture || texture->pixels().empty()) {
    out[0] = out[1] = out[2] = out[3] = 1;
    return;
  }
  const int w = texture->width(), h = texture->height();
  // Truncation differs from floor only below zero, where both clamp to the first texel.
  const int ix = std::clamp(static_cast<int>(x), 0, w - 1);
  const int iy = std::clamp(static_cast<int>(y), 0, h - 1);
  const uint8_t* p =
      &texture->pixels()[(static_cast<size_t>(iy) * static_cast<size_t>(w) + static_cast<size_t>(ix)) * 4];
  for (int k = 0; k < 4; ++k) out[k] = p[k] / 255.0f;
}

}  // namespace

// Negative sizes become zero, giving an empty canvas. The sizes are widened before multiplying so
// the byte count is not computed in int. Pixels start as transparent black.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

void PixelCanvas::clear(Color4B c) {
  if (pixels_.empty()) return;
  // One pixel, then the filled part doubled until the picture is full: a few large copies.
  const uint8_t colour[4] = {c.r, c.g, c.b, c.a};
  std::copy(colour, colour + 4, pixels_.begin());
  for (size_t filled = 4; filled < pixels_.size();) {
    const size_t n = std::min(filled, pixels_.size() - filled);
    std::copy_n(pixels_.begin(), n, pixels_.begin() + static_cast<std::ptrdiff_t>(filled));
    filled += n;
  }
}

Color4B PixelCanvas::pixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // On a canvas 10 wide and 4 high, point (2, 0) is in stored row 3, so its bytes start at (3 * 10
  // + 2) * 4 = 128.
  const uint8_t* p =
      &pixels_[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
               4];
  return {p[0], p[1], p[2], p[3]};
}

// Copies the rows as they are, since they are already stored top to bottom.
bool PixelCanvas::readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
  rgba = pixels_;
  width = width_;
  height = height_;
  return true;
}

void PixelCanvas::blendPixel(size_t index, const float src[4], BlendFunc blend) {
  // A fully transparent texel under the usual blends leaves the pixel as it is; most of a cut-out
  // picture is such texels, and skipping them keeps a window-sized still picture quick to take.
  if (src[3] == 0 && blend.dst == BlendFactor::OneMinusSrcAlpha &&
      (blend.src == BlendFactor::SrcAlpha || blend.src == BlendFactor::Zero))
    return;
  uint8_t* p = &pixels_[index];
  // An opaque texel under the usual blend, every channel written, simply replaces the pixel.
  if (src[3] == 1 && blend.src == BlendFactor::SrcAlpha && blend.dst == BlendFactor::OneMinusSrcAlpha &&
      mask_.r && mask_.g && mask_.b && mask_.a) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::clamp(src[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    return;
  }
  const float dst[4] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  // The usual blend, every channel written: the loop below with its factors spelled out (the same
  // sums in the same order), for the soft edges of every cut-out picture.
  if (blend.src == BlendFactor::SrcAlpha && blend.dst == BlendFactor::OneMinusSrcAlpha && mask_.r &&
      mask_.g && mask_.b && mask_.a) {
    const float keep = 1 - src[3];
    for (int k = 0; k < 3; ++k)
      p[k] = static_cast<uint8_t>(std::clamp(src[k] * src[3] + dst[k] * keep, 0.0f, 1.0f) * 255.0f + 0.5f);
    p[3] = static_cast<uint8_t>(std::clamp(src[3] * 1.0f + dst[3] * keep, 0.0f, 1.0f) * 255.0f + 0.5f);
    return;
  }
  const bool write[4] = {mask_.r, mask_.g, mask_.b, mask_.a};
  for (int k = 0; k < 4; ++k) {
    if (!write[k]) continue;
    // Alpha as the GPU backend blends it: src-alpha on alpha would square it.
    const BlendFactor sf = (k == 3 && blend.src == BlendFactor::SrcAlpha) ? BlendFactor::One : blend.src;
    const float v = src[k] * factor(sf, src, dst, k) + dst[k] * factor(blend.dst, src, dst, k);
    // Rounds half up, as lround does for the non-negative values the clamp leaves.
    p[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
}

void PixelCanvas::drawQuad(const Quad& quad) {
  // The quad is an affine image of its texture rectangle: corner 0 plus s * right + t * up.
  const Vec2 origin = quad.corners[0];
  const Vec2 right = quad.corners[1] - origin;
  const Vec2 up = quad.corners[2] - origin;
  const float det = right.x * up.y - right.y * up.x;
  if (std::fabs(det) < 1e-6f) return;
  float minX = origin.x, maxX = origin.x, minY = origin.y, maxY = origin.y;
  for (const Vec2& c : quad.corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(minX))),
            x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
            y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  const float tint[4] = {quad.color.r / 255.0f, quad.color.g / 255.0f, quad.color.b / 255.0f,
                         quad.color.a / 255.0f};
  const Rect& r = quad.textureRect;
  if (right.y == 0 && up.x == 0 && quad.texture && !quad.texture->pixels().empty()) {
    drawUprightQuad(quad, x0, x1, y0, y1, det, tint);
    return;
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f - origin.x, py = y + 0.5f - origin.y;
      float s = (px * up.y - py * up.x) / det;
      float t = (right.x * py - right.y * px) / det;
      if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
      if (quad.flipX) s = 1 - s;
      if (quad.flipY) t = 1 - t;
      float src[4];
      texel(quad.texture, r.minX() + s * r.size.width, r.minY() + (1 - t) * r.size.height, src);
      for (int k = 0; k < 4; ++k) src[k] *= tint[k];
      blendPixel(
          (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4,
          src, quad.blend);
    }
  }
}

void PixelCanvas::drawUprightQuad(const Quad& quad, int x0, int x1, int y0, int y1, float det,
                                  const float tint[4]) {
  // Unrotated, the texture column of a pixel depends on its column alone and the texture row on
  // its row alone: each is worked out once, with the very expressions drawQuad uses for every
  // pixel, so the pixels come out the same. A window-sized still picture is 800,000 pixels, and
  // two divisions and a clamp for each of them made the first cream frame take 40 ms.
  const Vec2 origin = quad.corners[0];
  const Vec2 right = quad.corners[1] - origin;
  const Vec2 up = quad.corners[2] - origin;
  const Rect& r = quad.textureRect;
  const Texture* texture = quad.texture;
  const int w = texture->width(), h = texture->height();
  columns_.clear();
  for (int x = x0; x <= x1; ++x) {
    const float px = x + 0.5f - origin.x, py = y0 + 0.5f - origin.y;
    float s = (px * up.y - py * up.x) / det;
    if (s < 0 || s >= 1) {
      columns_.push_back(-1);
      continue;
    }
    if (quad.flipX) s = 1 - s;
    columns_.push_back(std::clamp(static_cast<int>(r.minX() + s * r.size.width), 0, w - 1));
  }
  const bool plain = tint[0] == 1 && tint[1] == 1 && tint[2] == 1 && tint[3] == 1 &&
                     quad.blend.src == BlendFactor::SrcAlpha &&
                     quad.blend.dst == BlendFactor::OneMinusSrcAlpha && mask_.r && mask_.g && mask_.b &&
                     mask_.a;
  const uint8_t* texels = texture->pixels().data();
  // Drawn at its own size, unflipped (as the still picture's layers are), a row of the quad is a
  // run of one texture row: its opaque stretches are copied whole.
  int first = 0, last = static_cast<int>(columns_.size()) - 1;
  while (first <= last && columns_[static_cast<size_t>(first)] < 0) ++first;
  while (last >= first && columns_[static_cast<size_t>(last)] < 0) --last;
  bool runs = plain && first <= last;
  for (int i = first; runs && i <= last; ++i)
    runs = columns_[static_cast<size_t>(i)] == columns_[static_cast<size_t>(first)] + (i - first);
  for (int y = y0; y <= y1; ++y) {
    const float px = x0 + 0.5f - origin.x, py = y + 0.5f - origin.y;
    float t = (right.x * py - right.y * px) / det;
    if (t < 0 || t >= 1) continue;
    if (quad.flipY) t = 1 - t;
    const int iy = std::clamp(static_cast<int>(r.minY() + (1 - t) * r.size.height), 0, h - 1);
    const uint8_t* row = texels + static_cast<size_t>(iy) * static_cast<size_t>(w) * 4;
    uint8_t* out = &pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) * 4];
    if (runs) {
      const uint8_t* from = row + static_cast<size_t>(columns_[static_cast<size_t>(first)]) * 4;
      uint8_t* to = out + static_cast<size_t>(x0 + first) * 4;
      const int n = last - first + 1;
      for (int i = 0; i < n;) {
        const uint8_t alpha = from[static_cast<size_t>(i) * 4 + 3];
        if (alpha == 0) {
          ++i;
        } else if (alpha == 255) {
          int end = i + 1;
          while (end < n && from[static_cast<size_t>(end) * 4 + 3] == 255) ++end;
          std::copy(from + static_cast<size_t>(i) * 4, from + static_cast<size_t>(end) * 4,
                    to + static_cast<size_t>(i) * 4);
          i = end;
        } else {
          float src[4];
          for (int k = 0; k < 4; ++k) src[k] = from[static_cast<size_t>(i) * 4 + k] / 255.0f * tint[k];
          blendPixel(static_cast<size_t>(to + static_cast<size_t>(i) * 4 - pixels_.data()), src, quad.blend);
          ++i;
        }
      }
      continue;
    }
    for (int x = x0; x <= x1; ++x) {
      const int ix = columns_[static_cast<size_t>(x - x0)];
      if (ix < 0) continue;
      const uint8_t* p = row + static_cast<size_t>(ix) * 4;
      // An untinted texel under the usual blend: a clear one leaves the pixel, an opaque one is
      // copied (what blendPixel makes of both, byte for byte).
      if (plain && p[3] == 0) continue;
      if (plain && p[3] == 255) {
        std::copy(p, p + 4, out + static_cast<size_t>(x) * 4);
        continue;
      }
      float src[4];
      for (int k = 0; k < 4; ++k) src[k] = p[k] / 255.0f * tint[k];
      blendPixel(
          (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4,
          src, quad.blend);
    }
  }
}

void PixelCanvas::drawMesh(const Mesh& mesh) {
  // One or two vertices left over at the end are ignored, and an empty list draws nothing.
  for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[i];
    const MeshVertex& b = mesh.vertices[i + 1];
    const MeshVertex& c = mesh.vertices[i + 2];
    // Twice the signed area of the triangle. Its sign cancels in the weights below, so both
    // windings are drawn.
    const float det = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                      (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (std::fabs(det) < 1e-6f) continue;
    const int x0 =
        std::max(0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
    const int x1 = std::min(
        width_ - 1, static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
    const int y0 =
        std::max(0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
    const int y1 = std::min(
        height_ - 1, static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        // wb and wc are the shares of corners b and c at the pixel centre. For a (0, 0), b (4, 0),
        // c (0, 4), pixel (1, 0) gives wb = 6 / 16 = 0.375 and wc = 2 / 16 = 0.125, leaving wa =
        // 0.5.
        const float wb = ((px - a.position.x) * (c.position.y - a.position.y) -
                          (c.position.x - a.position.x) * (py - a.position.y)) /
                         det;
        const float wc = ((b.position.x - a.position.x) * (py - a.position.y) -
                          (px - a.position.x) * (b.position.y - a.position.y)) /
                         det;
        const float wa = 1 - wb - wc;
        // A negative weight means the centre lies beyond the edge opposite that corner.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        float src[4];
        // Vertex texture coordinates already count from the top of the picture, so there is no
        // vertical flip as in drawQuad.
        texel(mesh.texture, wa * a.texCoord.x + wb * b.texCoord.x + wc * c.texCoord.x,
              wa * a.texCoord.y + wb * b.texCoord.y + wc * c.texCoord.y, src);
        // Corner colours are mixed by the same weights, so tint and opacity fade smoothly across
        // the triangle.
        const float tint[4] = {(wa * a.color.r + wb * b.color.r + wc * c.color.r) / 255.0f,
                               (wa * a.color.g + wb * b.color.g + wc * c.color.g) / 255.0f,
                               (wa * a.color.b + wb * b.color.b + wc * c.color.b) / 255.0f,
                               (wa * a.color.a + wb * b.color.a + wc * c.color.a) / 255.0f};
        for (int k = 0; k < 4; ++k) src[k] *= tint[k];
        blendPixel(
            (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4,
            src, mesh.blend);
      }
    }
  }
}

}  // namespace engine
