#pragma once
// The scene a screen's `scene()` hands to the navigation: a fresh scene holding the screen's layer.
// A layer that could not be built gives no scene (null) and one log line, so a caller never pushes
// an empty scene.
namespace engine {
class Layer;
class Scene;
}  // namespace engine

class KOBScene {
 public:
  // A new scene with `layer` as its only child; null, with a log line naming `what`, when `layer`
  // is null.
  static engine::Scene* sceneWith(engine::Layer* layer, const char* what);
};
