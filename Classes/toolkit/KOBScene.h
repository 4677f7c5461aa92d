#pragma once
// The scene a screen's scene() factory hands out: a new scene holding the screen's layer as its
// only child. Kept in one place so every screen wraps its layer, and reports a layer that could not
// be built, the same way.
namespace engine {
class Layer;
class Scene;
}  // namespace engine

class KOBScene {
 public:
  // A new auto-released scene holding `layer`; null, with the log line "`name`: the screen could
  // not be built", when `layer` is null (its create() failed).
  static engine::Scene* sceneWith(engine::Layer* layer, const char* name);
};
