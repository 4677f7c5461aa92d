// The software canvas draws an unrotated quad row by row; what it makes must be what the per-pixel
// sampling rule gives (the make-up scene's still picture and every rubbed-off cream rely on it).
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "media/MediaFixture.h"

namespace mediatest {
namespace {

using engine::PixelCanvas;
using engine::Quad;
using engine::Vec2;

// A picture whose every texel has its own colour, so a texel taken from the wrong place shows.
engine::Texture* numbered(int w, int h, uint8_t alpha) {
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 13 + 1);
      p[1] = static_cast<uint8_t>(y * 29 + 2);
      p[2] = static_cast<uint8_t>((x + y) * 7);
      p[3] = alpha;
    }
  return engine::Texture::createWithPixels(w, h, std::move(px), "numbered.png");
}

Quad upright(const engine::Texture* t, float x, float y, float w, float h) {
  Quad q;
  q.texture = t;
  q.textureRect = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x, y + h};
  q.corners[3] = {x + w, y + h};
  return q;
}

// What an opaque, untinted quad must leave at canvas point (x, y): the texel its centre samples
// (nearest, origin top-left, edges clamped), or the background outside the quad.
std::vector<uint8_t> expectedOpaque(const Quad& q, int cw, int ch, uint8_t background) {
  std::vector<uint8_t> out(static_cast<size_t>(cw * ch * 4), background);
  const engine::Texture* t = q.texture;
  const Vec2 o = q.corners[0];
  const float w = q.corners[1].x - o.x, h = q.corners[2].y - o.y;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      float s = (x + 0.5f - o.x) * h / (w * h), u = w * (y + 0.5f - o.y) / (w * h);
      if (s < 0 || s >= 1 || u < 0 || u >= 1) continue;
      if (q.flipX) s = 1 - s;
      if (q.flipY) u = 1 - u;
      const int ix = std::clamp(static_cast<int>(q.textureRect.minX() + s * q.textureRect.size.width), 0,
                                t->width() - 1);
      const int iy = std::clamp(static_cast<int>(q.textureRect.minY() + (1 - u) * q.textureRect.size.height),
                                0, t->height() - 1);
      const uint8_t* p = &t->pixels()[static_cast<size_t>((iy * t->width() + ix) * 4)];
      std::copy(p, p + 4, &out[static_cast<size_t>(((ch - 1 - y) * cw + x) * 4)]);
    }
  return out;
}

TEST_F(MediaTest, AnUprightQuadTakesEachPixelFromTheTexelItsCentreFalls) {
  engine::Texture* t = numbered(7, 5, 255);
  struct Case {
    const char* what;
    float x, y, w, h;
    bool flipX, flipY;
    engine::Rect rect;
  };
  const Case cases[] = {
      {"one to one", 3, 2, 7, 5, false, false, {0, 0, 7, 5}},
      {"enlarged at a fraction", 1.25f, 0.5f, 17.5f, 11, false, false, {0, 0, 7, 5}},
      {"shrunk", 2, 3, 4, 3, false, false, {0, 0, 7, 5}},
      {"flipped both ways", 0.5f, 1.5f, 12, 9, true, true, {0, 0, 7, 5}},
      {"partly off the canvas", -4.5f, 10, 14, 12, false, false, {0, 0, 7, 5}},
      {"a part of the texture", 2, 2, 9, 6, true, false, {2, 1, 3, 3}},
      {"drawn leftwards and down", 18, 15, -12, -10, false, false, {0, 0, 7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelCanvas canvas(20, 16);
    canvas.clear({9, 9, 9, 9});
    Quad q = upright(t, c.x, c.y, c.w, c.h);
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    q.textureRect = c.rect;
    canvas.drawQuad(q);
    EXPECT_EQ(canvas.pixels(), expectedOpaque(q, 20, 16, 9));
  }
}

// Blending does not depend on how a quad is laid: a one-colour square drawn upright and the same
// square turned a quarter must blend every pixel alike (the turned one takes the per-pixel path).
TEST_F(MediaTest, AnUprightQuadBlendsAsATurnedOneDoes) {
  struct Case {
    const char* what;
    engine::Color4B texel, tint;
    engine::BlendFunc blend;
    engine::ColorMask mask;
  };
  const Case cases[] = {
      {"translucent",
       {200, 100, 50, 128},
       {255, 255, 255, 255},
       engine::BlendFunc::ALPHA_NON_PREMULTIPLIED,
       {}},
      {"tinted opaque",
       {200, 100, 50, 255},
       {255, 128, 0, 200},
       engine::BlendFunc::ALPHA_NON_PREMULTIPLIED,
       {}},
      {"erasing alpha only",
       {0, 0, 0, 255},
       {255, 255, 255, 255},
       engine::BlendFunc::ERASE,
       {false, false, false, true}},
      {"opaque, colour masked",
       {10, 20, 30, 255},
       {255, 255, 255, 255},
       engine::BlendFunc::ALPHA_NON_PREMULTIPLIED,
       {true, false, true, true}},
      {"additive", {90, 90, 200, 100}, {255, 255, 255, 255}, engine::BlendFunc::ADDITIVE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Texture* t = solidTexture(4, 4, c.texel);
    Quad straight = upright(t, 3, 3, 8, 8);
    Quad turned = straight;
    turned.corners[0] = {11, 3};
    turned.corners[1] = {11, 11};
    turned.corners[2] = {3, 3};
    turned.corners[3] = {3, 11};
    PixelCanvas a(14, 14), b(14, 14);
    for (PixelCanvas* canvas : {&a, &b}) {
      canvas->clear({40, 160, 220, 190});
      canvas->setColorMask(c.mask);
    }
    for (Quad* q : {&straight, &turned}) {
      q->color = c.tint;
      q->blend = c.blend;
    }
    a.drawQuad(straight);
    b.drawQuad(turned);
    EXPECT_EQ(a.pixels(), b.pixels());
    const engine::Color4B centre = a.pixelAt(7, 7);
    EXPECT_FALSE(centre.r == 40 && centre.g == 160 && centre.b == 220 && centre.a == 190) << "drew nothing";
  }
}

// At its own size a quad's rows are copied in runs: clear, opaque and soft texels side by side
// must come out as each texel drawn alone by the per-pixel path (a one-pixel quad turned a quarter).
TEST_F(MediaTest, AnUprightQuadAtItsOwnSizeBlendsEveryTexelAsATurnedOneDoes) {
  const int w = 9, h = 4;
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  const uint8_t alphas[] = {0, 255, 255, 128, 255, 0, 0, 7, 255};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(20 * x + y);
      p[1] = static_cast<uint8_t>(200 - 9 * x);
      p[2] = static_cast<uint8_t>(40 * y);
      p[3] = alphas[(x + y) % 9];
    }
  engine::Texture* t = engine::Texture::createWithPixels(w, h, std::move(px), "runs.png");
  PixelCanvas straight(14, 10), apart(14, 10);
  for (PixelCanvas* canvas : {&straight, &apart}) canvas->clear({90, 30, 160, 200});
  straight.drawQuad(upright(t, 3, 2, w, h));
  for (int ty = 0; ty < h; ++ty)
    for (int tx = 0; tx < w; ++tx) {
      const float cx = 3.0f + tx, cy = 2.0f + (h - 1 - ty);
      Quad one;
      one.texture = t;
      one.textureRect = {static_cast<float>(tx), static_cast<float>(ty), 1, 1};
      one.corners[0] = {cx + 1, cy};
      one.corners[1] = {cx + 1, cy + 1};
      one.corners[2] = {cx, cy};
      one.corners[3] = {cx, cy + 1};
      apart.drawQuad(one);
    }
  EXPECT_TRUE(straight.pixels() == apart.pixels());
}

}  // namespace
}  // namespace mediatest
