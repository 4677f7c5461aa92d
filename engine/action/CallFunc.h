#pragma once
// Calls a function at once: the "then do this" step at the end of a sequence. The function may stop
// the node's actions, run new ones or remove the node.
#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);

 protected:
  explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
  void perform() override;

 private:
  std::function<void()> function_;
};

}  // namespace engine
