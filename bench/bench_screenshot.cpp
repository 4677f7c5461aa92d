// Writing one 768 x 1024 screenshot, as the game's --screenshot does at the end of its cold start:
// Screenshot::writePng from pixels in memory until the file is closed. Two frames: the game's own
// title screen (drawn once by the built `lumisalon` beside this benchmark's folder and read back)
// and a generated gradient with noise, which compresses worse than any frame the game draws.
// "InBands" encodes the title frame in memory in 1, 2, 4 and 8 bands: what each thread more saves
// (1 is the same writer on the calling thread alone). Wall time: the writer uses threads besides
// the calling one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "QuietProcess.h"
#include "ResourceLocator.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Screenshot.h"
#include "support/PngPixels.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 768, kHeight = 1024;

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// The title screen as the game saves it after its first frame.
Frame titleFrame(const std::string& dir) {
  const std::string game =
      (fs::path(driver::ResourceLocator::executableFolder()) / ".." / "lumisalon").string();
  const std::string shot = dir + "/title.png";
  const std::vector<std::string> args = {game,         "--headless",  "--seed",   "1", "--lang",       "en",
                                         "--data-dir", dir + "/data", "--frames", "1", "--screenshot", shot};
  const pid_t pid = benchsupport::spawnQuiet(args);
  if (pid < 0 || !benchsupport::exitedCleanly(pid)) return {};
  testsupport::PngPixels picture = testsupport::readPng(shot);
  return Frame{picture.width, picture.height, std::move(picture.rgba)};
}

Frame noisyGradient() {
  Frame frame{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
  std::mt19937 random(1);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * kWidth + x) * 4];
      const unsigned noise = random() % 8;
      p[0] = static_cast<uint8_t>(x * 255 / kWidth + noise);
      p[1] = static_cast<uint8_t>(y * 200 / kHeight + noise);
      p[2] = static_cast<uint8_t>(180 + noise);
      p[3] = 255;
    }
  }
  return frame;
}

// A folder of this run's own, removed when the benchmark ends.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    char pattern[] = "/tmp/lumi-shot-bench-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

const std::string& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path;
}

void timeWrite(benchmark::State& state, const Frame& frame, const std::string& name) {
  if (scratchFolder().empty() || frame.rgba.empty()) {
    state.SkipWithError("no frame to write (is lumisalon built?)");
    return;
  }
  const std::string path = scratchFolder() + "/" + name;
  for (auto _ : state) {
    if (!engine::Screenshot::writePng(path, frame.width, frame.height, frame.rgba)) {
      state.SkipWithError(("cannot write " + path).c_str());
      break;
    }
  }
  std::error_code ec;
  state.counters["file_kb"] = static_cast<double>(fs::file_size(path, ec)) / 1024;
  fs::remove(path, ec);
}

const Frame& title() {
  static const Frame frame = scratchFolder().empty() ? Frame{} : titleFrame(scratchFolder());
  return frame;
}

void BM_WritePngTitleFrame(benchmark::State& state) { timeWrite(state, title(), "written-title.png"); }

// The title frame encoded in memory in a given number of bands: what each thread more saves.
void BM_EncodeTitleFrameInBands(benchmark::State& state) {
  const Frame& frame = title();
  if (frame.rgba.empty()) {
    state.SkipWithError("no frame to write (is lumisalon built?)");
    return;
  }
  engine::PngEncoder encoder;
  for (auto _ : state) {
    if (!encoder.encode(frame.width, frame.height, frame.rgba.data(), engine::Screenshot::kCompressionLevel,
                        static_cast<int>(state.range(0)))) {
      state.SkipWithError(encoder.error().c_str());
      break;
    }
  }
}

void BM_WritePngNoisyGradient(benchmark::State& state) {
  static const Frame frame = noisyGradient();
  timeWrite(state, frame, "written-gradient.png");
}

}  // namespace

BENCHMARK(BM_WritePngTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WritePngNoisyGradient)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeTitleFrameInBands)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
