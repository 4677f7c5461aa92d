/*
 * Builds the renderer on a worker thread and hands it over by joining that thread. renderer_ and
 * held_ belong to the worker until the join, so they need no lock. Only driverLoaded_, which is
 * watched while the worker still runs, is guarded by mutex_.
 */
#include "OffscreenPreparation.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace driver {

OffscreenPreparation::OffscreenPreparation(engine::Size design) : design_(design) {
  thread_ = std::thread([this] {
    engine::holdLogOnThisThread(&held_);

    engine::SdlRenderer::Options options;
    options.mode = engine::SdlRenderer::Mode::Offscreen;
    options.design = design_;
    options.limitTextureCache = false;  // the texture cache belongs to the engine thread
    options.driverLoaded = [this] { signalDriverLoaded(); };
    renderer_ = engine::SdlRenderer::create(options);
    // A GL context can be current on only one thread at a time, so the worker lets go of it before
    // another thread takes over.
    if (renderer_) renderer_->releaseContext();
    signalDriverLoaded();  // also when it never got that far

    engine::holdLogOnThisThread(nullptr);
  });
}

void OffscreenPreparation::signalDriverLoaded() {
  std::lock_guard<std::mutex> lock(mutex_);
  driverLoaded_ = true;
  driverChanged_.notify_all();
}

void OffscreenPreparation::waitForDriver() {
  std::unique_lock<std::mutex> lock(mutex_);
  driverChanged_.wait(lock, [this] { return driverLoaded_; });
}

OffscreenPreparation::~OffscreenPreparation() {
  if (thread_.joinable()) thread_.join();
}

std::unique_ptr<engine::SdlRenderer> OffscreenPreparation::take() {
  if (thread_.joinable()) thread_.join();
  for (const std::string& line : held_) engine::logHeldLine(line);
  held_.clear();
  // Put off until now because the worker had to leave the engine thread's texture cache alone.
  if (renderer_) renderer_->applyTextureLimit();
  return std::move(renderer_);
}

}  // namespace driver
