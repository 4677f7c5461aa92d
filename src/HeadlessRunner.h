#pragma once
// The headless driver: launches the application in a session and runs it on the virtual clock as
// fast as the machine allows, the script deciding what happens between frames. Without a script
// it runs `--frames` frames (one when not given), enough for the first scene to take effect.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandList.h"
#include "ScriptCommand.h"

namespace driver {

class Session;

struct HeadlessRun {
  // The parsed script; null: no script.
  const CommandList* script = nullptr;
  // Stop after this many frames, even in the middle of a script.
  std::optional<int64_t> frameLimit;
  // Saved at the end of the run when not empty.
  std::string screenshotPath;
};

class HeadlessRunner {
 public:
  // Frames run without a script and without --frames.
  static constexpr int64_t kDefaultFrames = 1;

  // Exit status: 0 when the run finished, 1 when the application could not start or a screenshot
  // could not be written.
  static int run(Session& session, const HeadlessRun& run);
};

}  // namespace driver
