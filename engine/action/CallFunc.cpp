/*
 * Wraps a function as an instant action; an empty one is logged at creation and skipped when
 * performed.
 */
#include "engine/action/CallFunc.h"

#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
  if (!function) log("CallFunc: created without a function; it will do nothing");
  return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::perform() {
  if (function_) function_();
}

}  // namespace engine
