/*
 * Walks the scene tree for layers that listen to the keypad and calls them once per queued back
 * key.
 */
#include "engine/input/KeypadDispatcher.h"

#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

namespace engine {

void KeypadDispatcher::dispatchQueued(Scene* scene) {
  // Taken and zeroed before the handlers run, so a back key queued by a handler waits for the next
  // dispatchQueued().
  const size_t count = pendingBackKeys_;
  pendingBackKeys_ = 0;
  for (size_t i = 0; i < count; ++i) dispatchBackKey(scene);
}

void KeypadDispatcher::collect(Node* node, std::vector<RefPtr<Layer>>& out) {
  if (Layer* layer = node->asLayer()) {
    if (layer->isKeypadEnabled()) out.emplace_back(layer);
  }
  for (Node* child : node->getChildren()) collect(child, out);
}

void KeypadDispatcher::dispatchBackKey(Scene* scene) {
  if (!scene) return;
  RefPtr<Scene> keepScene(scene);
  std::vector<RefPtr<Layer>> layers;
  collect(scene, layers);
  for (const RefPtr<Layer>& layer : layers) {
    if (layer->isKeypadEnabled()) layer->onBackKey();
  }
}

}  // namespace engine
