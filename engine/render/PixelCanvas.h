#pragma once
// A renderer that draws into pixels in memory instead of a GPU: what a render texture draws into.
// It needs no window and no GPU, so a headless run can rub cream off a picture and read how much
// is left, and it gives the same pixels on every machine.
//
// Points map to pixels one to one with the origin at the bottom-left (row 0 of the picture is the
// top), as a window-sized render texture expects. Colour-mask writes leave the masked channels
// untouched (alpha-only erasing).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct ColorMask {
  bool r = true, g = true, b = true, a = true;
};

class PixelCanvas : public Renderer {
 public:
  PixelCanvas(int width, int height);

  std::string name() const override { return "pixels"; }
  // Clears only when a frame begins; a render texture clears on its own.
  void beginFrame(Color4B clear) override { this->clear(clear); }
  void drawQuad(const Quad& quad) override;
  void drawMesh(const Mesh& mesh) override;
  void endFrame() override {}
  Rect viewport() const override { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
  bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) override;

  void clear(Color4B colour);
  void setColorMask(ColorMask mask) { mask_ = mask; }
  ColorMask colorMask() const { return mask_; }

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA rows top to bottom.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  // The pixel at point (x, y), origin bottom-left; transparent black outside.
  Color4B pixelAt(int x, int y) const;

 private:
  // Blends one source colour (0..1, not premultiplied) into pixel `index`.
  void blendPixel(size_t index, const float src[4], BlendFunc blend);
  // drawQuad for a quad that is not rotated (most of what is drawn), row by row.
  void drawUprightQuad(const Quad& quad, int x0, int x1, int y0, int y1, float det, const float tint[4]);

  int width_, height_;
  std::vector<uint8_t> pixels_;
  ColorMask mask_;
  std::vector<int> columns_;  // drawUprightQuad's texture column of each pixel column (-1: outside)
};

}  // namespace engine
