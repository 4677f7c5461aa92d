#pragma once
// Delivers the back key to the running scene: every layer with the keypad enabled gets onBackKey(),
// in tree order (a parent before its children, children in drawing order), whether or not it is
// visible or on screen: a screen's overlay parked far outside the window still hears the key.
// The layers are collected (and retained) before the first handler runs, and each of them hears that
// key even when an earlier handler removed it meanwhile, as a removal deferred to the end of the
// dispatch would give: a screen's back key closes its overlay, and the overlay still answers the
// same key. Being retained, none of them can be destroyed before its turn; one whose keypad an
// earlier handler switched off is skipped.
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Layer;
class Node;
class Scene;

class KeypadDispatcher {
 public:
  void queueBackKey() { ++pendingBackKeys_; }
  size_t pendingCount() const { return pendingBackKeys_; }

  // Dispatches every queued back key to `scene` (nullptr drops them).
  void dispatchQueued(Scene* scene);
  void dispatchBackKey(Scene* scene);
  void clear() { pendingBackKeys_ = 0; }

 private:
  static void collect(Node* node, std::vector<RefPtr<Layer>>& out);
  size_t pendingBackKeys_ = 0;
};

}  // namespace engine
