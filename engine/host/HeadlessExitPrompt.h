#pragma once
// The exit page of a headless run: nobody is there to answer, so it stays (and logs that it did).
// The answer can be set, so a test can check what quitting does.
#include "engine/host/ExitPrompt.h"

namespace engine {

class HeadlessExitPrompt : public ExitPrompt {
 public:
  explicit HeadlessExitPrompt(bool answerQuit = false) : answerQuit_(answerQuit) {}
  bool askToQuit() override;
  int timesAsked() const { return asked_; }

 private:
  bool answerQuit_;
  int asked_ = 0;
};

}  // namespace engine
