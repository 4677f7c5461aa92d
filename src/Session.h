#pragma once
// One run of an application, shared by the window and the headless driver: it installs the
// platform services, connects the trace, launches the application and then runs it frame by frame
// on the virtual clock (exactly 1/60 s a frame, whatever the wall clock does), feeding it the
// driver commands between frames. Input is queued and reaches the scene at the start of the next
// frame, exactly as a touch on the phone would.
//
// Both front ends go through apply(), so a session recorded in the window replays headless into
// the same trace. Any engine::Application runs here: the game's, or a test's own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlatformServices.h"
#include "ScriptCommand.h"
#include "Startup.h"
#include "engine/render/TextureCache.h"

namespace engine {
class Application;
class Director;
class Renderer;
class SdlRenderer;
}  // namespace engine

namespace driver {

class TraceHooks;
class TraceWriter;

struct SessionSetup {
  ServiceSetup services;
  // The asset search path: the --assets folder (may be empty) in front of the built-in ones.
  std::string userAssetFolder;
  std::vector<std::string> builtInAssetFolders;
  // Seed of the random source; none: one from the OS, said in the log.
  std::optional<uint32_t> seed;
  // Where trace lines go (not owned; may be null).
  TraceWriter* trace = nullptr;
  // A headless run that will take a screenshot: its offscreen renderer is made while it launches
  // (see Startup).
  bool prepareOffscreen = false;
};

class Session {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  Session(engine::Application& app, const SessionSetup& setup);
  // Exits the scenes while the services are still there, then takes the services down.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The application's launch handler; false (logged) when it cannot start.
  bool launch();
  // One frame of the virtual clock.
  void runFrame();
  // Runs one command now, between frames. Commands that take time (wait, frames, tap) belong to
  // the script player; given here they are logged and ignored.
  void apply(const ScriptCommand& command);

  // Frames run so far; the one in progress during runFrame.
  uint64_t frame() const { return frame_; }
  // The application ended its own run (the last scene popped, the player quit).
  bool ended() const;
  bool inBackground() const { return inBackground_; }
  uint32_t seed() const { return seed_; }
  Startup::Stage startupStage() const { return startup_->stage(); }

  // Window runs draw every frame through `renderer` (not owned); headless runs draw only for
  // screenshots, through an offscreen renderer made the first time one is asked for.
  void setRenderer(engine::Renderer* renderer);
  // Draws the current frame into a PNG; false (logged) when that failed.
  bool screenshot(const std::string& path);
  // For a run about to leave the process without tearing anything down: writes now what the
  // teardown would still write (the trace's last lines, settings set since their last flush), and
  // silences the trace, as the teardown does.
  void finishBeforeExit();
  // How many screenshots could not be written.
  int failedScreenshots() const { return failedScreenshots_; }

  // Told of every command applied, with the frames run before it (the window's recorder).
  using CommandObserver = std::function<void(uint64_t frame, const ScriptCommand& command)>;
  void setCommandObserver(CommandObserver observer) { commandObserver_ = std::move(observer); }

  // The folders pictures and sounds are looked for in, the player's own first (no log lines).
  static std::vector<std::string> searchPathFor(const std::string& userFolder,
                                                const std::vector<std::string>& builtIn);

  PlatformServices& services() { return *services_; }
  engine::Director& director() { return *director_; }

 private:
  static void setSearchPath(const std::string& userFolder, const std::vector<std::string>& builtIn);

  void enterBackground();
  void enterForeground();
  void dump();

  engine::Application& app_;
  TraceWriter* trace_;
  // Made first of all in the constructor, once the seed and the search path are set (it may read
  // pictures ahead): the renderer it makes is begun before the services and the launch.
  std::optional<Startup> startup_;
  std::unique_ptr<PlatformServices> services_;
  std::unique_ptr<TraceHooks> hooks_;
  engine::Director* director_;
  int frameHook_ = 0;
  uint64_t frame_ = 0;
  uint32_t seed_ = 0;
  bool inBackground_ = false;
  bool warnedNoTrace_ = false;
  engine::Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> offscreen_;
  int failedScreenshots_ = 0;
  // When pictures let go of their pixels while no renderer draws every frame.
  engine::TextureCache::PixelRelease undrawnRelease_ = engine::TextureCache::PixelRelease::AtOnce;
  CommandObserver commandObserver_;
};

}  // namespace driver
