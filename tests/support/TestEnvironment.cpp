// Linked into every test program: tests never open a window or an audio device, under the
// sanitizers the leak reports of system libraries (tests/lsan.supp) are suppressed, for the test
// program itself and for the game binaries it starts, and a change of the tree during a draw fails
// the running test (the release build the tests run in only logs it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/node/DrawWalkGuard.h"

#define LUMI_LSAN_OPTIONS "suppressions=" LUMI_LSAN_SUPPRESSIONS ":print_suppressions=0"

// Read by LeakSanitizer when it starts, before any environment could be set.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return LUMI_LSAN_OPTIONS;
}

namespace {
struct TestEnvironment {
  TestEnvironment() {
    // Keep what the caller chose; only fill in the defaults.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LSAN_OPTIONS", LUMI_LSAN_OPTIONS, 0);
    engine::DrawWalkGuard::setViolationHandler([](const std::string& message) { ADD_FAILURE() << message; });
  }
} const environment;
}  // namespace
