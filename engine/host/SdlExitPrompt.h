#pragma once
// The exit page of the window build: a small dialog asking "Quit <product>?" (the front end names
// the product) with Quit and Stay. Stay is the default and what Escape answers, so a stray key
// press never ends the game.
//
// The front end may give the words in the player's language: a function asked each time the
// dialog opens (the language can change while the game runs). A word it leaves empty is said in
// English, so the dialog never shows a blank button.
#include <functional>
#include <string>

#include "engine/host/ExitPrompt.h"

struct SDL_Window;

namespace engine {

class SdlExitPrompt : public ExitPrompt {
 public:
  explicit SdlExitPrompt(std::string productName, SDL_Window* parent = nullptr)
      : productName_(std::move(productName)), parent_(parent) {}
  void setParent(SDL_Window* parent) { parent_ = parent; }
  void setWording(std::function<ExitWording()> wording) { wording_ = std::move(wording); }
  bool askToQuit() override;

  // The dialog's title, and its question and buttons as they would be shown now.
  const std::string& title() const { return productName_; }
  ExitWording wording() const;
  std::string question() const { return wording().question; }

 private:
  std::string productName_;
  SDL_Window* parent_;
  std::function<ExitWording()> wording_;
};

}  // namespace engine
