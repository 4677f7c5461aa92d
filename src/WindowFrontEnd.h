#pragma once
// Desktop play: a resizable window, named after the product, showing the application's design area
// whole (scaled to fit the screen at start, centred, bars beside it), the mouse and a touch screen as
// touches, the back key, F11 for full screen, the background and foreground handlers as the window
// loses and regains focus. The game still advances exactly 1/60 s a frame, paced to the wall
// clock, so what the player did replays headless frame for frame (--record).
//
// Without a display it says so in one line and suggests --headless, rather than failing somewhere
// inside SDL.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandList.h"
#include "ScriptCommand.h"
#include "Session.h"
#include "engine/base/Types.h"

namespace engine {
class Application;
}

namespace driver {

struct WindowRun {
  SessionSetup session;
  const CommandList* script = nullptr;
  std::optional<int64_t> frameLimit;
  std::string screenshotPath;
  std::string recordPath;
  // The window's title; with the version, the recording's header names it.
  std::string productName;
  // Shown in the recording's header, with the seed, language and endpoint a replay needs.
  std::string version;
  std::string analyticsUrl;
  // Called with the frames run so far before each frame's events are read (tests push SDL events).
  std::function<void(uint64_t frame)> beforeEvents;
};

class WindowFrontEnd {
 public:
  // The window's starting share of the screen's usable height (or width).
  static constexpr float kScreenShare = 0.9f;
  // How long a recorded launch waits at most for its requests to go out.
  static constexpr std::chrono::milliseconds kLaunchSendWait{2000};

  // Exit status: 0 when the player closed the window (or the run ended), 1 when there is no display
  // or the game could not start, 2 when the recording cannot be written.
  static int run(engine::Application& app, WindowRun& run);

  // The starting window size: the design area scaled (never up) to kScreenShare of `usable`.
  static engine::Size initialWindowSize(engine::Size design, engine::Size usable);
};

}  // namespace driver
