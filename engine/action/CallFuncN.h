#pragma once
// Calls a function with the action's node at once (the sprite that just landed, say). The function
// may stop the node's actions, run new ones or remove the node.
//
// The instant actions that only do one thing to their node (Hide, Show, ToggleVisibility,
// RemoveSelf) are factories of it, listed below.
#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);

 protected:
  explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}
  void perform() override;

 private:
  std::function<void(Node*)> function_;
};

// Hides the node at once; hiding does not stop the node's other actions.
struct Hide {
  static CallFuncN* create();
};
// Shows the node at once.
struct Show {
  static CallFuncN* create();
};
// Hides a shown node, shows a hidden one.
struct ToggleVisibility {
  static CallFuncN* create();
};
// Removes the node from its parent (with cleanup) at once: the end of a one-shot effect.
struct RemoveSelf {
  static CallFuncN* create();
};

}  // namespace engine
