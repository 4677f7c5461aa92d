// The hitches a player feels: the whole tour (tests/game/scripts/tour.txt) is played headless,
// without drawing, and every frame's update is timed on its own. Each frame counts for the scene
// running at its end, except the frame that builds the next scene, which counts for the scene it
// builds (with the frame where the change takes effect, that scene's entry). Counters, in
// milliseconds of one update frame, the worst over every repetition: "<scene>_ms" the worst frame
// of the scene, entry included, "<scene>_entry_ms" the worst of its entries, "worst_ms" the worst
// of all, and "_cpu_ms" the same in the engine thread's processor time (what the frame worked,
// without the time this shared machine ran something else). Goal: no frame over 4 ms.
// LUMI_BENCH_SLOW=1 lists every frame over 4 ms on standard error.
//
// Pictures are read ahead and sounds decoded on worker threads, and in a window the engine thread
// waits for the display between frames while they work. So, as a window does, a frame after which
// they are still at work is followed by the rest of its 1/60 s before the next begins; other
// frames follow at once. With LUMI_BENCH_PACED=1 every frame takes its 1/60 s (the tour its four
// minutes, one repetition): a fair match for a build that cannot say when its workers are busy.
// Each repetition plays the tour twice, turn about: with reading ahead ("ahead_") and with every
// picture decoded when asked for ("demand_", as a build without threads does). Built against a
// tree without reading ahead, it plays the tour the one way, "demand_".
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "QuietLog.h"
#include "ResourceLocator.h"
#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "Session.h"
#include "TraceWriter.h"
#include "app/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#if __has_include("shared/BuildSettings.h")
#include "shared/BuildSettings.h"
#else
#include "app/BuildSettings.h"  // where it lived before (the before side of a comparison)
#endif

#if __has_include("engine/render/PictureReader.h")
#define LUMI_BENCH_READ_AHEAD 1
#include "engine/audio/SoundEngine.h"
#include "engine/services/Services.h"
#else
#define LUMI_BENCH_READ_AHEAD 0
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct TourTimes {
  std::map<std::string, double> worst;       // scene -> its worst frame (ms)
  std::map<std::string, double> worstCpu;    // the same in the engine thread's processor time
  std::map<std::string, double> worstEntry;  // scene -> the worst of its entry frames (ms)
  bool played = false;
};

// The running scene as the trace names it, with the stack's depth (a push of the same scene is an
// entry too).
std::string where(engine::Director& director) {
  engine::Scene* running = director.getRunningScene();
  if (!running) return {};
  return driver::TraceWriter::sceneName(running->reportedScene()) + "#" +
         std::to_string(director.getSceneDepth());
}

// The engine thread's processor time: unlike the wall clock, it leaves out the time the thread
// was not running on this shared machine (and the time it waited for a worker).
double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Work off the engine thread that a window's frames give time to: pictures read ahead, sounds
// decoded.
bool workersBusy() {
#if LUMI_BENCH_READ_AHEAD
  return engine::TextureCache::instance().readingAhead() || engine::Services::sound().decoding();
#else
  return false;
#endif
}

// The script's commands, whatever the driver keeps them in.
using Commands = decltype(driver::ParsedScript::commands);

TourTimes playTour(const Commands& tour, const std::string& dataDir, bool paced) {
  TourTimes times;
  SalonApp app;
  driver::SessionSetup setup;
  setup.services.headless = true;
  setup.services.hostActivityClass = settings::HostActivityClass;
  setup.services.productName = "Lumi Salon";
  setup.services.dataDir = dataDir;
  setup.services.language = "en";
  setup.builtInAssetFolders =
      driver::ResourceLocator::builtInFolders(driver::ResourceLocator::executableFolder() + "/..");
  setup.seed = 20270104u;
  // The cache outlives a session: each tour starts from no picture at all, as the game does.
  engine::TextureCache::instance().removeAll();
  driver::Session session(app, setup);
  if (!session.launch()) return times;
  driver::ScriptPlayer player(tour);
  std::vector<double> frames, cpu;
  std::vector<std::string> scenes;
  const auto frameTime = std::chrono::microseconds(16667);
  while (!session.ended() && player.prepareFrame(session)) {
    const Clock::time_point start = Clock::now();
    const double cpuStart = threadMilliseconds();
    session.runFrame();
    const Clock::time_point end = Clock::now();
    frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    cpu.push_back(threadMilliseconds() - cpuStart);
    scenes.push_back(where(session.director()));
    if (paced || workersBusy()) std::this_thread::sleep_until(start + frameTime);
  }
  auto sceneOf = [](const std::string& at) { return at.substr(0, at.find('#')); };
  std::vector<bool> builds(frames.size(), false);
  for (size_t i = 1; i < frames.size(); ++i) {
    if (scenes[i] == scenes[i - 1]) continue;
    // The frame before the change built the scene: it counts for the scene built, not the one left.
    builds[i - 1] = true;
    const std::string scene = sceneOf(scenes[i]);
    times.worstEntry[scene] = std::max({times.worstEntry[scene], frames[i], frames[i - 1]});
  }
  for (size_t i = 1; i < frames.size(); ++i) {
    if (getenv("LUMI_BENCH_SLOW") && frames[i] > 4)
      fprintf(stderr, "frame %zu: %.1f ms in %s%s\n", i, frames[i], scenes[i].c_str(),
              builds[i] ? (" building " + scenes[i + 1]).c_str() : "");
    const std::string scene = sceneOf(builds[i] ? scenes[i + 1] : scenes[i]);
    times.worst[scene] = std::max(times.worst[scene], frames[i]);
    times.worstCpu[scene] = std::max(times.worstCpu[scene], cpu[i]);
  }
  times.played = !frames.empty();
  return times;
}

void BM_TourFrames(benchmark::State& state) {
  QuietLog quiet;
  engine::LogSink* previousLog = engine::setLogSink(&quiet);
  const auto tourPath =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "game" / "scripts" / "tour.txt";
  const driver::ParsedScript tour = driver::ScriptParser::parseFile(tourPath.string());
  if (!tour.ok()) {
    engine::setLogSink(previousLog);
    state.SkipWithError("the tour script could not be read");
    return;
  }
  // Settings the tour stores go to a scratch folder, never the player's own.
  std::string data = (std::filesystem::temp_directory_path() / "bench-scene-entry-XXXXXX").string();
  if (!mkdtemp(data.data())) {
    engine::setLogSink(previousLog);
    state.SkipWithError("no scratch folder for the settings");
    return;
  }
  constexpr int kWays = LUMI_BENCH_READ_AHEAD ? 2 : 1;
  std::map<std::string, double> worst[kWays], worstCpu[kWays], worstEntry[kWays];
  // One tour first, not counted: the first run of a process pays for faulting in its code and the
  // allocator's first pages, which would fall on whichever way went first.
  playTour(tour.commands, data, false);
  for (auto _ : state) {
    for (int way = 0; way < kWays; ++way) {
#if LUMI_BENCH_READ_AHEAD
      engine::TextureCache::instance().setPreloading(way == 1);
#endif
      const TourTimes times = playTour(tour.commands, data, getenv("LUMI_BENCH_PACED") != nullptr);
      if (!times.played) {
        state.SkipWithError("the game did not start (are the assets built?)");
        break;
      }
      // The worst over every repetition: a hitch is a single frame, not an average.
      for (const auto& [scene, ms] : times.worst) worst[way][scene] = std::max(worst[way][scene], ms);
      for (const auto& [scene, ms] : times.worstCpu)
        worstCpu[way][scene] = std::max(worstCpu[way][scene], ms);
      for (const auto& [scene, ms] : times.worstEntry)
        worstEntry[way][scene] = std::max(worstEntry[way][scene], ms);
    }
  }
#if LUMI_BENCH_READ_AHEAD
  engine::TextureCache::instance().setPreloading(true);
#endif
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  engine::setLogSink(previousLog);
  for (int way = 0; way < kWays; ++way) {
    const std::string prefix = way == 1 ? "ahead_" : "demand_";
    double all = 0;
    for (const auto& [scene, ms] : worst[way]) {
      state.counters[prefix + scene + "_ms"] = ms;
      all = std::max(all, ms);
    }
    double allCpu = 0;
    for (const auto& [scene, ms] : worstCpu[way]) {
      state.counters[prefix + scene + "_cpu_ms"] = ms;
      allCpu = std::max(allCpu, ms);
    }
    for (const auto& [scene, ms] : worstEntry[way]) state.counters[prefix + scene + "_entry_ms"] = ms;
    state.counters[prefix + "worst_ms"] = all;
    state.counters[prefix + "worst_cpu_ms"] = allCpu;
  }
}
BENCHMARK(BM_TourFrames)->Unit(benchmark::kMillisecond)->Iterations(getenv("LUMI_BENCH_PACED") ? 1 : 3);

}  // namespace
