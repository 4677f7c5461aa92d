#pragma once
// Asks the player whether to quit: the desktop's stand-in for the host's exit page. Injected into
// DesktopHost so the window build can ask with a dialog and headless runs and tests never block.
#include <string>

namespace engine {

// The words of a quit question: "Quit Lumi Salon?", "Stay", "Quit" or their translations.
struct ExitWording {
  std::string question;
  std::string stay;
  std::string quit;
};

class ExitPrompt {
 public:
  virtual ~ExitPrompt() = default;
  // True when the player wants to quit.
  virtual bool askToQuit() = 0;
};

}  // namespace engine
