// Our side of a frame alone: the draw traversal of the benchmark scene (transforms, z-order,
// culling, quad building) into a recording renderer. Goal: at most 0.3 ms a frame.
#include <benchmark/benchmark.h>

#include "bench_draw_scene.h"
#include "engine/director/Director.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "support/DesignArea.h"

static void BM_DrawTraversal(benchmark::State& state) {
  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  director->runWithScene(benchdraw::drawScene());
  director->step(1.0f / 60);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director->setRenderer(&recorder);
  for (auto _ : state) {
    director->drawFrame();
    benchmark::DoNotOptimize(recorder.quadCount());
  }
  state.counters["quads"] = static_cast<double>(recorder.quadCount());
  director->setRenderer(nullptr);
  testsupport::freshDirector();
}
BENCHMARK(BM_DrawTraversal)->Unit(benchmark::kMillisecond);

// The same with every sprite moved each frame, so no cached transform helps.
static void BM_DrawTraversalMoving(benchmark::State& state) {
  testsupport::freshDirector();
  engine::Director* director = engine::Director::getInstance();
  engine::Scene* scene = benchdraw::drawScene();
  director->runWithScene(scene);
  director->step(1.0f / 60);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director->setRenderer(&recorder);
  float phase = 0;
  for (auto _ : state) {
    phase += 1;
    for (engine::Node* child : scene->getChildren()) child->setRotation(phase);
    director->drawFrame();
    benchmark::DoNotOptimize(recorder.quadCount());
  }
  director->setRenderer(nullptr);
  testsupport::freshDirector();
}
BENCHMARK(BM_DrawTraversalMoving)->Unit(benchmark::kMillisecond);
