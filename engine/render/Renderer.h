#pragma once
// The one drawing interface the node tree talks to. Backends: the SDL renderer (window and
// offscreen) and a recording renderer for tests and benchmarks.
//
// Coordinates given here are design points (origin bottom-left); the backend maps them to pixels.
#include <cstdint>

#include "engine/base/Types.h"

namespace engine {

class Texture;

// One textured (or plain-coloured, when texture is null) quad.
struct Quad {
  const Texture* texture = nullptr;
  Rect textureRect;                // in texture pixels, origin top-left of the picture
  Vec2 corners[4];                 // world positions of bottom-left, bottom-right, top-left, top-right
  Color4B color{255, 255, 255, 255};  // tint and opacity
  BlendFunc blend;
  bool flipX = false, flipY = false;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(Color4B clear) = 0;
  virtual void drawQuad(const Quad& quad) = 0;
  virtual void endFrame() = 0;
  // The visible area in design points; nodes entirely outside it are skipped.
  virtual Rect viewport() const { return {0, 0, 768, 1024}; }
};

}  // namespace engine
