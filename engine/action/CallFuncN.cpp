#include "engine/action/CallFuncN.h"

#include "engine/base/Log.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  if (!function) log("CallFuncN: created without a function; it will do nothing");
  return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::perform() {
  if (function_) function_(target_);
}

}  // namespace engine
