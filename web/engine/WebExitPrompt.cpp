/*
 * Refuses each request to quit: logs it and returns false.
 */
#include "WebExitPrompt.h"

#include "engine/base/Log.h"

namespace engine {

bool WebExitPrompt::askToQuit() {
  log("exit page: staying (a page has nothing to exit to)");
  return false;
}

}  // namespace engine
