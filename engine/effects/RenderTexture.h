#pragma once
// A picture the game draws into: clear it to a colour, then "begin / visit(node) / end" draws
// nodes into it, and it shows itself through a sprite child with its own blend function. Drawing
// into it happens in memory (PixelCanvas), so it works in headless runs that never draw a frame,
// and the game can read what is left of it (how much cream has been rubbed away).
//
// Points map to its pixels one to one from the origin of design space: a window-sized texture
// placed at the centre of the window lines up with the scene (the make-up scene's still picture).
// A visited node is drawn with its own transform only, as if its parent sat at the origin.
#include <string>

#include "engine/base/Ref.h"
#include "engine/node/Node.h"
#include "engine/render/PixelCanvas.h"

namespace engine {

class Sprite;
class Texture;

class RenderTexture : public Node {
 public:
  // Sizes are clamped to 1..4096 pixels.
  static RenderTexture* create(int width, int height);

  std::string className() const override { return "RenderTexture"; }

  // A picture cleared to transparent and not drawn into since shows nothing: it is not drawn (on
  // the software rasteriser a full-screen picture is most of a frame), unless its blend function
  // would change what is under it even then.
  void visit(DrawContext& ctx) override;

  // Colour components 0..1.
  void clear(float r, float g, float b, float a);
  void clear(Color4B colour);
  // Writes only the channels `mask` enables while visiting (alpha only: erase without recolouring).
  void setColorMask(ColorMask mask) { canvas_.setColorMask(mask); }
  ColorMask getColorMask() const { return canvas_.colorMask(); }

  // Between begin() and end(), visit() draws nodes into the picture; end() publishes it.
  void begin();
  void visit(Node* node);
  using Node::visit;
  void end();

  // The sprite that shows the picture (centred on this node); set its blend function to choose how
  // the picture is drawn over the scene.
  Sprite* getSprite() const { return sprite_.get(); }
  Texture* getTexture() const;

  int pixelWidth() const { return canvas_.width(); }
  int pixelHeight() const { return canvas_.height(); }
  // The pixel at (x, y) of the picture, origin bottom-left.
  Color4B pixelAt(int x, int y) const { return canvas_.pixelAt(x, y); }
  // The share (0..1) of pixels whose alpha is above `alphaThreshold`.
  float coverage(uint8_t alphaThreshold = 0) const;

 protected:
  RenderTexture(int width, int height);
  bool init() override;

 private:
  void publish();

  PixelCanvas canvas_;
  RefPtr<Texture> texture_;
  RefPtr<Sprite> sprite_;
  bool drawing_ = false;
  bool blank_ = true;  // all transparent black (as made, or cleared so), nothing drawn since
};

}  // namespace engine
