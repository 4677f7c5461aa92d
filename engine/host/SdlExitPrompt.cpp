#include "engine/host/SdlExitPrompt.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

bool SdlExitPrompt::askToQuit() {
  enum { kStay = 0, kQuit = 1 };
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kStay, "Stay"},
      {0, kQuit, "Quit"},
  };
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.window = parent_;
  const std::string message = question();
  box.title = title().c_str();
  box.message = message.c_str();
  box.numbuttons = static_cast<int>(SDL_arraysize(buttons));
  box.buttons = buttons;
  int pressed = kStay;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    warn("exit page: the dialog could not be shown (%s); staying", SDL_GetError());
    return false;
  }
  return pressed == kQuit;
}

}  // namespace engine
