#include "Startup.h"

#include "OffscreenPreparation.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace driver {

Startup::Startup(bool screenshotRun, engine::Size design)
    : stage_(screenshotRun ? Stage::PreparingRenderer : Stage::Launching), holdsSounds_(screenshotRun) {
  if (screenshotRun) preparation_ = std::make_unique<OffscreenPreparation>(design);
}

Startup::~Startup() = default;

void Startup::beginLaunch() {
  if (stage_ != Stage::PreparingRenderer) return;
  if (preparation_) preparation_->waitForDriver();
  stage_ = Stage::Launching;
}

void Startup::endLaunch() {
  if (stage_ == Stage::PreparingRenderer) beginLaunch();
  if (stage_ == Stage::Launching) stage_ = holdsSounds_ ? Stage::HoldingSounds : Stage::Running;
}

bool Startup::releaseSoundsNow() {
  if (stage_ != Stage::ReleasingSounds) return false;
  stage_ = Stage::Running;
  return true;
}

void Startup::screenshotTaken() {
  if (stage_ == Stage::HoldingSounds) stage_ = Stage::ReleasingSounds;
}

std::optional<std::unique_ptr<engine::SdlRenderer>> Startup::takeRenderer(engine::Size design) {
  std::unique_ptr<OffscreenPreparation> ahead = std::move(preparation_);
  if (!ahead || ahead->design() != design) return std::nullopt;
  return ahead->take();
}

void Startup::dropRenderer() { preparation_.reset(); }

const char* stageName(Startup::Stage stage) {
  switch (stage) {
    case Startup::Stage::PreparingRenderer:
      return "preparing the renderer";
    case Startup::Stage::Launching:
      return "launching";
    case Startup::Stage::HoldingSounds:
      return "holding sounds";
    case Startup::Stage::ReleasingSounds:
      return "releasing sounds";
    case Startup::Stage::Running:
      return "running";
  }
  return "?";
}

}  // namespace driver
