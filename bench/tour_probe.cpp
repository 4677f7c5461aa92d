// The measuring half of scripts/frame-report.sh: one small program that plays the game's tour or
// starts the built game, and prints plain "key value" lines for the script to gather. The script
// builds this one source against every build it compares, an older one included, so it keeps to
// the driver's oldest calls and finds the headers that have moved with __has_include.
//
//   tour_probe update TOUR [FRAMES]  the tour headless, no drawing; every frame's update timed and
//                                    its heap allocations counted
//   tour_probe draw TOUR [FRAMES]    the same tour drawn every frame on an offscreen renderer, as a
//                                    window draws it; each frame's CPU time (every thread's: Mesa's
//                                    rasteriser runs on its own) until the GPU is done
//   tour_probe update TOUR 0 FILE    under callgrind: each frame FILE lists (the numbers of the
//                                    "watch" lines an earlier run printed: entries and frames after
//                                    input) has its instructions dumped on its own
//   tour_probe startup FLOOR GAME    one run of the bare floor program, then one of the game, each
//                                    timed from its spawn until its frame is closed on disk
//   tour_probe peak GAME TOUR        one headless run of the game over the tour; its peak resident
//                                    memory
//
// A scene's entry costs two frames: the one that builds the next scene and the next, where the
// change takes effect; both count as the entry of the scene entered. The game's first frame is the
// title's entry. A frame is quiet when no command came before it and it is no entry: what those
// allocate is what steady play allocates. "entry_at" and "play_at" name the frame (counted from 0)
// of each scene's worst entry frame and worst other frame, to look into; "entry_cpu_ms" and
// "play_cpu_ms" are the engine thread's own CPU in those frames (far less than the frame: it waited).
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "QuietProcess.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "TraceWriter.h"
#include "app/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/render/sdl/SdlRenderer.h"
#if __has_include("shared/BuildSettings.h")
#include "shared/BuildSettings.h"
#else
#include "app/BuildSettings.h"
#endif
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LUMI_PROBE_CALLGRIND 1
#endif
#if __has_include("engine/memory/AllocatorTuning.h")
#include "engine/memory/AllocatorTuning.h"
#else
#include "engine/platform/AllocatorTuning.h"
#endif

// The engine thread's heap allocations: work on other threads (a picture read ahead, the sound
// mixer) is not the frame's own. Every plain, array and no-throw form is replaced, so each new pairs
// with a delete of the same family.
namespace {
thread_local bool t_counted = false;
long g_allocations = 0;  // only the counted thread adds to it

void* countedAllocation(std::size_t size) noexcept {
  if (t_counted) ++g_allocations;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = countedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = countedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
// GCC cannot see that these pair with the malloc above and would warn about every free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class DroppedLog : public engine::LogSink {
 public:
  void write(const std::string&) override {}
};

double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// VmHWM: the most this process has held resident, in MB.
double peakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Frame {
  double wallMs = 0;
  double cpuMs = 0;        // every thread's
  double threadCpuMs = 0;  // the engine thread's: far below wallMs, the frame waited
  long allocations = 0;
  bool input = false;  // a command was applied just before it
  bool entry = false;
  std::string scene;  // running after it; with the stack's depth until the entries are found
};

struct SceneFigures {
  double entryMs = 0, playMs = 0;
  size_t entryAt = 0, playAt = 0;  // the frames of those two
  double entryThreadCpuMs = 0, playThreadCpuMs = 0;
  int entries = 0, playFrames = 0, quietFrames = 0;
  long quietAllocations = 0;
  std::vector<double> playCpuMs, playWallMs;
};

int playTour(const std::string& tourPath, bool draw, long frameLimit, const std::string& watchPath) {
  // Under callgrind, the frames a first run listed ("watch" lines) are counted one by one.
  std::vector<bool> watched;
  if (!watchPath.empty()) {
#ifndef LUMI_PROBE_CALLGRIND
    std::fprintf(stderr, "tour_probe: built without valgrind's headers, so it cannot count frames\n");
    return 2;
#endif
    std::ifstream in(watchPath);
    for (long i = 0; in >> i;)
      if (i >= 0) {
        if (static_cast<size_t>(i) >= watched.size()) watched.resize(static_cast<size_t>(i) + 1);
        watched[static_cast<size_t>(i)] = true;
      }
  }
  const driver::ParsedScript tour = driver::ScriptParser::parseFile(tourPath);
  if (!tour.ok()) {
    std::fprintf(stderr, "tour_probe: %s cannot be read as a script\n", tourPath.c_str());
    return 2;
  }
  std::string data = (fs::temp_directory_path() / "tour-probe-XXXXXX").string();
  if (!mkdtemp(data.data())) {
    std::fprintf(stderr, "tour_probe: no scratch folder for the settings\n");
    return 1;
  }
  DroppedLog quiet;
  engine::setLogSink(&quiet);
  std::vector<Frame> frames;
  frames.reserve(1 << 15);
  int status = 0;
  {
    SalonApp app;
    driver::SessionSetup setup;
    setup.services.headless = true;
    setup.services.hostActivityClass = settings::HostActivityClass;
    setup.services.productName = "Lumi Salon";
    setup.services.dataFolderName = "lumisalon";
    setup.services.language = "en";
    setup.services.dataDir = data + "/data";
    setup.services.deterministicHttp = true;
    setup.builtInAssetFolders = {LUMI_BUILD_RESOURCES};
    setup.seed = 1;
    // As the window does: the renderer is made first, outlives the session and is there before
    // the game launches.
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (draw) {
      engine::SdlRenderer::Options options;
      options.mode = engine::SdlRenderer::Mode::Offscreen;
      options.design = {SalonApp::kDesignWidth, SalonApp::kDesignHeight};
      renderer = engine::SdlRenderer::create(options);
      if (!renderer) {
        std::fprintf(stderr, "tour_probe: no offscreen renderer\n");
        return 1;
      }
    }
    driver::Session session(app, setup);
    if (renderer) session.setRenderer(renderer.get());
    bool inputPending = false;
    session.setCommandObserver([&](uint64_t, const driver::ScriptCommand&) { inputPending = true; });
    if (!session.launch()) {
      std::fprintf(stderr, "tour_probe: the game did not launch (are the assets built?)\n");
      return 1;
    }
    driver::ScriptPlayer player(tour.commands);
    while (!session.ended() && player.prepareFrame(session) &&
           (frameLimit <= 0 || static_cast<long>(frames.size()) < frameLimit)) {
      frames.emplace_back();
      Frame& frame = frames.back();
      frame.input = inputPending;
      inputPending = false;
      const bool counted = frames.size() <= watched.size() && watched[frames.size() - 1];
#ifdef LUMI_PROBE_CALLGRIND
      if (counted) CALLGRIND_ZERO_STATS;
#endif
      const double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), threadCpu0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
      const long allocations0 = g_allocations;
      const Clock::time_point start = Clock::now();
      session.runFrame();
      if (renderer) renderer->finish();
      const Clock::time_point end = Clock::now();
      frame.allocations = g_allocations - allocations0;
      frame.cpuMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
      frame.threadCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID) - threadCpu0;
      frame.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
#ifdef LUMI_PROBE_CALLGRIND
      if (counted) {
        char label[32];
        std::snprintf(label, sizeof label, "frame %zu", frames.size() - 1);
        CALLGRIND_DUMP_STATS_AT(label);
      }
#else
      (void)counted;
#endif
      engine::Director& director = session.director();
      frame.scene = driver::TraceWriter::sceneName(director.getRunningScene()) + "#" +
                    std::to_string(director.getSceneDepth());
    }
    if (frames.empty()) status = 1;
    std::printf("frames %zu\n", frames.size());
    std::printf("peak_rss_mb %.1f\n", peakResidentMb());
    if (draw) session.setRenderer(nullptr);
  }
  engine::setLogSink(nullptr);
  std::error_code ignored;
  fs::remove_all(data, ignored);

  for (size_t i = 0; i < frames.size(); ++i) {
    if (i == 0 || frames[i].scene != frames[i - 1].scene) {
      frames[i].entry = true;
      if (i > 0) frames[i - 1].entry = true;
    }
  }
  std::map<std::string, SceneFigures> scenes;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    // The frame that builds the next scene is that scene's.
    const bool builds = f.entry && i + 1 < frames.size() && frames[i + 1].scene != f.scene;
    const std::string& owner = builds ? frames[i + 1].scene : f.scene;
    SceneFigures& s = scenes[owner.substr(0, owner.rfind('#'))];
    if (f.entry || f.input)
      std::printf("watch %zu %s %s\n", i, owner.substr(0, owner.rfind('#')).c_str(),
                  f.entry ? "entry" : "input");
    if (f.entry) {
      if (f.wallMs > s.entryMs) {
        s.entryMs = f.wallMs;
        s.entryAt = i;
        s.entryThreadCpuMs = f.threadCpuMs;
      }
      if (!builds) ++s.entries;
      continue;
    }
    if (f.wallMs > s.playMs) {
      s.playMs = f.wallMs;
      s.playAt = i;
      s.playThreadCpuMs = f.threadCpuMs;
    }
    ++s.playFrames;
    s.playCpuMs.push_back(f.cpuMs);
    s.playWallMs.push_back(f.wallMs);
    if (!f.input) {
      ++s.quietFrames;
      s.quietAllocations += f.allocations;
    }
  }
  for (const auto& [name, s] : scenes) {
    if (name.empty()) continue;
    std::printf(
        "scene %s entries %d entry_ms %.3f entry_at %zu entry_cpu_ms %.3f play_frames %d play_ms %.3f "
        "play_at %zu play_cpu_ms %.3f quiet_frames %d quiet_allocations %ld",
        name.c_str(), s.entries, s.entryMs, s.entryAt, s.entryThreadCpuMs, s.playFrames, s.playMs, s.playAt,
        s.playThreadCpuMs, s.quietFrames, s.quietAllocations);
    if (draw) std::printf(" cpu_ms %.3f wall_ms %.3f", median(s.playCpuMs), median(s.playWallMs));
    std::printf("\n");
  }
  return status;
}

// Milliseconds from the spawn of `args` until `shot` in `dir` is closed; negative on a failure.
double msToSaved(const std::vector<std::string>& args, const std::string& dir, const std::string& shot) {
  std::error_code ignored;
  fs::remove(fs::path(dir) / shot, ignored);
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, dir.c_str(), IN_CLOSE_WRITE);
  const auto start = Clock::now();
  const pid_t pid = benchsupport::spawnQuiet(args);
  const bool saved = pid > 0 && benchsupport::waitForClosedFile(watch, shot, std::chrono::seconds(20));
  const auto end = Clock::now();
  close(watch);
  const bool clean = pid > 0 && benchsupport::exitedCleanly(pid);
  return saved && clean ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

int startup(const std::string& floorProgram, const std::string& game) {
  std::string dir = (fs::temp_directory_path() / "tour-probe-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  const double floorMs = msToSaved({floorProgram, dir + "/floor.png"}, dir, "floor.png");
  const double gameMs = msToSaved({game, "--headless", "--seed", "1", "--lang", "en", "--data-dir",
                                   dir + "/data", "--frames", "1", "--screenshot", dir + "/game.png"},
                                  dir, "game.png");
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  if (floorMs < 0 || gameMs < 0) {
    std::fprintf(stderr, "tour_probe: %s did not save its frame\n",
                 floorMs < 0 ? "the floor program" : "the game");
    return 1;
  }
  std::printf("floor_ms %.2f\ngame_ms %.2f\nratio %.4f\n", floorMs, gameMs, gameMs / floorMs);
  return 0;
}

int peak(const std::string& game, const std::string& tourPath) {
  std::string dir = (fs::temp_directory_path() / "tour-probe-XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  const auto start = Clock::now();
  const pid_t pid = benchsupport::spawnQuiet(
      {game, "--headless", "--seed", "1", "--lang", "en", "--data-dir", dir + "/data", "--script", tourPath});
  int status = 0;
  rusage usage{};
  const bool waited = pid > 0 && wait4(pid, &status, 0, &usage) == pid;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  if (!waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "tour_probe: %s did not play the tour through\n", game.c_str());
    return 1;
  }
  // ru_maxrss is in kilobytes on Linux.
  std::printf("peak_rss_mb %.1f\nseconds %.2f\n", static_cast<double>(usage.ru_maxrss) / 1024.0, seconds);
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: tour_probe update|draw TOUR [FRAMES [WATCHED_FRAMES_FILE]]\n"
               "       tour_probe startup FLOOR_PROGRAM GAME\n"
               "       tour_probe peak GAME TOUR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // As the game's own start does, so memory is held the way the game holds it.
  engine::useOneAllocatorArena();
  t_counted = true;
  if (argc < 3) return usage();
  const std::string mode = argv[1];
  if ((mode == "update" || mode == "draw") && argc <= 5)
    return playTour(argv[2], mode == "draw", argc >= 4 ? std::atol(argv[3]) : 0, argc == 5 ? argv[4] : "");
  if (mode == "startup" && argc == 4) return startup(argv[2], argv[3]);
  if (mode == "peak" && argc == 4) return peak(argv[2], argv[3]);
  return usage();
}
