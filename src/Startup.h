#pragma once
// The order in which a run starts, owned in one place. A headless run that will take a screenshot
// makes its offscreen renderer first, before the services and the launch (loading the GL driver and
// LLVM is the longest single step of the first frame, and the loader relocating LLVM slows by a
// fifth with anything else busy beside it), and keeps the sound engine from decoding until its
// first picture is taken (FFmpeg holds the dynamic loader a good while, as the GL driver does).
// A window run holds the sounds until its first frame is shown: FFmpeg's hundred libraries loading
// on the sound worker beside that frame hold the dynamic loader, which llvmpipe's shader compiler
// needs for the first frame's drawing, so the window waited for both. Other runs go straight from
// launching to running.
//
// Everything here happens on the engine thread, the main one: SDL's video and the GL context are
// made where SDL expects them, and no other thread runs the dynamic loader while the GL driver
// loads. The stages hold as they are for a front end that drives the frames from its own loop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class SdlRenderer;
}

namespace driver {

class Startup {
 public:
  enum class Stage {
    Launching,        // the application builds its first scene
    HoldingSounds,    // frames run; no sound is decoded before the first screenshot (or frame shown)
    ReleasingSounds,  // the first picture is made: decoding is let go before the next frame
    Running,          // nothing is held
  };

  // A run that takes a screenshot (`screenshotRun`) makes a renderer of `design` size now. What
  // making it logs is held until the renderer is taken, so the trace reads as if it had been made
  // then.
  // A window run (`windowRun`) holds its sounds until its first frame is shown.
  // Such a run also has the pictures `readAhead` (asset names) decoded on worker threads while the
  // renderer is made: decoding is libpng and zlib, linked, so no worker opens a library. What the
  // launch did not ask for is forgotten when it ends.
  Startup(bool screenshotRun, engine::Size design, bool windowRun = false,
          const std::vector<std::string>& readAhead = {});
  ~Startup();
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  Stage stage() const { return stage_; }
  // Whether the sound engine is to be set up holding its decodes.
  bool holdsSounds() const { return holdsSounds_; }

  // After the application's launch handler, whether it succeeded or not.
  void launched();
  // Before each frame: true once, when the sound engine is to be let decode now.
  bool releaseSoundsNow();
  // A screenshot was attempted (written or not): the first one ends the hold.
  void screenshotTaken();
  // A frame was drawn and shown in the window: the first one ends the hold.
  void frameShown();

  // The renderer made ahead (null when it could not be made), when one was made with `design`
  // size; logs what making it logged and gives the texture cache its limit. Its attempt counts as
  // the caller's. Once only: later calls, and a call with another size, answer nothing.
  std::optional<std::unique_ptr<engine::SdlRenderer>> takeRenderer(engine::Size design);
  // Lets a renderer made ahead and never taken go.
  void dropRenderer();

 private:
  Stage stage_ = Stage::Launching;
  bool holdsSounds_;
  bool madeAhead_ = false;
  bool readAhead_ = false;
  engine::Size design_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::vector<std::string> held_;
};

// For log lines and test messages.
const char* stageName(Startup::Stage stage);

}  // namespace driver
