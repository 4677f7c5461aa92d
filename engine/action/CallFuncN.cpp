/*
 * Passes the running node to a stored function, and builds four small node effects as lambdas on
 * that same class.
 */
#include "engine/action/CallFuncN.h"

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  if (!function) log("CallFuncN: created without a function; it will do nothing");
  return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::perform() {
  if (function_) function_(target_);
}

CallFuncN* Hide::create() {
  return CallFuncN::create([](Node* node) { node->setVisible(false); });
}

CallFuncN* Show::create() {
  return CallFuncN::create([](Node* node) { node->setVisible(true); });
}

CallFuncN* ToggleVisibility::create() {
  return CallFuncN::create([](Node* node) { node->setVisible(!node->isVisible()); });
}

// The node may die inside this call; ActionInstant::update touches no member after perform(), and
// the manager's walk holds the action.
CallFuncN* RemoveSelf::create() {
  return CallFuncN::create([](Node* node) { node->removeFromParent(true); });
}

}  // namespace engine
