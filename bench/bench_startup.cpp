// Start-up of the headless game, process start to the first frame drawn: each iteration runs the
// built `lumisalon` (beside this benchmark's folder) with --frames 1 --screenshot, the shortest run
// that launches the title screen and draws it, and waits for it to exit. The goal is 300 ms.
// "LaunchOnly" leaves the drawing out, to show what the renderer's start costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ResourceLocator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string binary() {
  return (fs::path(driver::ResourceLocator::executableFolder()) / ".." / "lumisalon").string();
}

bool runOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void run(benchmark::State& state, bool draw) {
  char pattern[] = "/tmp/lumi-startup-XXXXXX";
  const std::string dir = mkdtemp(pattern) ? pattern : "/tmp";
  std::vector<std::string> args = {binary(), "--headless", "--seed",      "1",        "--lang",
                                   "en",     "--data-dir", dir + "/data", "--frames", "1"};
  if (draw) {
    args.push_back("--screenshot");
    args.push_back(dir + "/first.png");
  }
  for (auto _ : state) {
    if (!runOnce(args)) {
      state.SkipWithError(("lumisalon did not run: " + args[0]).c_str());
      break;
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void BM_StartupToFirstFrameDrawn(benchmark::State& state) { run(state, true); }
void BM_StartupLaunchOnly(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(BM_StartupToFirstFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_StartupLaunchOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
