/*
 * Draws one textured rectangle as a quad. The create functions end in createWithTexture(texture,
 * rect), where initWithTexture() stores the texture and rectangle before the sprite is
 * autoreleased. From then on the content size follows the rectangle, and draw() turns both into
 * world-space corners, which it hands to the renderer.
 */
#include "engine/node/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/node/DumpFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// A null texture gives a default Rect, which setTexture() later reads as "no rectangle yet".
Rect fullRectOf(const Texture* texture) {
  return texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                 : Rect{};
}
}  // namespace

Sprite* Sprite::create(const std::string& file) {
  return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::create() { return createWithTexture(nullptr, Rect{}); }

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createWithTexture(texture, fullRectOf(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  if (!sprite->initWithTexture(texture, rect)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  if (!init()) return false;
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(Texture* texture) {
  // One positive side is enough to count as a rectangle. A sprite showing 64x64 that is given a
  // 128x128 texture still shows the same 64x64 area.
  const bool hadRect = rect_.size.width > 0 || rect_.size.height > 0;
  texture_ = texture;
  if (!hadRect) setTextureRect(fullRectOf(texture));
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::instance().addImage(file)); }

std::string Sprite::getFile() const { return texture_ ? texture_->name() : std::string(); }

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
  if (!texture_) return;
  const Size size = getContentSize();
  Quad quad;
  quad.texture = texture_.get();
  quad.textureRect = rect_;
  // The corner order is origin, +x, +y, then both; a node transform may rotate them, so the bounds
  // below are taken over the four points.
  quad.corners[0] = world.apply(Vec2{0, 0});
  quad.corners[1] = world.apply(Vec2{size.width, 0});
  quad.corners[2] = world.apply(Vec2{0, size.height});
  quad.corners[3] = world.apply(Vec2{size.width, size.height});
  // Off-screen pictures (parked panels, tiles scrolled away) cost nothing.
  float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
  for (const Vec2& p : quad.corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!renderer.viewport().intersectsRect(Rect{minX, minY, maxX - minX, maxY - minY})) return;
  const Color3B c = getColor();
  // Rounds to the nearest step: an opacity of 0.5 is 127.5 and becomes 128.
  quad.color = {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(opacity * 255.0f))};
  quad.blend = blend_;
  quad.flipX = flipX_;
  quad.flipY = flipY_;
  renderer.drawQuad(quad);
}

void Sprite::describe(DumpFields& fields) const {
  Node::describe(fields);
  if (texture_) fields.setString("file", texture_->name());
}

}  // namespace engine
