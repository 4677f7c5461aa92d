#pragma once
// The exit page of the window build: a small dialog asking "Quit <product>?" (the front end names
// the product) with Quit and Stay. Stay is the default and what Escape answers, so a stray key
// press never ends the game.
#include <string>

#include "engine/host/ExitPrompt.h"

struct SDL_Window;

namespace engine {

class SdlExitPrompt : public ExitPrompt {
 public:
  explicit SdlExitPrompt(std::string productName, SDL_Window* parent = nullptr)
      : productName_(std::move(productName)), parent_(parent) {}
  void setParent(SDL_Window* parent) { parent_ = parent; }
  bool askToQuit() override;

  // The dialog's title and question.
  const std::string& title() const { return productName_; }
  std::string question() const { return productName_.empty() ? "Quit?" : "Quit " + productName_ + "?"; }

 private:
  std::string productName_;
  SDL_Window* parent_;
};

}  // namespace engine
