#pragma once
// The one drawing interface the node tree talks to. Backends: the SDL renderer (window and
// offscreen) and a recording renderer for tests and benchmarks.
//
// Coordinates given here are design points (origin bottom-left); the backend maps them to pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture;

// One textured (or plain-coloured, when texture is null) quad.
struct Quad {
  const Texture* texture = nullptr;
  Rect textureRect;                   // in texture pixels, origin top-left of the picture
  Vec2 corners[4];                    // world positions of bottom-left, bottom-right, top-left, top-right
  Color4B color{255, 255, 255, 255};  // tint and opacity
  BlendFunc blend;
  bool flipX = false, flipY = false;
};

// One corner of a free-form textured mesh (wipes, tiles, page turns).
struct MeshVertex {
  Vec2 position;                      // design points
  Vec2 texCoord;                      // texture pixels, origin top-left of the picture
  Color4B color{255, 255, 255, 255};  // tint and opacity
};

// Triangles, three vertices each, sharing one texture (null: plain colour) and blend function.
struct Mesh {
  const Texture* texture = nullptr;
  BlendFunc blend;
  std::vector<MeshVertex> vertices;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(Color4B clear) = 0;
  virtual void drawQuad(const Quad& quad) = 0;
  virtual void endFrame() = 0;
  // The visible area in design points; nodes entirely outside it are skipped.
  virtual Rect viewport() const = 0;

  // What draws the pixels ("opengles2", "software", "recording", ...), for logs and reports.
  virtual std::string name() const { return "none"; }

  virtual void drawMesh(const Mesh& mesh) { (void)mesh; }

  // Whether beginTarget really draws into textures (otherwise it is ignored).
  virtual bool supportsTargets() const { return false; }
  // Until endTarget, draws go into `target` (a texture made by Texture::createRenderTarget,
  // cleared to `clear` first) instead of the frame. Targets nest.
  virtual void beginTarget(Texture& target, Color4B clear) {
    (void)target;
    (void)clear;
  }
  virtual void endTarget() {}

  // The last finished frame, RGBA rows top to bottom at design resolution. False when this
  // backend keeps no pixels.
  virtual bool readFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    (void)rgba;
    (void)width;
    (void)height;
    return false;
  }
};

}  // namespace engine
