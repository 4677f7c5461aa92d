#pragma once
// Calls a function with the action's node at once (the sprite that just landed, say). The function
// may stop the node's actions, run new ones or remove the node.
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

}  // namespace engine
