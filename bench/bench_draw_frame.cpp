// The whole frame offscreen through the real renderer (SDL's accelerated renderer on EGL; Mesa's
// llvmpipe without a GPU), against a plain SDL loop drawing the same textured quads with the same
// SDL renderer in the same run. Goal: our frame within 1.15 times the plain loop.
//
// Both wait for the GPU at the end of every frame (a one-pixel read back), so each iteration is a
// whole frame drawn. Set LP_NUM_THREADS to choose llvmpipe's threads.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "bench_draw_scene.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "support/DesignArea.h"

namespace {

engine::SdlRenderer* sharedRenderer() {
  static std::unique_ptr<engine::SdlRenderer> renderer = [] {
    engine::SdlRenderer::Options options;
    options.mode = engine::SdlRenderer::Mode::Offscreen;
    options.design = testsupport::kDesign;
    auto r = engine::SdlRenderer::create(options);
    if (r) std::fprintf(stderr, "renderer: %s\n", r->name().c_str());
    return r;
  }();
  return renderer.get();
}

void BM_OurFrame(benchmark::State& state) {
  engine::SdlRenderer* renderer = sharedRenderer();
  if (!renderer) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(benchdraw::drawScene());
  director->step(1.0f / 60);
  director->setRenderer(renderer);
  director->drawFrame();  // uploads
  renderer->finish();
  for (auto _ : state) {
    director->drawFrame();
    renderer->finish();
  }
  director->setRenderer(nullptr);
  testsupport::freshDirector();
}

// The quads of the benchmark scene recorded once, ready to be drawn with nothing of ours between.
class PlainLoop {
 public:
  explicit PlainLoop(SDL_Renderer* sdl) : sdl_(sdl) {
    testsupport::freshDirector();
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(benchdraw::drawScene());
    director->step(1.0f / 60);
    engine::RecordingRenderer recorder(testsupport::kDesignArea);
    director->setRenderer(&recorder);
    director->drawFrame();
    director->setRenderer(nullptr);
    for (const auto& recorded : recorder.quads()) {
      const engine::Quad& q = recorded.quad;
      SDL_Texture*& t = textures_[q.texture];
      if (!t) {
        t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, q.texture->width(),
                              q.texture->height());
        SDL_UpdateTexture(t, nullptr, q.texture->pixels().data(), q.texture->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      }
      const float w = static_cast<float>(q.texture->width()), h = static_cast<float>(q.texture->height());
      const float u0 = q.textureRect.minX() / w, u1 = q.textureRect.maxX() / w;
      const float v0 = q.textureRect.minY() / h, v1 = q.textureRect.maxY() / h;
      const float uv[4][2] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
      Prepared p;
      p.texture = t;
      for (int k = 0; k < 4; ++k) {
        p.vertices[k].position = {q.corners[k].x, 1024 - q.corners[k].y};
        p.vertices[k].color = {q.color.r, q.color.g, q.color.b, q.color.a};
        p.vertices[k].tex_coord = {uv[k][0], uv[k][1]};
      }
      quads_.push_back(p);
    }
    testsupport::freshDirector();
    target_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, 768, 1024);
  }
  ~PlainLoop() {
    SDL_DestroyTexture(target_);
    for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
  }
  void drawFrame() {
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_SetRenderTarget(sdl_, target_);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    for (const Prepared& p : quads_) SDL_RenderGeometry(sdl_, p.texture, p.vertices, 4, indices, 6);
    uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl_, &one, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
  }
  size_t quadCount() const { return quads_.size(); }

 private:
  struct Prepared {
    SDL_Texture* texture;
    SDL_Vertex vertices[4];
  };
  SDL_Renderer* sdl_;
  std::map<const engine::Texture*, SDL_Texture*> textures_;
  std::vector<Prepared> quads_;
  SDL_Texture* target_ = nullptr;
};

void BM_PlainSdlLoop(benchmark::State& state) {
  engine::SdlRenderer* renderer = sharedRenderer();
  if (!renderer) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  PlainLoop plain(renderer->sdlRenderer());
  for (auto _ : state) plain.drawFrame();
  state.counters["quads"] = static_cast<double>(plain.quadCount());
}

// Both frames in turn within one run, so a machine busy with other work slows both alike; the
// counters give each side's mean and the ratio.
void BM_FrameRatio(benchmark::State& state) {
  engine::SdlRenderer* renderer = sharedRenderer();
  if (!renderer) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  PlainLoop plain(renderer->sdlRenderer());
  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(benchdraw::drawScene());
  director->step(1.0f / 60);
  director->setRenderer(renderer);
  director->drawFrame();
  renderer->finish();
  using Clock = std::chrono::steady_clock;
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    director->drawFrame();
    renderer->finish();
    const auto t1 = Clock::now();
    plain.drawFrame();
    const auto t2 = Clock::now();
    ours += std::chrono::duration<double, std::milli>(t1 - t0).count();
    theirs += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = ours / n;
  state.counters["plain_ms"] = theirs / n;
  state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
  director->setRenderer(nullptr);
  testsupport::freshDirector();
}

}  // namespace

BENCHMARK(BM_OurFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameRatio)->Unit(benchmark::kMillisecond)->MinTime(4.0);
