// The scene stack, the frame order and the design-space mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/director/Director.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

namespace {

using engine::Director;
using engine::RefPtr;
using engine::Scene;
using engine::Vec2;

// A scene that counts its frames through a timer, so that pausing shows.
class CountingScene : public Scene {
 public:
  // The returned scene is autoreleased, so the caller owns no reference. A test that needs it
  // after the director lets go must hold it in a RefPtr, as the replace test does.
  static CountingScene* make(const std::string& name) {
    auto* s = new CountingScene();
    s->init();
    s->setName(name);
    s->autorelease();
    return s;
  }
  // Counted here and in onExit as bare hook calls, so a scene that is covered and uncovered again
  // shows one exit and two enters.
  void onEnter() override {
    ++enters;
    Scene::onEnter();
  }
  void onExit() override {
    ++exits;
    Scene::onExit();
  }
  int enters = 0, exits = 0, ticks = 0;

 private:
  CountingScene() {
    // Scheduled in the constructor, before the scene is on stage, so ticks grow only while the
    // scene runs. The key "tick" lets a test ask later whether clean-up removed the timer.
    schedule([this](float) { ++ticks; }, "tick");
  }
};

// One call of the scene observer. The name is copied into a string, so the record stays readable
// after the scene itself is destroyed; "-" stands for no running scene.
struct Observed {
  std::string op;
  std::string scene;
  size_t depth;
  bool operator==(const Observed& o) const { return op == o.op && scene == o.scene && depth == o.depth; }
};

// GoogleTest finds this by argument-dependent lookup and uses it when a comparison fails. Without
// it the failure message would show the struct as raw bytes.
void PrintTo(const Observed& o, std::ostream* os) { *os << o.op << " " << o.scene << " " << o.depth; }

class SceneStack : public enginetest::EngineTest {
 protected:
  // The base set-up comes first, then the observer is installed. The lambda appends to this
  // fixture's own list, so every test starts with an empty record.
  void SetUp() override {
    EngineTest::SetUp();
    director()->setSceneObserver([this](const std::string& op, Scene* running, size_t depth) {
      observed.push_back({op, running ? running->getName() : "-", depth});
    });
  }
  std::vector<Observed> observed;
};

TEST_F(SceneStack, ChangesTakeEffectAtTheStartOfTheNextFrame) {
  CountingScene* a = CountingScene::make("a");
  director()->runWithScene(a);
  // runWithScene only queues the change, even when nothing is running yet, so there is still no
  // running scene before the first step.
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  stepFrames();
  EXPECT_EQ(director()->getRunningScene(), a);

  CountingScene* b = CountingScene::make("b");
  director()->replaceScene(b);
  EXPECT_EQ(director()->getRunningScene(), a) << "still the old scene until the next frame";
  EXPECT_TRUE(director()->hasPendingSceneChange());
  stepFrames();
  EXPECT_EQ(director()->getRunningScene(), b);
  EXPECT_EQ(observed, (std::vector<Observed>{{"run", "a", 1}, {"replace", "b", 1}}));
}

TEST_F(SceneStack, ReplacedSceneIsExitedAndCleanedUp) {
  // The RefPtr keeps the scene alive after the director drops it, so its counters can still be
  // read. The weak reference then tells whether anyone else still holds it.
  RefPtr<CountingScene> a(CountingScene::make("a"));
  engine::WeakRef<CountingScene> weakA(a.get());
  runScene(a.get());
  stepFrames(2);
  const int ticks = a->ticks;
  director()->replaceScene(CountingScene::make("b"));
  stepFrames(3);
  EXPECT_EQ(a->exits, 1);
  EXPECT_FALSE(a->isRunning());
  EXPECT_EQ(a->ticks, ticks);
  EXPECT_FALSE(a->isScheduled("tick")) << "replacing cleans the scene up";
  // This gives up the test's own reference. The weak pointer turns null only if the director, its
  // scene stack and the autorelease pool have let go as well.
  a.reset();
  EXPECT_EQ(weakA.get(), nullptr) << "the director released the replaced scene";
}

// Traced by depth: a runs at 1, b is pushed to 2, c to 3, the pop uncovers b at 2, and d replaces
// b while the depth stays 2. The observer gets one record for each step, not just the final state.
TEST_F(SceneStack, SeveralChangesInOneFrameApplyInOrder) {
  runScene(CountingScene::make("a"));
  director()->pushScene(CountingScene::make("b"));
  director()->pushScene(CountingScene::make("c"));
  director()->popScene();
  director()->replaceScene(CountingScene::make("d"));
  stepFrames();
  EXPECT_EQ(director()->getSceneDepth(), 2u);
  EXPECT_EQ(director()->getRunningScene()->getName(), "d");
  EXPECT_EQ(observed,
            (std::vector<Observed>{
                {"run", "a", 1}, {"push", "b", 2}, {"push", "c", 3}, {"pop", "b", 2}, {"replace", "d", 2}}));
}

TEST_F(SceneStack, PushPausesTheSceneBeneathAndPopResumesIt) {
  CountingScene* a = CountingScene::make("a");
  runScene(a);
  stepFrames(4);
  director()->pushScene(CountingScene::make("b"));
  stepFrames();
  // Read after the frame that applied the push, since the scene could still be running up to that
  // point. From here on the count must stand still.
  const int ticksAtPush = a->ticks;
  stepFrames(10);
  EXPECT_EQ(a->ticks, ticksAtPush) << "paused beneath";
  EXPECT_EQ(a->exits, 1);
  director()->popScene();
  stepFrames(5);
  EXPECT_EQ(director()->getRunningScene(), a);
  // Covering a scene calls its onExit and uncovering calls onEnter again, so code in these hooks
  // must cope with running more than once in a scene's life.
  EXPECT_EQ(a->enters, 2);
  EXPECT_GT(a->ticks, ticksAtPush);
}

TEST_F(SceneStack, PoppingTheLastSceneEndsTheRun) {
  CountingScene* a = CountingScene::make("a");
  runScene(a);
  // The pop is only queued here, so the push on the next line is accepted into the same frame and
  // has to be dropped when the queue is worked through.
  director()->popScene();
  director()->pushScene(CountingScene::make("never"));  // asked after the end: dropped
  stepFrames();
  EXPECT_TRUE(director()->isEnded());
  EXPECT_EQ(director()->getSceneDepth(), 0u);
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  EXPECT_EQ(observed.back(), (Observed{"pop", "-", 0}));
  // Time is taken after the run has ended; three more steps must leave it exactly equal, not just
  // close.
  const double t = director()->getTotalTime();
  stepFrames(3);
  EXPECT_EQ(director()->getTotalTime(), t) << "an ended run does not go on";
}

TEST_F(SceneStack, NullScenesAreRefused) {
  director()->runWithScene(nullptr);
  director()->replaceScene(nullptr);
  director()->pushScene(nullptr);
  director()->popScene();  // nothing to pop
  stepFrames();
  EXPECT_FALSE(director()->isEnded());
  // One log line for each refused call: three null scenes and one pop on an empty stack. The exact
  // count also means that nothing else may log during this test. Refusing the pop must not end the
  // run either.
  EXPECT_EQ(log.lines.size(), 4u);
}

// A scene whose enter hook always asks for a fresh one of its kind.
class RestlessScene : public Scene {
 public:
  // The counter belongs to the test and is handed from each scene to its successor, so it adds up
  // entries over the whole chain. It must outlive every scene made from it.
  static RestlessScene* make(int* entered) {
    auto* s = new RestlessScene(entered);
    s->init();
    s->autorelease();
    return s;
  }
  void onEnter() override {
    Scene::onEnter();
    ++*entered_;
    // Each entry queues another change while the director is still applying changes. Without a
    // limit on such chains, the frame that enters the first of these scenes would never finish.
    Director::getInstance()->replaceScene(make(entered_));
  }

 private:
  explicit RestlessScene(int* entered) : entered_(entered) {}
  int* entered_;
};

TEST_F(SceneStack, AnEnterHookThatAlwaysAsksForAnotherSceneIsCutShortWithALogLine) {
  runScene(CountingScene::make("a"));
  int entered = 0;
  director()->replaceScene(RestlessScene::make(&entered));
  director()->pushScene(CountingScene::make("queued too"));  // queued behind it in the same frame
  stepFrames();                                              // returns: the chain is bounded
  // The first of these scenes comes from the test's own replace and the rest from the chain, so
  // the entry count is one more than the limit.
  EXPECT_EQ(static_cast<size_t>(entered), Director::kMaxChainedSceneChanges + 1);
  EXPECT_TRUE(log.contains("scene changes kept asking for more")) << log.all();
  EXPECT_FALSE(director()->hasPendingSceneChange()) << "the rest is refused, not left for later";
  // The replace of "a" leaves depth 1 and the push makes it 2. The chained replaces swap the top
  // scene without changing the depth.
  EXPECT_EQ(director()->getSceneDepth(), 2u) << "the changes queued before the frame all applied";
  // A second frame proves that no change was carried over: the entry count stays as it was.
  stepFrames();
  EXPECT_EQ(static_cast<size_t>(entered), Director::kMaxChainedSceneChanges + 1);
}

// Shows the outgoing scene for a few frames while the incoming one already runs, then hands over.
class FakeTransition : public Scene {
 public:
  static FakeTransition* make(Scene* incoming, int frames) {
    auto* t = new FakeTransition(incoming, frames);
    t->init();
    t->autorelease();
    return t;
  }
  // The observer is told this scene's name in place of the transition's own, which is why the test
  // sees "b" as soon as the transition starts.
  Scene* reportedScene() override { return incoming_.get(); }
  void onEnter() override {
    Scene::onEnter();
    // The transition enters the incoming scene itself, so that scene's timers run while the
    // transition is still on stage. The director must then take it over without entering it a
    // second time.
    incoming_->onEnter();
    schedule(
        [this](float) {
          // The countdown must start at 1 or more. With 5, the fifth tick reaches zero and queues
          // the hand-over; a later tick would make it negative, so the request is made once.
          if (--framesLeft_ == 0) Director::getInstance()->replaceScene(incoming_.get());
        },
        "finish");
  }

 private:
  // The incoming scene arrives autoreleased and is not yet on the director's stack, so this RefPtr
  // is what keeps it alive until the hand-over.
  FakeTransition(Scene* incoming, int frames) : incoming_(incoming), framesLeft_(frames) {}
  RefPtr<Scene> incoming_;
  int framesLeft_;
};

TEST_F(SceneStack, ATransitionIsAnOrdinaryReplaceThatReportsItsIncomingScene) {
  runScene(CountingScene::make("a"));
  CountingScene* b = CountingScene::make("b");
  director()->replaceScene(FakeTransition::make(b, 5));
  stepFrames(10);
  EXPECT_EQ(director()->getRunningScene(), b);
  EXPECT_EQ(b->enters, 1) << "a scene already running is not entered again";
  // The hand-over is asked for on the fifth tick at the earliest and takes effect a frame later,
  // so at most five of the ten frames remain for b alone. More than 5 ticks must include some from
  // the transition.
  EXPECT_GT(b->ticks, 5) << "it ran during the transition too";
  // The final hand-over adds no record, because the scene it brings on stage was already reported.
  EXPECT_EQ(observed, (std::vector<Observed>{{"run", "a", 1}, {"replace", "b", 1}}));
}

TEST_F(SceneStack, StoppedAnimationFreezesClockTimersAndInput) {
  CountingScene* a = CountingScene::make("a");
  runScene(a);
  const double t = director()->getTotalTime();
  const int ticks = a->ticks;
  director()->stopAnimation();
  // Queued while stopped, the change is neither applied nor lost: ten steps leave "a" running, and
  // the first frame after the restart brings "b".
  director()->replaceScene(CountingScene::make("b"));
  stepFrames(10);
  EXPECT_EQ(director()->getTotalTime(), t);
  EXPECT_EQ(a->ticks, ticks);
  EXPECT_EQ(director()->getRunningScene(), a);
  director()->startAnimation();
  stepFrames();
  EXPECT_EQ(director()->getRunningScene()->getName(), "b");
  // Only one frame is added, so the ten stopped steps are not made up for afterwards.
  EXPECT_NEAR(director()->getTotalTime(), t + enginetest::kFrame, 1e-9);
}

TEST_F(SceneStack, VirtualClockAdvancesByExactlyTheGivenStep) {
  runScene(CountingScene::make("a"));
  // runScene has already stepped one frame, so 59 more make 60, which is one second at 60 frames a
  // second.
  stepFrames(59);
  EXPECT_EQ(director()->getFrameCount(), 60u);
  EXPECT_NEAR(director()->getTotalTime(), 1.0, 1e-6);
}

// Records what reaches it, in order, into a shared journal.
class JournalLayer : public engine::Layer {
 public:
  static JournalLayer* make(std::vector<std::string>* journal) {
    auto* l = new JournalLayer(journal);
    l->init();
    l->autorelease();
    return l;
  }
  void onTouchesBegan(const std::vector<engine::Touch*>&) override { journal_->push_back("touch"); }
  void onBackKey() override { journal_->push_back("back"); }
  void update(float) override { journal_->push_back("update"); }

 private:
  // Touch and back key are switched on at once, but update stays silent until scheduleUpdate is
  // called. That lets the test look at input first without timers.
  explicit JournalLayer(std::vector<std::string>* journal) : journal_(journal) {
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  std::vector<std::string>* journal_;
};

TEST_F(SceneStack, FrameRunsSceneChangeHooksInputThenTimers) {
  std::vector<std::string> journal;
  Scene* scene = Scene::create();
  JournalLayer* layer = JournalLayer::make(&journal);
  scene->addChild(layer);
  director()->runWithScene(scene);
  director()->addFrameStartHook([&journal] {
    journal.push_back(director()->getRunningScene() ? "hook after change" : "hook before change");
  });
  // The back key is queued before the touch, yet the touch is expected first. The order comes from
  // the frame, not from the order of queuing.
  director()->getKeypadDispatcher()->queueBackKey();
  touchDown(10, 10);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"hook after change", "touch", "back"}));

  layer->scheduleUpdate();
  stepFrames();
  journal.clear();
  director()->getKeypadDispatcher()->queueBackKey();
  // Finger 0 from the first part is still down, so this uses finger 1; a second down of the same
  // finger would cancel the first touch.
  touchDown(20, 20, 1);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"hook after change", "touch", "back", "update"}));
}

TEST_F(SceneStack, FrameHooksMayRemoveThemselvesAndAddOthers) {
  std::vector<std::string> calls;
  int once = 0;
  // The hook captures its id by reference because addFrameStartHook returns it only after the
  // lambda exists. By the time the hook runs in the next frame the variable holds the real id.
  once = director()->addFrameStartHook([&] {
    calls.push_back("once");
    director()->removeFrameStartHook(once);
    // Enough new hooks to move the list while this one runs; they start next frame.
    for (int i = 0; i < 16; ++i) director()->addFrameStartHook([&calls] { calls.push_back("added"); });
  });
  director()->addFrameStartHook([&calls] { calls.push_back("always"); });
  stepFrames();
  // Removing the running hook must not make the loop skip the one after it, so "always" still runs
  // in this frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always"}));
  calls.clear();
  stepFrames();
  // One "always" and sixteen "added". The older hook comes first, so hooks run in the order they
  // were added.
  EXPECT_EQ(calls.size(), 17u);
  EXPECT_EQ(calls.front(), "always");
}

TEST_F(SceneStack, DrawFrameClearsAndVisitsTheRunningScene) {
  engine::RecordingRenderer& recorder = useRecordingRenderer();
  director()->setClearColor({1, 2, 3, 255});
  director()->drawFrame();
  EXPECT_EQ(recorder.framesBegun(), 1) << "a frame with nothing running is still cleared";
  EXPECT_EQ(recorder.clearColor(), (engine::Color4B{1, 2, 3, 255}));
  stepFrames();
  EXPECT_EQ(recorder.framesBegun(), 1) << "headless: no drawing unless asked";
  director()->setDrawEveryFrame(true);
  stepFrames();
  EXPECT_EQ(recorder.framesBegun(), 2);
  director()->setRenderer(nullptr);
}

// Pixels count y downwards from the top of the window and design points count it upwards from the
// bottom, so the two y values run against each other.
struct MappingCase {
  engine::Size frame;
  Vec2 pixel;
  Vec2 design;
};

class NoBorderMapping : public enginetest::EngineTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(NoBorderMapping, WindowPixelsBecomeDesignPointsAndBack) {
  const MappingCase& c = GetParam();
  director()->setDesignResolution({768, 1024}, engine::ResolutionPolicy::NoBorder);
  director()->setFrameSize(c.frame);
  const Vec2 design = director()->frameToDesign(c.pixel);
  EXPECT_NEAR(design.x, c.design.x, 1e-3);
  EXPECT_NEAR(design.y, c.design.y, 1e-3);
  // The way back starts from the computed point, not from the table's expected one, so this checks
  // that the two mappings undo each other.
  const Vec2 pixel = director()->designToFrame(design);
  EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3);
  EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3);
}

// NoBorder takes the larger of the two ratios. For a 384 x 1024 window these are 0.5 and 1, so the
// scale is 1, the 768 points of width overflow by 384, and 192 are cropped on each side. Pixel x 0
// is therefore design x 192.
INSTANTIATE_TEST_SUITE_P(
    Frames, NoBorderMapping,
    ::testing::Values(MappingCase{{768, 1024}, {0, 0}, {0, 1024}},         // top-left pixel, top-left point
                      MappingCase{{768, 1024}, {768, 1024}, {768, 0}},     // bottom-right
                      MappingCase{{1536, 2048}, {768, 1024}, {384, 512}},  // twice the size, centre
                      // Landscape window: scaled by 2.5 to fill the width, top and bottom cropped.
                      MappingCase{{1920, 1080}, {960, 540}, {384, 512}},
                      MappingCase{{1920, 1080}, {0, 0}, {0, 728}},
                      // Tall narrow window: scaled to fill the height, sides cropped.
                      MappingCase{{384, 1024}, {0, 512}, {192, 512}}));

TEST_F(SceneStack, NoBorderShowsTheCentreAndCropsTheRest) {
  director()->setDesignResolution({768, 1024}, engine::ResolutionPolicy::NoBorder);
  director()->setFrameSize({1920, 1080});
  EXPECT_FLOAT_EQ(director()->designScale(), 2.5f);
  // At scale 2.5 the 1080 pixels of height show 1080 / 2.5 = 432 points. The other 592 are split
  // evenly, so the visible part starts at 296 and ends at 728.
  const engine::Rect visible = director()->getVisibleRect();
  EXPECT_NEAR(visible.minX(), 0, 1e-3);
  EXPECT_NEAR(visible.size.width, 768, 1e-3);
  EXPECT_NEAR(visible.size.height, 432, 1e-3);
  EXPECT_NEAR(visible.minY(), 296, 1e-3);
  EXPECT_EQ(director()->getWinSize(), (engine::Size{768, 1024})) << "scenes always see the design size";
  director()->setFrameSize({0, 100});  // refused
  EXPECT_EQ(director()->getFrameSize(), (engine::Size{1920, 1080}));
}

// The design size is the application's to give: a director of its own knows none, and until it
// has both sizes its mapping is one to one (no division by a size of zero).
TEST(FreshDirector, KnowsNoDesignSizeAndMapsOneToOneUntilGivenOne) {
  // A separate object, not the shared director of the fixture, which may already have been given
  // sizes.
  engine::Director director;
  EXPECT_EQ(director.getWinSize(), (engine::Size{0, 0}));
  EXPECT_EQ(director.getFrameSize(), (engine::Size{0, 0}));
  EXPECT_FLOAT_EQ(director.designScale(), 1.0f);
  EXPECT_EQ(director.designOffset(), (Vec2{0, 0}));
  const Vec2 point = director.frameToDesign({10, 20});
  EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
  director.setDesignResolution({600, 800}, engine::ResolutionPolicy::NoBorder);
  EXPECT_EQ(director.getWinSize(), (engine::Size{600, 800}));
  EXPECT_FLOAT_EQ(director.designScale(), 1.0f) << "no frame yet";
  director.setFrameSize({1200, 1600});
  // Both ratios are 2 here (1200 / 600 and 1600 / 800), so nothing is cropped.
  EXPECT_FLOAT_EQ(director.designScale(), 2.0f);
}

}  // namespace
