// The peak memory (the largest resident set, VmHWM) of the whole tour, tests/game/scripts/tour.txt,
// played by lumisoak: headless, drawing nothing, as every scripted run does; and drawing every frame
// on an offscreen renderer and waiting for it, as a window does (lumisoak --draw: the GL driver and
// its copies of the pictures count then).
//
// Each is measured in a process of its own, from the kernel's account of the finished child
// (wait4), never by the program itself. LUMI_TOUR_BUILDS (build folders, ':' between them) names
// builds to measure beside this one, interleaved round by round, so a busy machine weighs on all of
// them alike: the counters are then build0_MB (this build), build1_MB and so on, the median of the
// rounds, with the smallest and largest beside it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QuietProcess.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> builds() {
  std::vector<std::string> all{fs::path(LUMI_BUILD_RESOURCES).parent_path().string()};
  const char* more = std::getenv("LUMI_TOUR_BUILDS");
  std::string rest = more ? more : "";
  size_t at = 0;
  while (at < rest.size()) {
    const size_t colon = rest.find(':', at);
    const std::string one = rest.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
    if (!one.empty()) all.push_back(one);
    if (colon == std::string::npos) break;
    at = colon + 1;
  }
  return all;
}

std::string tourScript() {
  return (fs::path(LUMI_SOURCE_DIR) / "tests" / "game" / "scripts" / "tour.txt").string();
}

// The tour in build `build`; its peak resident memory in MB, or a negative number when it failed.
double peakOfTour(const std::string& build, bool draw) {
  std::vector<std::string> args{build + "/lumisoak", "--route", tourScript(), "--seed", "1"};
  if (draw) args.emplace_back("--draw");
  const pid_t pid = benchsupport::spawnQuiet(args);
  if (pid < 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void tourPeak(benchmark::State& state, bool draw) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::vector<std::string> all = builds();
  std::vector<std::vector<double>> peaks(all.size());
  for (auto _ : state) {
    for (size_t b = 0; b < all.size(); ++b) {
      const double peak = peakOfTour(all[b], draw);
      if (peak < 0) {
        state.SkipWithError(("the tour did not run in " + all[b]).c_str());
        return;
      }
      peaks[b].push_back(peak);
    }
  }
  for (size_t b = 0; b < all.size(); ++b) {
    std::vector<double> p = peaks[b];
    std::sort(p.begin(), p.end());
    const std::string name = "build" + std::to_string(b);
    state.counters[name + "_MB"] = p[p.size() / 2];
    state.counters[name + "_min"] = p.front();
    state.counters[name + "_max"] = p.back();
    std::printf("%s %s: peak %.1f MB (median of %zu; %.1f to %.1f)\n", draw ? "drawn" : "headless",
                all[b].c_str(), p[p.size() / 2], p.size(), p.front(), p.back());
  }
}

void BM_TourPeakHeadless(benchmark::State& state) { tourPeak(state, false); }
void BM_TourPeakDrawn(benchmark::State& state) { tourPeak(state, true); }

BENCHMARK(BM_TourPeakHeadless)->Iterations(5)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_TourPeakDrawn)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
