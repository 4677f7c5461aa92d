#include "Session.h"

#include <filesystem>
#include <random>

#include "TraceHooks.h"
#include "TraceWriter.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ReplayHttpClient.h"
#include "engine/node/Scene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace driver {

Session::Session(engine::Application& app, const SessionSetup& setup) : app_(app), trace_(setup.trace) {
  if (trace_) {
    trace_->setFrame(0);
    hooks_ = std::make_unique<TraceHooks>(*trace_);
  }
  if (setup.seed) {
    seed_ = *setup.seed;
  } else {
    seed_ = std::random_device{}();
    engine::log("driver: no --seed given, this run uses --seed %u", seed_);
  }
  engine::seedRandom(seed_);

  setSearchPath(setup.userAssetFolder, setup.builtInAssetFolders);
  // The first scene's pictures are decoded while the renderer is made, when one is made now.
  startup_.emplace(
      setup.prepareOffscreen, app.designSize(), setup.services.window != nullptr,
      setup.prepareOffscreen ? app.launchPictures(setup.services.language) : std::vector<std::string>{});
  ServiceSetup services = setup.services;
  // A run that takes a screenshot gets its picture first: the sounds wait for the frame after the
  // first screenshot, or until the run needs a decoded sound. Nothing heard or traced depends on
  // when a decode runs.
  services.holdSoundDecoding = startup_->holdsSounds();
  services_ = std::make_unique<PlatformServices>(services);

  director_ = engine::Director::getInstance();
  director_->setDrawEveryFrame(false);
  // Until a renderer draws every frame, nothing needs a picture's pixels but a screenshot: a run
  // without one keeps a picture as its size alone; a run with one keeps the pixels until its
  // renderer holds them, rather than reading every picture it shows twice (so does a window's,
  // whose title pictures may be read while its renderer is made).
  undrawnRelease_ = setup.prepareOffscreen || setup.services.window != nullptr
                        ? engine::TextureCache::PixelRelease::AfterUpload
                        : engine::TextureCache::PixelRelease::AtOnce;
  engine::TextureCache::instance().setPixelRelease(undrawnRelease_);
  if (hooks_) hooks_->attachObservers(*director_);
  // HTTP answers go to the trace and, in a recorded window session, into the recording: the
  // replay then gets each answer at the frame the window got it, without asking the network.
  engine::Services::http().setObserver([this](const engine::HttpEvent& e) {
    if (trace_) trace_->http(e);
    if (e.op != engine::HttpEvent::Op::Response || !commandObserver_ || frame_ == 0) return;
    ScriptCommand answer;
    answer.kind = CommandKind::Http;
    answer.status = e.status;
    answer.text = e.status != 0 ? e.body : e.errorText;
    // It arrived at the start of the frame now running: replayed, it is given before that frame.
    commandObserver_(frame_ - 1, answer);
  });
  frameHook_ = engine::Services::attachToDirector(*director_);
}

void Session::setSearchPath(const std::string& userFolder, const std::vector<std::string>& builtIn) {
  std::vector<std::string> folders;
  if (!userFolder.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(userFolder, ec)) {
      engine::warn("assets: --assets %s is not a folder", userFolder.c_str());
    }
    folders.push_back(userFolder);
  }
  if (builtIn.empty()) {
    engine::warn(
        "assets: no Resources folder beside the executable or in ../share/lumisalon; pictures and "
        "sounds will be missing (--assets DIR names one)");
  }
  engine::FileUtils::instance().setSearchPaths(searchPathFor(userFolder, builtIn));
}

std::vector<std::string> Session::searchPathFor(const std::string& userFolder,
                                                const std::vector<std::string>& builtIn) {
  std::vector<std::string> folders;
  if (!userFolder.empty()) folders.push_back(userFolder);
  folders.insert(folders.end(), builtIn.begin(), builtIn.end());
  return folders;
}

Session::~Session() {
  if (trace_) trace_->flush();
  director_->removeFrameStartHook(frameHook_);
  director_->setRenderer(nullptr);
  // Silence the trace first: what the teardown logs is not part of the run.
  engine::Services::http().setObserver({});
  hooks_.reset();
  engine::Director::reset();
  // The next session in this process loads its pictures afresh, as a new process would (and logs
  // the missing ones again), so a run stays a function of its own inputs.
  engine::TextureCache::instance().removeAll();
  engine::TextureCache::instance().setPixelRelease(engine::TextureCache::PixelRelease::Never);
  startup_->dropRenderer();
  services_.reset();
  offscreen_.reset();
}

void Session::finishBeforeExit() {
  if (trace_) trace_->flush();
  engine::Services::http().setObserver({});
  hooks_.reset();
  services_->store().saveUnsaved();
}

bool Session::launch() {
  const bool launched = app_.applicationDidFinishLaunching();
  startup_->launched();
  if (!launched) engine::warn("driver: the application could not start");
  return launched;
}

void Session::runFrame() {
  if (startup_->releaseSoundsNow()) services_->allowSoundDecoding();
  ++frame_;
  if (trace_) trace_->setFrame(frame_);
  director_->step(kFrameSeconds);
  if (renderer_) startup_->frameShown();  // a window's frames are drawn and shown in their step
  if (trace_) trace_->flush();
}

bool Session::ended() const { return director_->isEnded(); }

void Session::apply(const ScriptCommand& command) {
  if (commandObserver_) commandObserver_(frame_, command);
  engine::TouchDispatcher& touches = *director_->getTouchDispatcher();
  const engine::Vec2 point{command.x, command.y};
  switch (command.kind) {
    case CommandKind::Down:
      touches.queueTouchDown(command.finger, point);
      break;
    case CommandKind::Move:
      touches.queueTouchMove(command.finger, point);
      break;
    case CommandKind::Up:
      touches.queueTouchUp(command.finger, point);
      break;
    case CommandKind::Back:
      director_->getKeypadDispatcher()->queueBackKey();
      break;
    case CommandKind::Host:
      engine::Services::messages().post(command.text);
      break;
    case CommandKind::Background:
      enterBackground();
      break;
    case CommandKind::Foreground:
      enterForeground();
      break;
    case CommandKind::Dump:
      dump();
      break;
    case CommandKind::Screenshot:
      screenshot(command.text);
      break;
    case CommandKind::Http:
      if (!services_->replayHttp()) {
        engine::warn("driver: an HTTP answer in a run that asks the network; ignored");
      } else if (!services_->replayHttp()->answerNext(command.status, command.text)) {
        engine::warn("driver: an HTTP answer with no request waiting; ignored");
      }
      break;
    case CommandKind::Wait:
    case CommandKind::Frames:
    case CommandKind::Tap:
      engine::log("driver: a command that takes frames reached the session directly; ignored");
      break;
  }
}

void Session::enterBackground() {
  if (inBackground_) {
    engine::log("driver: background while already in the background; ignored");
    return;
  }
  inBackground_ = true;
  // A finger down when the application leaves would otherwise stay down for ever.
  director_->getTouchDispatcher()->cancelAll(director_->getRunningScene());
  app_.applicationDidEnterBackground();
}

void Session::enterForeground() {
  if (!inBackground_) {
    engine::log("driver: foreground while already in the foreground; ignored");
    return;
  }
  inBackground_ = false;
  app_.applicationWillEnterForeground();
}

void Session::dump() {
  if (!trace_) {
    if (!warnedNoTrace_) engine::warn("driver: dump has nowhere to go without --trace");
    warnedNoTrace_ = true;
    return;
  }
  engine::Scene* running = director_->getRunningScene();
  trace_->dump(running ? running->reportedScene() : nullptr);
}

void Session::setRenderer(engine::Renderer* renderer) {
  renderer_ = renderer;
  director_->setRenderer(renderer);
  director_->setDrawEveryFrame(renderer != nullptr);
  // A window draws every picture it shows soon after it is read: from then on the GPU's copy serves.
  engine::TextureCache::instance().setPixelRelease(renderer ? engine::TextureCache::PixelRelease::AfterUpload
                                                            : undrawnRelease_);
}

bool Session::screenshot(const std::string& path) {
  engine::Renderer* renderer = renderer_;
  if (!renderer) {
    if (!offscreen_) {
      // The one made ahead serves when it has the design size (its attempt counts as this one's);
      // an application with another gets its own, made now.
      if (auto ahead = startup_->takeRenderer(director_->getWinSize())) {
        offscreen_ = std::move(*ahead);
      } else {
        engine::SdlRenderer::Options options;
        options.mode = engine::SdlRenderer::Mode::Offscreen;
        options.design = director_->getWinSize();
        offscreen_ = engine::SdlRenderer::create(options);
      }
    }
    renderer = offscreen_.get();
  }
  if (!renderer) {
    engine::warn("screenshot: nothing can draw here, %s not written", path.c_str());
    ++failedScreenshots_;
    return false;
  }
  const bool saved = engine::Screenshot::saveFrame(*director_, *renderer, path);
  startup_->screenshotTaken();  // decoding starts with the next frame (after the last picture, never)
  if (!saved) {
    ++failedScreenshots_;
    return false;
  }
  return true;
}

}  // namespace driver
