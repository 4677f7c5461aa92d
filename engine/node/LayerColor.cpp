/*
 * Fills the layer's rectangle with a single quad. Creation sets size, colour and opacity through
 * initWith, and draw reads size and colour back from the node, so later changes show in the next
 * draw.
 */
#include "engine/node/LayerColor.h"

#include <cmath>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4B color) {
  const Size win = Director::getInstance()->getWinSize();
  return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWith(color, {width, height})) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::initWith(Color4B color, Size size) {
  if (!Layer::init()) return false;
  // Layer::init() has just applied the window size, so the requested size must be set after it.
  setContentSize(size);
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
  const Size size = getContentSize();
  Quad quad;
  quad.corners[0] = world.apply(Vec2{0, 0});
  quad.corners[1] = world.apply(Vec2{size.width, 0});
  quad.corners[2] = world.apply(Vec2{0, size.height});
  quad.corners[3] = world.apply(Vec2{size.width, size.height});
  const Color3B c = getColor();
  // The alpha comes from the opacity passed in, as a fraction: 0.5 gives 127.5, rounded to 128.
  quad.color = {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(opacity * 255.0f))};
  quad.blend = blend_;
  renderer.drawQuad(quad);
}

}  // namespace engine
