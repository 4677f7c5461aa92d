#pragma once
// The browser page's front end: the canvas as the window (the design area as large as fits, lilac
// bars beside it; as many pixels as the screen shows there, CanvasResolution), touches, the mouse and keys
// through SDL's browser backend into the same WindowInput the desktop uses, a main loop the browser drives
// (one game frame per 1/60 s of wall time, however often the display refreshes), the page hidden and shown as
// background and foreground, and scripts given from the page (window.lumi.script) played as `--script` plays
// them. The trace goes to the console, one JSON line each, as `--trace -` writes it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "CanvasResolution.h"
#include "CommandList.h"
#include "OptionsParser.h"
#include "ScriptCommand.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "TraceWriter.h"
#include "WindowInput.h"

namespace engine {
class Application;
class SdlRenderer;
}  // namespace engine

namespace web {

struct PageSettings {
  std::string productName;
  std::string hostActivityClass;
  std::string version;
  // Where the stored settings live: a folder the page keeps in IndexedDB.
  std::string dataDir;
  // Where the preloaded assets are.
  std::string assets;
  // QA's page (?driven): the game launches and waits before its first frame for the first
  // script, so a script plays from launch exactly as `--script` plays it, frame for frame.
  bool waitForScript = false;
};

class WebFrontEnd {
 public:
  // Frames run at most in one browser callback: after a stall (a hidden page, a slow device) the
  // game goes on from where it was instead of racing through the time it missed.
  static constexpr int kMaxCatchUpFrames = 4;

  // The one front end of the page (the browser calls back into it); null before start().
  static WebFrontEnd* instance();
  // Starts the game and hands the page's main loop to the browser. False when it cannot start.
  static bool start(engine::Application& app, const driver::DriverOptions& options, const PageSettings& page);

  // Checks `text` as a script; when it reads, plays it after any script still playing and
  // returns "", otherwise returns "LINE: message" and nothing of it runs.
  std::string playScript(const std::string& text);
  // Frames run, the median and slowest frame's work in ms, the heap's peak: one JSON object.
  std::string stats() const;

 private:
  WebFrontEnd(engine::Application& app, const driver::DriverOptions& options, const PageSettings& page);
  static void loopCallback(void* self);
  void tick();
  void runOneFrame();
  void updateFrameSize();
  // Sizes the canvas's pixels to its CSS box and the screen's pixel ratio, when they changed.
  void fitCanvas();
  void setHidden(bool hidden);

  engine::Application& app_;
  std::unique_ptr<driver::TraceWriter> trace_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::unique_ptr<driver::Session> session_;
  driver::WindowInput input_;
  std::deque<driver::CommandList> scripts_;  // the first one plays
  std::unique_ptr<driver::ScriptPlayer> player_;
  std::vector<driver::ScriptCommand> pending_;  // from the page's events, for the next frame
  double startMs_ = 0;
  uint64_t framesDue_ = 0;
  bool hidden_ = false;
  bool waitingForScript_ = false;
  std::vector<float> frameMs_;
  size_t heapPeak_ = 0;
  int maxCanvasSide_ = driver::CanvasResolution::kMaxSide;  // and no more than the GPU's side
};

}  // namespace web
