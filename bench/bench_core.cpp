// The node tree's hot paths:
//   - child lookup by tag among 10, 1,000 and 100,000 children (it must not grow with the count);
//   - one whole director frame (scene change check, input, timers, actions, pool drain; no
//     drawing) with 1,000 sprites each running a sequence and a repeat-forever;
//   - one touch event through the dispatcher in a scene of 1,000 sprites and a few menus;
//   - one drawing walk of 1,000 sprites into a renderer that only counts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "QuietLog.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/DesignArea.h"

namespace {

using namespace engine;

class CountingRenderer : public Renderer {
 public:
  void beginFrame(Color4B) override {}
  void drawQuad(const Quad&) override { ++quads; }
  void endFrame() override {}
  Rect viewport() const override { return testsupport::kDesignArea; }
  long quads = 0;
};

Texture* benchTexture() {
  static RefPtr<Texture> texture(
      Texture::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255), "bench_sprite.png"));
  return texture.get();
}

void BM_ChildByTag(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RefPtr<Node> parent(Node::create());
  for (int i = 0; i < count; ++i) parent->addChild(Node::create(), 0, i);
  AutoreleasePool::current().drain();
  // Tags to look up, spread over the whole range, drawn once so the loop measures only the lookup.
  seedRandom(7);
  std::vector<int> tags(4096);
  for (int& tag : tags) tag = static_cast<int>(randomBelow(static_cast<uint32_t>(count)));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parent->getChildByTag(tags[i++ & 4095]));
  }
  state.SetLabel(std::to_string(count) + " children");
}
BENCHMARK(BM_ChildByTag)->Arg(10)->Arg(1000)->Arg(100000);

Scene* buildSpriteScene(int count) {
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  Layer* layer = Layer::create();
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  for (int i = 0; i < count; ++i) {
    Sprite* s = Sprite::createWithTexture(benchTexture());
    s->setPosition(static_cast<float>(i % 768), static_cast<float>((i * 7) % 1024));
    layer->addChild(s, i % 5, i);
    s->runAction(Sequence::create(MoveBy::create(500.0f, Vec2{300, 0}), ScaleTo::create(500.0f, 2.0f),
                                  FadeOut::create(500.0f), nullptr));
    s->runAction(RepeatForever::create(Sequence::create(EaseSineInOut::create(RotateTo::create(0.22f, 5)),
                                                        EaseSineInOut::create(RotateTo::create(0.22f, -5)),
                                                        JumpBy::create(0.3f, Vec2{}, 10, 1), nullptr)));
  }
  for (int i = 0; i < 4; ++i) {
    Menu* menu =
        Menu::create(MenuItemImage::createWithSprites(Sprite::createWithTexture(benchTexture()), nullptr));
    menu->setPosition(100.0f + 150.0f * static_cast<float>(i), 900);
    scene->addChild(menu, 10);
  }
  director->runWithScene(scene);
  director->step(1.0f / 60);
  return scene;
}

void BM_DirectorFrame1000Sprites(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previous = setLogSink(&quiet);
  testsupport::freshDirector();
  buildSpriteScene(1000);
  Director* director = Director::getInstance();
  for (auto _ : state) director->step(1.0f / 60);
  testsupport::freshDirector();
  setLogSink(previous);
}
BENCHMARK(BM_DirectorFrame1000Sprites)->Unit(benchmark::kMicrosecond);

void BM_TouchEvent1000Sprites(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previous = setLogSink(&quiet);
  testsupport::freshDirector();
  Scene* scene = buildSpriteScene(1000);
  TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
  bool down = false;
  for (auto _ : state) {
    // Alternating begin and end on the layer: each walks the tree for menus and layers.
    touches->dispatch(scene, down ? TouchDispatcher::Phase::Ended : TouchDispatcher::Phase::Began, 0,
                      {384, 300});
    down = !down;
  }
  testsupport::freshDirector();
  setLogSink(previous);
}
BENCHMARK(BM_TouchEvent1000Sprites)->Unit(benchmark::kMicrosecond);

void BM_DrawWalk1000Sprites(benchmark::State& state) {
  QuietLog quiet;
  LogSink* previous = setLogSink(&quiet);
  testsupport::freshDirector();
  buildSpriteScene(1000);
  CountingRenderer renderer;
  Director* director = Director::getInstance();
  director->setRenderer(&renderer);
  for (auto _ : state) director->drawFrame();
  state.counters["quads"] = static_cast<double>(renderer.quads) / static_cast<double>(state.iterations());
  director->setRenderer(nullptr);
  testsupport::freshDirector();
  setLogSink(previous);
}
BENCHMARK(BM_DrawWalk1000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
