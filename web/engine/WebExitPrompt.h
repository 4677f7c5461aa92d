#pragma once
// The title's exit page in the browser: a page has nothing to exit to (closing the tab is the
// browser's own business), so the game stays, and the log says so.
#include "engine/host/ExitPrompt.h"

namespace engine {

class WebExitPrompt : public ExitPrompt {
 public:
  bool askToQuit() override;
};

}  // namespace engine
