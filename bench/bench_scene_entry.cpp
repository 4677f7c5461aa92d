// The hitch a player feels when a scene opens: the whole tour (tests/game/scripts/tour.txt) is
// played headless, without drawing, and every frame's update is timed on its own. A scene entry
// costs two frames: the one whose callback builds the next scene (its pictures are decoded there)
// and the next, where the change takes effect and the scene is entered. The figure for each scene
// is the worst of those two frames over all its entries in the tour, in milliseconds (counter
// "<scene>_ms", and "<scene>_later_ms" over its entries after the first, the ones a scene's
// pictures can be read ahead for); "worst_entry_ms" is the worst of all of them and "worst_other_ms" the
// worst frame that opened no scene. Each repetition plays the tour twice, turn about: with the pictures of
// the next scene read ahead off the engine thread ("ahead_" counters) and with every picture decoded on
// demand ("demand_"), so both are measured on the same noisy machine at the same time. Goal: no entry frame
// over 4 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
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
#include "shared/BuildSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TourTimes {
  std::map<std::string, double> worstEntry;  // scene -> worst of its entry frames (ms)
  std::map<std::string, double> worstLater;  // the same over its entries after the first
  double worstOther = 0;                     // the worst frame that opened no scene (ms)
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

TourTimes playTour(const driver::CommandList& tour, const std::string& dataDir) {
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
  std::vector<double> frames;
  std::vector<std::string> scenes;
  while (!session.ended() && player.prepareFrame(session)) {
    const Clock::time_point start = Clock::now();
    session.runFrame();
    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    scenes.push_back(where(session.director()));
  }
  std::vector<bool> entry(frames.size(), false);
  std::map<std::string, int> entries;
  for (size_t i = 1; i < frames.size(); ++i) {
    if (scenes[i] == scenes[i - 1]) continue;
    const std::string scene = scenes[i].substr(0, scenes[i].find('#'));
    const double worst = std::max(frames[i], frames[i - 1]);
    double& kept = times.worstEntry[scene];
    kept = std::max(kept, worst);
    if (++entries[scene] > 1) times.worstLater[scene] = std::max(times.worstLater[scene], worst);
    entry[i] = entry[i - 1] = true;
  }
  for (size_t i = 1; i < frames.size(); ++i) {
    if (!entry[i]) times.worstOther = std::max(times.worstOther, frames[i]);
  }
  times.played = !frames.empty();
  return times;
}

void BM_TourSceneEntries(benchmark::State& state) {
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
  std::map<std::string, double> worst[2], later[2];
  double worstOther[2] = {0, 0};
  engine::TextureCache& cache = engine::TextureCache::instance();
  // One tour first, not counted: the first run of a process pays for faulting in its code and the
  // allocator's first pages, which would fall on whichever way went first.
  playTour(tour.commands, data);
  for (auto _ : state) {
    for (int ahead = 0; ahead < 2; ++ahead) {
      cache.setPreloading(ahead == 1);
      const TourTimes times = playTour(tour.commands, data);
      if (!times.played) {
        state.SkipWithError("the game did not start (are the assets built?)");
        break;
      }
      // The worst over every repetition: a hitch is a single frame, not an average.
      for (const auto& [scene, ms] : times.worstEntry)
        worst[ahead][scene] = std::max(worst[ahead][scene], ms);
      for (const auto& [scene, ms] : times.worstLater)
        later[ahead][scene] = std::max(later[ahead][scene], ms);
      worstOther[ahead] = std::max(worstOther[ahead], times.worstOther);
    }
  }
  cache.setPreloading(true);
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  engine::setLogSink(previousLog);
  for (int ahead = 0; ahead < 2; ++ahead) {
    const std::string prefix = ahead ? "ahead_" : "demand_";
    double worstEntry = 0;
    for (const auto& [scene, ms] : worst[ahead]) {
      state.counters[prefix + scene + "_ms"] = ms;
      worstEntry = std::max(worstEntry, ms);
    }
    for (const auto& [scene, ms] : later[ahead]) state.counters[prefix + scene + "_later_ms"] = ms;
    state.counters[prefix + "worst_entry_ms"] = worstEntry;
    state.counters[prefix + "worst_other_ms"] = worstOther[ahead];
  }
}
BENCHMARK(BM_TourSceneEntries)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
