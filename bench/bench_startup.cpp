// Start-up of the headless game: each iteration runs the built `lumisalon` (beside this
// benchmark's folder) with --frames 1 --screenshot, the shortest run that launches the title screen
// and draws it. Timed from the spawn until the drawn frame's PNG is closed on disk (inotify), so the
// figure covers process start, launch, the first frame drawn and its picture written, but not the
// teardown after it. The goal is 300 ms. "WholeRun" also counts the exit; "LaunchOnly" leaves the
// drawing out, to show what the renderer's start costs. "AgainstFloor" times, in the same run and
// turn about, the bare SDL program of floor/StartupFloor.cpp (same offscreen renderer, one cleared
// frame read back and saved) and reports the game's first saved frame as a multiple of it (the
// median of each game run over the floor run before it; ratio_of_medians beside it): the goal is
// at most 1.25. The machine's load moves both by several milliseconds from run to run: run it a
// few times on a quiet machine.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "QuietProcess.h"
#include "ResourceLocator.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string binary() {
  return (fs::path(driver::ResourceLocator::executableFolder()) / ".." / "lumisalon").string();
}

std::string floorBinary() {
  return (fs::path(driver::ResourceLocator::executableFolder()) / "startup_floor").string();
}

enum class Measure { FirstFrameSaved, WholeRun, LaunchOnly };

void run(benchmark::State& state, Measure measure) {
  char pattern[] = "/tmp/lumi-startup-XXXXXX";
  const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
  std::vector<std::string> args = {binary(), "--headless", "--seed",      "1",        "--lang",
                                   "en",     "--data-dir", dir + "/data", "--frames", "1"};
  if (measure != Measure::LaunchOnly) {
    args.push_back("--screenshot");
    args.push_back(dir + "/first.png");
  }
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, dir.c_str(), IN_CLOSE_WRITE);
  for (auto _ : state) {
    std::error_code ec;
    fs::remove(dir + "/first.png", ec);
    const auto start = Clock::now();
    const pid_t pid = benchsupport::spawnQuiet(args);
    if (pid < 0) {
      state.SkipWithError(("cannot start " + args[0]).c_str());
      break;
    }
    bool ok = true;
    auto end = Clock::now();
    if (measure == Measure::FirstFrameSaved) {
      ok = benchsupport::waitForClosedFile(watch, "first.png", std::chrono::seconds(10));
      end = Clock::now();
      ok = benchsupport::exitedCleanly(pid) && ok;
    } else {
      ok = benchsupport::exitedCleanly(pid);
      end = Clock::now();
    }
    if (!ok) {
      state.SkipWithError("lumisalon did not draw its first frame or did not exit cleanly");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  close(watch);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// Seconds from the spawn of `args` until `shot` (in the watched folder) is closed after writing;
// negative when it never was or the program failed.
double secondsToSaved(const std::vector<std::string>& args, int watch, const std::string& dir,
                      const std::string& shot) {
  // A cold start writes a new file: the last iteration's is not left to be truncated (a 200 KB
  // picture takes the file system a millisecond or two to let go of).
  std::error_code ec;
  fs::remove(fs::path(dir) / shot, ec);
  const auto start = Clock::now();
  const pid_t pid = benchsupport::spawnQuiet(args);
  if (pid < 0) return -1;
  const bool saved = benchsupport::waitForClosedFile(watch, shot, std::chrono::seconds(10));
  const auto end = Clock::now();
  return benchsupport::exitedCleanly(pid) && saved ? std::chrono::duration<double>(end - start).count() : -1;
}

void BM_StartupAgainstFloor(benchmark::State& state) {
  char pattern[] = "/tmp/lumi-floor-XXXXXX";
  const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
  const std::vector<std::string> game = {binary(),   "--headless", "--seed",       "1",
                                         "--lang",   "en",         "--data-dir",   dir + "/data",
                                         "--frames", "1",          "--screenshot", dir + "/game.png"};
  const std::vector<std::string> bare = {floorBinary(), dir + "/floor.png"};
  const int watch = inotify_init1(IN_CLOEXEC);
  inotify_add_watch(watch, dir.c_str(), IN_CLOSE_WRITE);
  std::vector<double> games, floors;
  for (auto _ : state) {
    const double f = secondsToSaved(bare, watch, dir, "floor.png");
    const double g = secondsToSaved(game, watch, dir, "game.png");
    if (f < 0 || g < 0) {
      state.SkipWithError("the floor program or the game did not save its frame");
      break;
    }
    floors.push_back(f);
    games.push_back(g);
    state.SetIterationTime(g);
  }
  close(watch);
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (games.empty()) return;
  // Medians: one slow spawn on a shared machine should not decide the figure.
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  // Each game run is set against the floor run just before it, so that a machine whose load
  // drifts during the benchmark compares like with like.
  std::vector<double> ratios;
  for (size_t i = 0; i < games.size(); ++i) ratios.push_back(games[i] / floors[i]);
  state.counters["floor_ms"] = median(floors) * 1000;
  state.counters["game_ms"] = median(games) * 1000;
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_of_medians"] = median(games) / median(floors);
}

void BM_StartupToFirstFrameSaved(benchmark::State& state) { run(state, Measure::FirstFrameSaved); }
void BM_StartupWholeRun(benchmark::State& state) { run(state, Measure::WholeRun); }
void BM_StartupLaunchOnly(benchmark::State& state) { run(state, Measure::LaunchOnly); }

}  // namespace

BENCHMARK(BM_StartupAgainstFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(BM_StartupToFirstFrameSaved)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupWholeRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StartupLaunchOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
