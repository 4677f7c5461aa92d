/*
 * Moves a run through its launch stages, which only go forward, and owns the renderer made ahead
 * until it is taken or dropped. launched() must come first: a picture counts only once the stage
 * is HoldingSounds. It then marks the hold as over, and the next releaseSoundsNow() reports that
 * once.
 */
#include "Startup.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace driver {

Startup::Startup(bool screenshotRun, engine::Size design, bool windowRun,
                 const std::vector<std::string>& readAhead)
    : holdsSounds_(screenshotRun || windowRun), design_(design) {
  if (!screenshotRun) return;
  madeAhead_ = true;
  if (!readAhead.empty()) {
    readAhead_ = true;
    engine::TextureCache::instance().preload(readAhead);
  }
  // From here until the call with nullptr, what this thread logs collects in held_.
  engine::holdLogOnThisThread(&held_);
  engine::SdlRenderer::Options options;
  options.mode = engine::SdlRenderer::Mode::Offscreen;
  options.design = design;
  // The texture cache hears of the renderer's limit when the renderer is taken, as it would if the
  // renderer were made then.
  options.limitTextureCache = false;
  renderer_ = engine::SdlRenderer::create(options);
  engine::holdLogOnThisThread(nullptr);
}

Startup::~Startup() = default;

void Startup::launched() {
  if (stage_ != Stage::Launching) return;
  stage_ = holdsSounds_ ? Stage::HoldingSounds : Stage::Running;
  if (readAhead_) engine::TextureCache::instance().forgetPreloads();
}

bool Startup::releaseSoundsNow() {
  if (stage_ != Stage::ReleasingSounds) return false;
  stage_ = Stage::Running;
  return true;
}

void Startup::screenshotTaken() {
  if (stage_ == Stage::HoldingSounds) stage_ = Stage::ReleasingSounds;
}

void Startup::frameShown() { screenshotTaken(); }

std::optional<std::unique_ptr<engine::SdlRenderer>> Startup::takeRenderer(engine::Size design) {
  if (!madeAhead_) return std::nullopt;
  madeAhead_ = false;
  std::vector<std::string> held;
  // Both the lines and the renderer leave the members before the size check, so on a mismatch they
  // are discarded together when this returns.
  held.swap(held_);
  std::unique_ptr<engine::SdlRenderer> renderer = std::move(renderer_);
  if (design != design_) return std::nullopt;
  for (const std::string& line : held) engine::logHeldLine(line);
  if (renderer) renderer->applyTextureLimit();
  // A null renderer still comes back as a filled optional: the caller sees an attempt that failed,
  // not the absence of one, and makes no second renderer for the same screenshot.
  return renderer;
}

void Startup::dropRenderer() {
  madeAhead_ = false;
  held_.clear();
  renderer_.reset();
}

const char* stageName(Startup::Stage stage) {
  switch (stage) {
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
