#include "WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "InputRecorder.h"
#include "ScriptPlayer.h"
#include "WindowInput.h"
#include "engine/app/Application.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace driver {

namespace {

// Beside the design area in a window of another shape: the soft lilac of the salon's walls.
constexpr engine::Color4B kBars{236, 214, 240, 255};

// Keeps SDL's video system for the life of the window. Only drivers that show something on a
// screen are tried (unless SDL_VIDEODRIVER names one): SDL would otherwise fall back to its
// invisible offscreen driver and the game would play where nobody can see it.
class VideoSystem {
 public:
  VideoSystem() {
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
      // Wayland without a socket to find only prints complaints before it fails.
      const bool wayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
      SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  ~VideoSystem() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// The screen's usable area; `fallback` when SDL cannot tell.
engine::Size usableScreen(engine::Size fallback) {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return fallback;
  return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

// The director's frame is the design-shaped area inside the window, not the whole window.
void updateFrameSize(SDL_Window* window, engine::Size design, engine::Director& director,
                     WindowInput& input) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return;
  const engine::Size size{static_cast<float>(w), static_cast<float>(h)};
  input.setWindow(size, design);
  const SDL_FRect area = WindowInput::designArea(size, design);
  director.setFrameSize({area.w, area.h});
}

void toggleFullScreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Holds the loop to 60 frames a second of wall time. After a stall (a dialog, a slow machine) it
// starts afresh instead of racing through the missed frames.
class FramePacer {
 public:
  FramePacer()
      : period_(static_cast<Uint64>(SDL_GetPerformanceFrequency() / 60)),
        next_(SDL_GetPerformanceCounter()) {}
  void waitForNextFrame() {
    next_ += period_;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now > next_ + 5 * period_) {
      next_ = now;
      return;
    }
    if (now < next_) {
      const Uint64 ms = (next_ - now) * 1000 / SDL_GetPerformanceFrequency();
      if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
  }

 private:
  Uint64 period_;
  Uint64 next_;
};

}  // namespace

engine::Size WindowFrontEnd::initialWindowSize(engine::Size design, engine::Size usable) {
  const float scale = std::min(
      {1.0f, kScreenShare * usable.width / design.width, kScreenShare * usable.height / design.height});
  return {std::round(design.width * scale), std::round(design.height * scale)};
}

int WindowFrontEnd::run(engine::Application& app, WindowRun& run) {
  VideoSystem video;
  if (!video.ok()) {
    std::fprintf(stderr,
                 "lumisalon: no display to open a window on (%s); run with --headless to play a script "
                 "without one\n",
                 SDL_GetError());
    return 1;
  }

  std::unique_ptr<InputRecorder> recorder;
  if (!run.recordPath.empty()) {
    std::string error;
    recorder = InputRecorder::openFile(run.recordPath, error);
    if (!recorder) {
      std::fprintf(stderr, "lumisalon: %s\n", error.c_str());
      return 2;
    }
  }

  const engine::Size design = app.designSize();
  // The title's pictures decode on the picture reader's workers while the window and its GL context
  // are made (no worker opens a library); the launch takes them, and forgets what it did not.
  engine::FileUtils::instance().setSearchPaths(
      Session::searchPathFor(run.session.userAssetFolder, run.session.builtInAssetFolders));
  engine::TextureCache& pictures = engine::TextureCache::instance();
  const int readAtSide = pictures.maxTextureSide();
  pictures.preload(app.launchPictures(run.session.services.language));
  engine::SdlRenderer::Options options;
  options.mode = engine::SdlRenderer::Mode::Window;
  options.design = design;
  options.windowPixels = initialWindowSize(design, usableScreen(design));
  options.title = run.productName;
  options.bars = kBars;
  std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::create(options);
  if (!renderer) {
    std::fprintf(stderr, "lumisalon: the window could not be drawn into (%s); run with --headless instead\n",
                 SDL_GetError());
    return 1;
  }
  // Read ahead under a larger limit than the renderer's, a picture could pass it: decoded again.
  if (pictures.maxTextureSide() != readAtSide) pictures.forgetPreloads();
  SDL_Window* window = renderer->window();

  run.session.services.headless = false;
  run.session.services.window = window;
  // The window never waits on the network, not even while recording: the recording keeps each
  // answer with the frame it arrived in, and the replay gives it at that frame.
  run.session.services.deterministicHttp = false;
  int status = 0;
  {
    Session session(app, run.session);
    if (recorder) {
      recorder->writeComments(
          {run.productName + " " + run.version + ", recorded in the window.",
           "Replay: lumisalon --headless --seed " + std::to_string(session.seed()) +
               (run.session.services.language.empty() ? std::string()
                                                      : " --lang " + run.session.services.language) +
               (run.analyticsUrl.empty() ? std::string() : " --analytics-url " + run.analyticsUrl) +
               " --data-dir \"$(mktemp -d)\" --script " + run.recordPath,
           "The replay starts from fresh stored settings: record with a fresh --data-dir too."});
      InputRecorder* rec = recorder.get();
      session.setCommandObserver([rec](uint64_t frame, const ScriptCommand& c) { rec->record(frame, c); });
    }
    session.setRenderer(renderer.get());
    WindowInput input;
    updateFrameSize(window, design, session.director(), input);
    // Launching is frame 0 and has its frame period, as every frame does: the period counts from
    // its start, so a launch that took most of it is followed by what is left, not a whole period
    // more. Recording, frame 0 starts once the launch's requests are sent (below).
    std::optional<FramePacer> pacer;
    if (!recorder) pacer.emplace();
    const bool launched = session.launch();
    pictures.forgetPreloads();
    if (!launched) return 1;

    std::unique_ptr<ScriptPlayer> player;
    if (run.script) player = std::make_unique<ScriptPlayer>(*run.script);
    if (recorder) {
      // While recording, launch also lasts until the requests it sent have gone out. The HTTP
      // library opens on its worker with the first request, behind whatever the loader is busy
      // with as the game starts (the sounds' FFmpeg), and the first frame's drawing waits for the
      // loader as well (llvmpipe's shader compiler goes through it): how long all that took must
      // not move an answer in the recording, so the same play records the same. The answers
      // themselves are not waited for, and play that is not recorded never waits for the library.
      session.services().http().waitUntilSent(std::chrono::steady_clock::now() + kLaunchSendWait);
      // However quickly all that went, an answer to a request sent at launch has a whole frame
      // period to arrive before frame 1.
      pacer.emplace();
    }
    pacer->waitForNextFrame();
    std::vector<ScriptCommand> frameCommands;
    bool open = true;
    while (open && !session.ended()) {
      frameCommands.clear();
      if (run.beforeEvents) run.beforeEvents(session.frame());
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
          open = false;
        } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
          toggleFullScreen(window);
        } else if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                     event.window.event == SDL_WINDOWEVENT_RESIZED)) {
          updateFrameSize(window, design, session.director(), input);
        } else {
          input.translate(event, session.director(), frameCommands);
        }
      }
      if (!open) break;
      for (const ScriptCommand& command : frameCommands) session.apply(command);
      if (player && !player->prepareFrame(session)) break;
      if (run.frameLimit && static_cast<int64_t>(session.frame()) >= *run.frameLimit) break;
      session.runFrame();
      pacer->waitForNextFrame();
    }
    if (recorder) recorder->finish(session.frame());
    if (!run.screenshotPath.empty()) session.screenshot(run.screenshotPath);
    if (session.failedScreenshots() > 0) status = 1;
    session.setRenderer(nullptr);
  }
  if (recorder && !recorder->healthy()) {
    std::fprintf(stderr, "lumisalon: the recording %s could not be written completely\n",
                 run.recordPath.c_str());
    status = 1;
  }
  return status;
}

}  // namespace driver
