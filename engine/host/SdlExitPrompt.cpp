/*
 * Shows a two-button SDL message box and reports whether Quit was pressed. The words are worked
 * out anew for each dialog: the front end's first, then an English default for each one left
 * empty.
 */
#include "engine/host/SdlExitPrompt.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

ExitWording SdlExitPrompt::wording() const {
  ExitWording words;
  if (wording_) words = wording_();
  if (words.question.empty()) words.question = productName_.empty() ? "Quit?" : "Quit " + productName_ + "?";
  if (words.stay.empty()) words.stay = "Stay";
  if (words.quit.empty()) words.quit = "Quit";
  return words;
}

bool SdlExitPrompt::askToQuit() {
  enum { kStay = 0, kQuit = 1 };
  // Must live until the box has closed: the button labels and the message are passed as pointers
  // into these strings.
  const ExitWording words = wording();
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kStay,
       words.stay.c_str()},
      {0, kQuit, words.quit.c_str()},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent_;
  box.title = title().c_str();
  box.message = words.question.c_str();
  box.numbuttons = static_cast<int>(SDL_arraysize(buttons));
  box.buttons = buttons;
  // Any answer but kQuit, such as a dialog closed without a button, counts as staying.
  int pressed = kStay;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    warn("exit page: the dialog could not be shown (%s); staying", SDL_GetError());
    return false;
  }
  return pressed == kQuit;
}

}  // namespace engine
