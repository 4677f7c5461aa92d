#pragma once
// The exit page of the window build: a small dialog asking "Quit Lumi Salon?" with Quit and Stay.
// Stay is the default and what Escape answers, so a stray key press never ends the game.
#include "engine/host/ExitPrompt.h"

struct SDL_Window;

namespace engine {

class SdlExitPrompt : public ExitPrompt {
 public:
  explicit SdlExitPrompt(SDL_Window* parent = nullptr) : parent_(parent) {}
  void setParent(SDL_Window* parent) { parent_ = parent; }
  bool askToQuit() override;

 private:
  SDL_Window* parent_;
};

}  // namespace engine
