/*
 * Checks that transitions between two scenes can be made, run, and hand over to the incoming
 * scene, and that their pictures change on the way. Some tests step the director and ask the
 * scenes how often they were entered and left; others attach a renderer for single draws and look
 * at the pixels or quads that result. A replacement takes a step to show, so the tests step after
 * replaceScene before they look at the outcome. Tests that need an accelerated renderer are
 * skipped where there is none.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "engine/transition/TransitionFactory.h"
#include "engine/transition/TransitionScene.h"
#include "media/MediaFixture.h"
#include "media/demo/DemoScenes.h"
#include "support/SkipUnless.h"

namespace mediatest {
namespace {

using engine::createTransition;
using engine::TransitionScene;

// Counts how often it is entered and left.
class CountingScene : public engine::Scene {
 public:
  static CountingScene* create() { return createWithInit(new CountingScene()); }
  std::string className() const override { return "CountingScene"; }
  void onEnter() override {
    Scene::onEnter();
    ++entered;
  }
  void onExit() override {
    Scene::onExit();
    ++exited;
  }
  int entered = 0, exited = 0;
};

struct Picture {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  engine::Color4B at(int x, int y) const { return pixelAt(rgba, width, height, x, y); }
};

// Share of sampled pixels that differ clearly between two pictures.
double difference(const Picture& a, const Picture& b) {
  // Every eighth pixel in both directions is compared, and the summed colour differences must
  // exceed 60: grey 20 against black gives exactly 60 and does not count. Alpha is ignored.
  // Positions come from the first picture, so both must have the same size.
  int differing = 0, samples = 0;
  for (int y = 2; y < a.height; y += 8) {
    for (int x = 2; x < a.width; x += 8) {
      const engine::Color4B p = a.at(x, y), q = b.at(x, y);
      differing += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 60 ? 1 : 0;
      ++samples;
    }
  }
  // With an empty picture this is 0.0 / 0, which is not a number, so the EXPECT_GT checks on it
  // fail rather than pass.
  return static_cast<double>(differing) / samples;
}

class TransitionTest : public MediaTest {
 protected:
  Picture frame(engine::Renderer& renderer) {
    Picture p;
    // Attached for this one draw only, so that the director holds no pointer to the renderer
    // between frames. The pixels are read after the draw that makes them.
    director()->setRenderer(&renderer);
    director()->drawFrame();
    director()->setRenderer(nullptr);
    renderer.readFrame(p.rgba, p.width, p.height);
    return p;
  }
  // Steps until the transition's progress reaches `t`.
  void stepTo(TransitionScene* transition, float t) {
    // May stop a little past t, since progress moves in whole frames. The tolerance keeps a
    // rounding error from costing another step, and the limit ends the loop if progress stands
    // still.
    for (int i = 0; i < 1000 && transition->getProgress() < t - 1e-4f && !transition->isFinished(); ++i)
      stepFrames();
  }
};

TEST_F(TransitionTest, EveryKindFrom0To33IsMadeAndOthersChangeNothing) {
  runScene(engine::Scene::create());
  for (int kind = 0; kind < engine::kTransitionKinds; ++kind) {
    EXPECT_NE(createTransition(kind, 0.5f, engine::Scene::create()), nullptr) << kind;
  }
  engine::Scene* running = director()->getRunningScene();
  for (int kind : {-1, 34, 100})
    EXPECT_EQ(createTransition(kind, 0.5f, engine::Scene::create()), nullptr) << kind;
  stepFrames(3);
  EXPECT_EQ(director()->getRunningScene(), running);
}

TEST_F(TransitionTest, HandsOverToTheIncomingSceneThroughTheDirector) {
  CountingScene* outgoing = CountingScene::create();
  runScene(outgoing);
  std::vector<std::string> changes;
  // Set after the first scene runs, so the list holds only what the replacement reports.
  director()->setSceneObserver([&changes](const std::string& op, engine::Scene* scene, size_t) {
    changes.push_back(op + " " + (scene ? scene->className() : "none"));
  });
  CountingScene* incoming = CountingScene::create();
  TransitionScene* transition = createTransition(21, 0.5f, incoming);
  ASSERT_NE(transition, nullptr);
  director()->replaceScene(transition);
  stepFrames();
  EXPECT_EQ(director()->getRunningScene(), transition);
  EXPECT_TRUE(incoming->isRunning());  // it runs during the effect
  EXPECT_EQ(outgoing->exited, 1);
  stepFrames(31);
  EXPECT_EQ(director()->getRunningScene(), incoming);
  EXPECT_EQ(incoming->entered, 1);  // entered once, not again when it took over
  EXPECT_EQ(incoming->exited, 0);
  // The whole passage counts as one change: the effect in between adds no entry of its own.
  EXPECT_THAT(changes, ::testing::ElementsAre("replace CountingScene"));
}

TEST_F(TransitionTest, AnInterruptedTransitionLetsItsIncomingSceneLeave) {
  runScene(engine::Scene::create());
  engine::RefPtr<CountingScene> incoming = CountingScene::create();  // outlives the transition
  director()->replaceScene(createTransition(0, 2.0f, incoming.get()));
  stepFrames(5);
  ASSERT_TRUE(incoming->isRunning());
  director()->replaceScene(engine::Scene::create());
  stepFrames();
  EXPECT_FALSE(incoming->isRunning());
  EXPECT_EQ(incoming->exited, 1);
}

TEST_F(TransitionTest, WithoutRenderTargetsTheNearerSceneIsShown) {
  engine::Scene* a = mediademo::colourScene(255, 0, 0);
  runScene(a);
  engine::Scene* b = mediademo::colourScene(0, 0, 255);
  TransitionScene* transition = createTransition(0, 1.0f, b);
  director()->replaceScene(transition);
  stepFrames();
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  recorder.setSupportsTargets(false);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  ASSERT_GT(recorder.quadCount(), 0u);
  EXPECT_EQ(recorder.quads()[0].quad.color.r, 255);  // still the red one
  stepTo(transition, 0.7f);
  director()->drawFrame();
  // Index 0 must now be the new draw's first quad, so this relies on the recorder starting afresh
  // with each frame.
  EXPECT_EQ(recorder.quads()[0].quad.color.b, 255);
  director()->setRenderer(nullptr);
}

// Every kind: the middle frame is neither the first nor the last, and no two kinds look alike.
TEST_F(TransitionTest, EachKindsMiddleFrameDiffersFromBothEndsAndFromEveryOtherKind) {
  engine::SdlRenderer* renderer = offscreen();
  LUMI_SKIP_UNLESS(renderer, "no accelerated offscreen renderer here");
  std::vector<Picture> middles;
  // Six columns of 96 and six rows of 128 pixels, four bytes each. That is 36 cells for 34 kinds,
  // so the last two stay clear.
  std::vector<uint8_t> sheet(6 * 96 * 6 * 128 * 4, 0);
  for (int kind = 0; kind < engine::kTransitionKinds; ++kind) {
    resetDirector();
    runScene(mediademo::spriteScene(40));
    // Taken before the transition exists, as the outgoing scene's undisturbed picture.
    const Picture start = frame(*renderer);
    engine::Scene* target = mediademo::labelScene();
    TransitionScene* transition = createTransition(kind, 1.0f, target);
    director()->replaceScene(transition);
    stepFrames();
    stepTo(transition, 0.45f);
    const Picture middle = frame(*renderer);
    stepTo(transition, 1.0f);
    // Reaching full progress is not yet the handover; the extra frames let the target become the
    // running scene, so that the end picture shows it alone.
    stepFrames(2);
    ASSERT_EQ(director()->getRunningScene(), target) << kind;
    const Picture end = frame(*renderer);
    EXPECT_GT(difference(middle, start), 0.05) << "kind " << kind << " middle looks like the start";
    EXPECT_GT(difference(middle, end), 0.05) << "kind " << kind << " middle looks like the end";
    // Comparing with the earlier kinds only still covers each pair once. Both scenes and the
    // moment are the same for each kind, so a difference comes from the effect itself.
    for (size_t other = 0; other < middles.size(); ++other) {
      EXPECT_GT(difference(middle, middles[other]), 0.01)
          << "kinds " << kind << " and " << other << " look alike";
    }
    // A contact sheet of the middles, an eighth of the size each.
    const int cx = (kind % 6) * 96, cy = (kind / 6) * 128;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 96; ++x) {
        // Takes one pixel out of each 8 x 8 block, without averaging. Kind 33 lands in column 3,
        // row 5 of the sheet, so its cell starts at 288, 640.
        const size_t from = (static_cast<size_t>(y * 8) * middle.width + static_cast<size_t>(x * 8)) * 4;
        const size_t to = (static_cast<size_t>(cy + y) * 576 + static_cast<size_t>(cx + x)) * 4;
        std::copy_n(&middle.rgba[from], 4, &sheet[to]);
      }
    }
    middles.push_back(middle);
  }
  mediademo::keepPicture("transitions.png", 576, 768, sheet);
}

// The game's own kind: the outgoing scene stays below a line that falls linearly from the top.
TEST_F(TransitionTest, TheVerticalWipeShowsTheOutgoingSceneBelowAFallingLine) {
  engine::SdlRenderer* renderer = offscreen();
  LUMI_SKIP_UNLESS(renderer, "no accelerated offscreen renderer here");
  runScene(mediademo::colourScene(255, 0, 0));
  TransitionScene* transition = createTransition(21, 0.5f, mediademo::colourScene(0, 0, 255));
  director()->replaceScene(transition);
  stepFrames();
  // In rising order, because stepTo can only move forward.
  for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
    stepTo(transition, t);
    const float progress = transition->getProgress();
    // Uses the progress really reached, not t. Heights count upwards here: at progress 0.25 the
    // line is at 768, so 765 must be red and 771 blue. The 3 pixels either side leave room for
    // rounding.
    const int line = static_cast<int>(1024 * (1 - progress));
    const Picture p = frame(*renderer);
    for (int x : {5, 200, 700}) {  // away from the white marker in the middle
      EXPECT_EQ(p.at(x, line - 3).r, 255) << "t " << progress << " below the line";
      EXPECT_EQ(p.at(x, line - 3).b, 0) << "t " << progress;
      EXPECT_EQ(p.at(x, line + 3).b, 255) << "t " << progress << " above the line";
      EXPECT_EQ(p.at(x, line + 3).r, 0) << "t " << progress;
    }
  }
}

}  // namespace
}  // namespace mediatest
