#pragma once
// Sub-layers of a scene: a plain window-sized layer or a colour layer of a given size, made,
// placed and attached the way the scenes state them (z-order 0, position naming the bottom-left
// corner while the layer scales and rotates about its centre).
//
// One class serves both kinds so that scenes hold either through the same pointer type. A plain
// layer draws nothing of its own and shows as "Layer" in a dump; a colour layer fills its size.
#include <string>

#include "engine/node/LayerColor.h"

namespace engine {
class Action;
}  // namespace engine

class KOBLayer : public engine::LayerColor {
 public:
  // A plain layer (window-sized, at (0, 0)) added to `parent` at z-order 0.
  static KOBLayer* layerAdd(engine::Node* parent);
  // A colour layer of colour (r, g, b) at opacity `a` (0..255 each), `width` x `height`, added to
  // `parent` at z-order 0.
  static KOBLayer* layerAdd(engine::Node* parent, int r, int g, int b, int a, float width, float height);

  std::string className() const override { return filled_ ? "LayerColor" : "Layer"; }
  void draw(engine::Renderer& renderer, const engine::AffineTransform& world, float opacity) override;

  void applyPosition(float x, float y) { setPosition(x, y); }
  float fetchPositionX() const { return getPositionX(); }
  float fetchPositionY() const { return getPositionY(); }
  void applyScaleX(float scaleX) { setScaleX(scaleX); }
  void applyScaleY(float scaleY) { setScaleY(scaleY); }
  // Runs `action` on the layer and returns it.
  engine::Action* applyAction(engine::Action* action);

  bool isColourLayer() const { return filled_; }

 protected:
  KOBLayer() = default;

 private:
  static KOBLayer* make(engine::Node* parent, bool filled, engine::Color4B colour, engine::Size size);
  bool filled_ = false;
};
