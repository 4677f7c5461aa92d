#pragma once
// The scene a screen's static scene() factory returns: a new scene holding the screen's layer.
namespace engine {
class Layer;
class Scene;
}  // namespace engine

class KOBScene {
 public:
  // A new scene with `layer` as its one child; null, with the log line "<screen>: <what> could not
  // be built", when the layer's create() failed (`layer` null).
  static engine::Scene* sceneAdd(engine::Layer* layer, const char* screen, const char* what);
};
