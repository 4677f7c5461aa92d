#pragma once
// The offscreen renderer of a headless run that will take a screenshot, made on its own thread
// while the application launches: starting EGL and Mesa's llvmpipe (loading the GL driver and LLVM,
// compiling the first shaders) is the longest single step of the first frame, and needs nothing
// the launch makes. What creating it logs is held and logged by the engine thread when it takes the
// renderer, so the trace reads as if the renderer had been made there and then.
#include <memory>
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
  // Waits for the renderer (null when none could be made), logs what making it logged, and hands
  // it to the calling thread. Once only.
  std::unique_ptr<engine::SdlRenderer> take();

 private:
  engine::Size design_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::vector<std::string> held_;
  std::thread thread_;
};

}  // namespace driver
