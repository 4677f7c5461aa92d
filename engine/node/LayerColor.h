#pragma once
// A layer filled with one colour: backdrops, dimmers, coloured panels. Size, colour and opacity are
// its own; like every layer, its position names its bottom-left corner and it scales and rotates
// about its centre.
#include <string>

#include "engine/node/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  // Window-sized.
  static LayerColor* create(Color4B color);
  static LayerColor* create(Color4B color, float width, float height);

  std::string className() const override { return "LayerColor"; }

  BlendFunc getBlendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }

  void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

 protected:
  LayerColor() = default;

 private:
  bool initWith(Color4B color, Size size);
  BlendFunc blend_;
};

}  // namespace engine
