/*
 * Draws a sprite's picture partly, in proportion to a percentage, either as a bar or as a sweep
 * around a midpoint. Both shapes are worked out in fractions of the unit square with y upwards,
 * and converted at the end to world positions and texture coordinates. The setters clamp their
 * input, so the geometry can rely on a percentage of 0 to 100 and a midpoint inside the square.
 * The sprite supplies texture, colour, opacity and blending at each draw.
 */
#include "engine/effects/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/node/DumpFields.h"
#include "engine/node/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
Vec2 clampUnit(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// Clockwise angle from twelve o'clock of the direction `d`, in [0, 2 pi).
float clockAngle(Vec2 d) {
  // The arguments are swapped from the usual (y, x), which puts zero at the top and turns
  // clockwise: (1, 0) gives pi/2, while (-1, 0) gives -pi/2 and is lifted to 3 pi/2. A zero vector
  // gives 0.
  float a = std::atan2(d.x, d.y);
  if (a < 0) a += 2 * kPi;
  return a;
}

// Where the ray from `m` at clock angle `a` leaves the unit square.
Vec2 exitPoint(Vec2 m, float a) {
  const Vec2 d{std::sin(a), std::cos(a)};
  // Each side the ray heads for offers a distance, and the nearest wins. From (0.5, 0.5) at pi/4
  // both distances are about 0.707, giving (1, 1). The 1e-6 thresholds avoid dividing by almost
  // zero on an axis the ray barely moves along.
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
  return {m.x + d.x * t, m.y + d.y * t};
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  ProgressTimer* timer = createWithInit(new ProgressTimer());
  if (timer) timer->setSprite(sprite);
  return timer;
}

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  // The size is copied here, so call this again if the sprite's size changes later. A null sprite
  // gives an empty size and draws nothing.
  setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampUnit(midpoint); }

void ProgressTimer::setBarChangeRate(Vec2 rate) { barChangeRate_ = clampUnit(rate); }

// Example: rate (1, 0), midpoint (0, 0.5) at 25% gives half-extents 0.125 and 0.5. x runs from
// -0.125 to 0.125 and is shifted to 0..0.25, while y stays 0..1. With the midpoint at x = 0.5 the
// bar would span 0.375..0.625. No extent exceeds 1, so shifting off one edge cannot push it past
// the other.
Rect ProgressTimer::barRect() const {
  const float alpha = percentage_ / 100.0f;
  // Half-extent on each axis: full where the rate is 0, growing with alpha where it is 1.
  const Vec2 half{((1 - barChangeRate_.x) + alpha * barChangeRate_.x) / 2,
                  ((1 - barChangeRate_.y) + alpha * barChangeRate_.y) / 2};
  Vec2 lo{midpoint_.x - half.x, midpoint_.y - half.y};
  Vec2 hi{midpoint_.x + half.x, midpoint_.y + half.y};
  // A midpoint at an edge grows the bar away from that edge instead of cutting it off.
  if (lo.x < 0) {
    hi.x -= lo.x;
    lo.x = 0;
  }
  if (hi.x > 1) {
    lo.x -= hi.x - 1;
    hi.x = 1;
  }
  if (lo.y < 0) {
    hi.y -= lo.y;
    lo.y = 0;
  }
  if (hi.y > 1) {
    lo.y -= hi.y - 1;
    hi.y = 1;
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
  // drawBar and drawRadial use the sprite without checking it, so this test must come first.
  if (!sprite_ || !sprite_->getTexture() || percentage_ <= 0) return;
  const Color3B c = sprite_->getColor();
  // The two opacities multiply: 0.5 passed in with a sprite opacity of 128 gives an alpha byte of
  // 64.
  const float alpha = opacity * static_cast<float>(sprite_->getOpacity()) / 255.0f;
  const Color4B colour{c.r, c.g, c.b, static_cast<uint8_t>(std::lround(alpha * 255.0f))};
  if (type_ == Type::Bar) {
    drawBar(renderer, world, colour);
  } else {
    drawRadial(renderer, world, colour);
  }
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& world, Color4B colour) {
  const Rect part = barRect();
  if (part.size.width <= 0 || part.size.height <= 0) return;
  const Size size = getContentSize();
  // For a bar filling the bottom quarter of a texture 64 rows high, part.maxY() is 0.25, so the
  // rectangle starts at row 48 and is 16 high.
  const Rect& tex = sprite_->getTextureRect();
  Quad quad;
  quad.texture = sprite_->getTexture();
  // Fractions count from the bottom; texture rows from the top.
  quad.textureRect =
      Rect{tex.minX() + part.minX() * tex.size.width, tex.minY() + (1 - part.maxY()) * tex.size.height,
           part.size.width * tex.size.width, part.size.height * tex.size.height};
  // Corner order is bottom-left, bottom-right, top-left, top-right.
  quad.corners[0] = world.apply(Vec2{part.minX() * size.width, part.minY() * size.height});
  quad.corners[1] = world.apply(Vec2{part.maxX() * size.width, part.minY() * size.height});
  quad.corners[2] = world.apply(Vec2{part.minX() * size.width, part.maxY() * size.height});
  quad.corners[3] = world.apply(Vec2{part.maxX() * size.width, part.maxY() * size.height});
  quad.color = colour;
  quad.blend = sprite_->getBlendFunc();
  quad.flipX = sprite_->isFlipX();
  quad.flipY = sprite_->isFlipY();
  renderer.drawQuad(quad);
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& world, Color4B colour) {
  const float sweep = 2 * kPi * percentage_ / 100.0f;
  const Vec2 m = midpoint_;
  // The outline of the swept part, clockwise (or counter-clockwise) from twelve o'clock.
  std::vector<Vec2> outline;
  outline.push_back(exitPoint(m, 0));
  const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  std::vector<std::pair<float, Vec2>> byAngle;
  for (const Vec2& c : corners) {
    float a = clockAngle(c - m);
    // Mirrors the angle so that it grows counter-clockwise: the top-left corner seen from the
    // centre goes from 7 pi/4 to pi/4. Zero stays zero, as straight up is the start either way.
    if (reverse_) a = a == 0 ? 0 : 2 * kPi - a;
    byAngle.push_back({a, c});
  }
  // The outline needs its corners in sweep order, which reversing or an off-centre midpoint
  // changes.
  std::sort(byAngle.begin(), byAngle.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [a, c] : byAngle) {
    // Corners at exactly 0 or at the sweep are left out, since the end points already cover them.
    // At 25% from the centre the sweep is pi/2, so (1, 1) at pi/4 is the one corner kept and the
    // outline is (0.5, 1), (1, 1), (1, 0.5).
    if (a > 0 && a < sweep) outline.push_back(c);
  }
  outline.push_back(exitPoint(m, reverse_ ? 2 * kPi - sweep : sweep));

  const Size size = getContentSize();
  const Rect& tex = sprite_->getTextureRect();
  // Position and texture coordinate come from the same fraction, so the picture stays in place and
  // is uncovered, not stretched.
  auto vertex = [&](Vec2 f) {
    MeshVertex v;
    v.position = world.apply(Vec2{f.x * size.width, f.y * size.height});
    v.texCoord = {tex.minX() + f.x * tex.size.width, tex.minY() + (1 - f.y) * tex.size.height};
    v.color = colour;
    return v;
  };
  Mesh mesh;
  mesh.texture = sprite_->getTexture();
  mesh.blend = sprite_->getBlendFunc();
  // A fan around the midpoint: n outline points make n - 1 triangles with three vertices of their
  // own each, so the 25% example gives two triangles.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    mesh.vertices.push_back(vertex(m));
    mesh.vertices.push_back(vertex(outline[i]));
    mesh.vertices.push_back(vertex(outline[i + 1]));
  }
  renderer.drawMesh(mesh);
}

void ProgressTimer::describe(DumpFields& fields) const {
  Node::describe(fields);
  fields.setNumber("percent", percentage_);
}

}  // namespace engine
