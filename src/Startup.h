#pragma once
// The order in which a run starts, owned in one place. A headless run that will take a screenshot
// starts making its offscreen renderer first (the longest single step, OffscreenPreparation), waits
// for the GL driver to load before the application launches (the loader relocating LLVM slows by a
// fifth with pictures decoding beside it), and keeps the sound engine from decoding until its first
// picture is taken (FFmpeg holds the dynamic loader a good while, as the GL driver does). Other
// runs go straight from launching to running.
//
// Every step is a call from the engine thread, so the stages hold as well when everything runs on
// one thread (the renderer is then made before the launch, and nothing waits).
#include <memory>
#include <optional>

#include "engine/base/Types.h"

namespace engine {
class SdlRenderer;
}

namespace driver {

class OffscreenPreparation;

class Startup {
 public:
  enum class Stage {
    PreparingRenderer,  // the offscreen renderer is being made; the launch waits for its GL driver
    Launching,          // the application builds its first scene
    HoldingSounds,      // frames run; no sound is decoded before the first screenshot
    ReleasingSounds,    // the first screenshot is taken: decoding is let go before the next frame
    Running,            // nothing is held
  };

  // A run that takes a screenshot (`screenshotRun`) begins making a renderer of `design` size now.
  Startup(bool screenshotRun, engine::Size design);
  // Waits for a renderer still being made and lets it go, unused.
  ~Startup();
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;

  Stage stage() const { return stage_; }
  // Whether the sound engine is to be set up holding its decodes.
  bool holdsSounds() const { return holdsSounds_; }

  // Before the application's launch handler: returns once the GL driver is loaded (or making the
  // renderer is over).
  void beginLaunch();
  // After it, whether it succeeded or not.
  void endLaunch();
  // Before each frame: true once, when the sound engine is to be let decode now.
  bool releaseSoundsNow();
  // A screenshot was attempted (written or not): the first one ends the hold.
  void screenshotTaken();

  // The renderer made ahead (null when it could not be made), when one was begun with `design`
  // size; logs what making it logged. Its attempt counts as the caller's. Once only: later calls,
  // and a call with another size, answer nothing.
  std::optional<std::unique_ptr<engine::SdlRenderer>> takeRenderer(engine::Size design);
  // Waits for a renderer still being made and lets it go, unused (before the services go: making
  // it holds the sound engine's decodes back).
  void dropRenderer();

 private:
  Stage stage_;
  bool holdsSounds_;
  std::unique_ptr<OffscreenPreparation> preparation_;
};

// For log lines and test messages.
const char* stageName(Startup::Stage stage);

}  // namespace driver
