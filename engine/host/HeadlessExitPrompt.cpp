/*
 * Answers the quit question with a preset value and counts how often it was asked.
 */
#include "engine/host/HeadlessExitPrompt.h"

#include "engine/base/Log.h"

namespace engine {

bool HeadlessExitPrompt::askToQuit() {
  ++asked_;
  log("exit page: %s (no one to ask in a headless run)", answerQuit_ ? "quitting" : "staying");
  return answerQuit_;
}

}  // namespace engine
