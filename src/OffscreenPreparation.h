#pragma once
// The offscreen renderer of a headless run that will take a screenshot, made on its own thread
// while the application launches: starting EGL and Mesa's llvmpipe (loading the GL driver and LLVM,
// compiling the first shaders) is the longest single step of the first frame, and needs nothing
// the launch makes. What creating it logs is held and logged by the engine thread when it takes the
// renderer, so the trace reads as if the renderer had been made there and then.
//
// Loading the GL driver (the window's part of the start, two thirds of it) is mostly the dynamic
// loader relocating LLVM, which slows by a fifth while the engine thread decodes pictures beside
// it; making the context afterwards minds much less. So the launch waits for the driver to be
// loaded (waitForDriver), and builds the title while the context is made.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class SdlRenderer;
}

namespace driver {

class OffscreenPreparation {
 public:
  // Starts making a renderer of `design` size.
  explicit OffscreenPreparation(engine::Size design);
  // Waits for it and lets it go, unused.
  ~OffscreenPreparation();
  OffscreenPreparation(const OffscreenPreparation&) = delete;
  OffscreenPreparation& operator=(const OffscreenPreparation&) = delete;

  engine::Size design() const { return design_; }
  // Returns once the GL driver is loaded, or making the renderer is over (done or failed).
  void waitForDriver();
  // Waits for the renderer (null when none could be made), logs what making it logged, and hands
  // it to the calling thread. Once only.
  std::unique_ptr<engine::SdlRenderer> take();

 private:
  void signalDriverLoaded();

  engine::Size design_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::vector<std::string> held_;
  std::mutex mutex_;
  std::condition_variable driverChanged_;
  bool driverLoaded_ = false;
  std::thread thread_;
};

}  // namespace driver
