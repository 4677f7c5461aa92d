/*
 * Makes plain and colour layers through one function and tells them apart by filled_, which
 * decides whether colour is set and whether draw paints.
 */
#include "toolkit/KOBLayer.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace {

// Colour channels come in as ints: keep them in 0..255 rather than letting them wrap.
uint8_t channel(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

}  // namespace

KOBLayer* KOBLayer::make(engine::Node* parent, bool filled, engine::Color4B colour, engine::Size size) {
  auto* layer = new KOBLayer();
  // The qualified call runs the plain Layer init even though the class derives from LayerColor;
  // size and colour are then set by hand below.
  if (!layer->Layer::init()) {
    delete layer;
    engine::log("KOBLayer: could not make a layer");
    return nullptr;
  }
  layer->filled_ = filled;
  layer->setContentSize(size);
  if (filled) {
    layer->setColor({colour.r, colour.g, colour.b});
    layer->setOpacity(colour.a);
  }
  layer->autorelease();
  if (parent) {
    parent->addChild(layer, 0);
  } else {
    engine::log("KOBLayer: no parent; the layer is not shown");
  }
  return layer;
}

// The window size is read once, at the call.
KOBLayer* KOBLayer::layerAdd(engine::Node* parent) {
  return make(parent, false, {}, engine::Director::getInstance()->getWinSize());
}

// Each channel is clamped before it becomes a byte: 300 gives 255 and -20 gives 0.
KOBLayer* KOBLayer::layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height) {
  return make(parent, true, {channel(r), channel(g), channel(b), channel(a)}, {width, height});
}

// A plain layer returns without painting, so its unset colour never shows.
void KOBLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& world, float opacity) {
  if (filled_) LayerColor::draw(renderer, world, opacity);
}

engine::Action* KOBLayer::applyAction(engine::Action* action) {
  if (!action) {
    engine::log("KOBLayer: no action to run");
    return nullptr;
  }
  return runAction(action);
}
