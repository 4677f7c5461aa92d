// What drawing a frame of the three costliest scenes to draw (make-up, spa, frog) costs through
// the real renderer offscreen: on Mesa's llvmpipe that is fill rate, so the figure is the processor
// time of the whole process a frame (llvmpipe's threads included), with the wall time beside it.
// Each scene is built as a player meets it and left to settle for two seconds; then each frame is
// one step of the director (not timed: what moves, moves) and its drawing, waited for (a one-pixel
// read back). The argument turns the renderer's savings off (0), gives it bands only (1), or
// bands and backdrops (2), so one run compares them turn about.
//
// BENCH_DRAW_QUADS=1 lists, on standard error, the quads each scene's frame hands the renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "QuietHost.h"
#include "QuietLog.h"
#include "ResourceLocator.h"
#include "engine/base/Log.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/services/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "minigames/FrogFun.h"
#include "salon/MakeUp.h"
#include "salon/Phase1.h"
#include "shared/Globals.h"
#include "support/DesignArea.h"

namespace {

constexpr float kFrame = 1.0f / 60;

engine::SdlRenderer* sharedRenderer() {
  static std::unique_ptr<engine::SdlRenderer> renderer = [] {
    engine::SdlRenderer::Options options;
    options.mode = engine::SdlRenderer::Mode::Offscreen;
    options.design = testsupport::kDesign;
    return engine::SdlRenderer::create(options);
  }();
  return renderer.get();
}

double processSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void listQuads(const char* scene) {
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  engine::Director* director = engine::Director::getInstance();
  director->setRenderer(&recorder);
  director->drawFrame();
  director->setRenderer(nullptr);
  std::fprintf(stderr, "%s: %zu quads\n", scene, recorder.quads().size());
  for (const auto& recorded : recorder.quads()) {
    const engine::Quad& q = recorded.quad;
    std::fprintf(stderr, "  %-32s rect %gx%g corners (%g,%g)-(%g,%g) alpha %d blend %d/%d\n",
                 q.texture ? q.texture->name().c_str() : "(colour)", q.textureRect.size.width,
                 q.textureRect.size.height, q.corners[0].x, q.corners[0].y, q.corners[3].x, q.corners[3].y,
                 q.color.a, static_cast<int>(q.blend.src), static_cast<int>(q.blend.dst));
  }
}

// Services as a player's run has them, minus sound and network.
class SceneBench {
 public:
  SceneBench() : device_("en", 20261224u) {
    previousLog_ = engine::setLogSink(&quiet_);
    previousHost_ = engine::Services::setHost(&host_);
    previousStore_ = engine::Services::setStore(&store_);
    previousDevice_ = engine::Services::setDevice(&device_);
    previousPaths_ = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().setSearchPaths(
        driver::ResourceLocator::builtInFolders(driver::ResourceLocator::executableFolder() + "/.."));
    testsupport::freshDirector();
    engine::Services::attachToDirector(*engine::Director::getInstance());
    LanguageID = 10;
  }
  ~SceneBench() {
    engine::Director::getInstance()->setRenderer(nullptr);
    testsupport::freshDirector();
    engine::TextureCache::instance().removeAll();
    engine::FileUtils::instance().setSearchPaths(previousPaths_);
    engine::Services::setHost(previousHost_);
    engine::Services::setStore(previousStore_);
    engine::Services::setDevice(previousDevice_);
    engine::setLogSink(previousLog_);
  }

  void run(benchmark::State& state, const char* name, const std::function<engine::Scene*()>& make) {
    engine::SdlRenderer* renderer = sharedRenderer();
    if (!renderer) {
      state.SkipWithError("no SDL renderer");
      return;
    }
    renderer->setDrawInBands(state.range(0) >= 1);
    renderer->setDrawBackdrops(state.range(0) >= 2);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->step(kFrame);
    director->pushScene(make());
    for (int i = 0; i < 120; ++i) director->step(kFrame);
    if (std::getenv("BENCH_DRAW_QUADS")) listQuads(name);
    director->setRenderer(renderer);
    director->drawFrame();  // uploads
    renderer->finish();
    double cpu = 0, wall = 0;
    for (auto _ : state) {
      director->step(kFrame);
      const double cpu0 = processSeconds();
      const auto wall0 = std::chrono::steady_clock::now();
      director->drawFrame();
      renderer->finish();
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
      cpu += processSeconds() - cpu0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = 1000 * cpu / frames;
    state.counters["wall_ms_per_frame"] = 1000 * wall / frames;
    renderer->setDrawInBands(true);
    renderer->setDrawBackdrops(true);
  }

 private:
  QuietLog quiet_;
  QuietHost host_;
  engine::MemoryKeyValueStore store_;
  engine::FakeDevice device_;
  engine::LogSink* previousLog_ = nullptr;
  engine::HostBridge* previousHost_ = nullptr;
  engine::KeyValueStore* previousStore_ = nullptr;
  engine::Device* previousDevice_ = nullptr;
  std::vector<std::string> previousPaths_;
};

void BM_DrawMakeUp(benchmark::State& state) {
  SceneBench().run(state, "make-up", [] { return MakeUp::scene(); });
}
void BM_DrawSpa(benchmark::State& state) {
  SceneBench().run(state, "spa", [] { return Phase1::scene(); });
}
void BM_DrawFrog(benchmark::State& state) {
  SceneBench().run(state, "frog", [] { return FrogFun::scene(); });
}

BENCHMARK(BM_DrawMakeUp)->Unit(benchmark::kMillisecond)->MinTime(1)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_DrawSpa)->Unit(benchmark::kMillisecond)->MinTime(1)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_DrawFrog)->Unit(benchmark::kMillisecond)->MinTime(1)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
