// Gesture recognition on the layer's own clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/director/Director.h"
#include "engine/gesture/XTLayer.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"

namespace {

using engine::Vec2;
using engine::XTLayer;

class GestureLog : public XTLayer {
 public:
  static GestureLog* make() {
    auto* l = new GestureLog();
    l->init();
    l->setTouchEnabled(true);
    l->autorelease();
    return l;
  }
  void xtTouchesBegan(const std::vector<engine::Touch*>& t) override { touches.push_back("began" + ids(t)); }
  void xtTouchesMoved(const std::vector<engine::Touch*>& t) override { touches.push_back("moved" + ids(t)); }
  void xtTouchesEnded(const std::vector<engine::Touch*>& t) override { touches.push_back("ended" + ids(t)); }
  void xtTapGesture(Vec2 p) override { gestures.push_back("tap " + at(p)); }
  void xtDoubleTapGesture(Vec2 p) override { gestures.push_back("double " + at(p)); }
  void xtLongTapGesture(Vec2 p) override { gestures.push_back("long " + at(p)); }
  void xtSwipeGesture(SwipeDirection d, float distance, float speed) override {
    static const char* const names[] = {"up", "down", "left", "right"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "swipe %s %.0f %.0f", names[static_cast<int>(d)], distance, speed);
    gestures.push_back(buf);
  }
  std::vector<std::string> gestures, touches;

 private:
  static std::string at(Vec2 p) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f", p.x, p.y);
    return buf;
  }
  static std::string ids(const std::vector<engine::Touch*>& t) {
    std::string s;
    for (auto* touch : t) s += " " + std::to_string(touch->getId());
    return s;
  }
};

// One scripted input: at frame `frame` (counted from the first), finger `id` does `kind` at (x, y).
struct Input {
  int frame;
  char kind;  // 'd'own, 'm'ove, 'u'p
  float x, y;
  int id = 0;
};

struct GestureCase {
  const char* name;
  std::vector<Input> inputs;
  std::vector<std::string> expected;
};

class Gestures : public enginetest::EngineTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(Gestures, AreRecognisedFromTouchesAndTime) {
  engine::Scene* scene = engine::Scene::create();
  GestureLog* layer = GestureLog::make();
  scene->addChild(layer);
  runScene(scene);
  int frame = 0;
  for (const Input& in : GetParam().inputs) {
    while (frame < in.frame) {
      stepFrames();
      ++frame;
    }
    auto* touches = director()->getTouchDispatcher();
    if (in.kind == 'd') touches->queueTouchDown(in.id, {in.x, in.y});
    if (in.kind == 'm') touches->queueTouchMove(in.id, {in.x, in.y});
    if (in.kind == 'u') touches->queueTouchUp(in.id, {in.x, in.y});
  }
  stepFrames(120);
  EXPECT_EQ(layer->gestures, GetParam().expected);
}

// At 60 frames a second: 18 frames = 0.3 s, 30 frames = 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gestures,
    ::testing::Values(
        GestureCase{"tap", {{0, 'd', 100, 100}, {5, 'u', 102, 101}}, {"tap 102,101"}},
        GestureCase{"tap with a small wobble",
                    {{0, 'd', 100, 100}, {2, 'm', 115, 100}, {4, 'u', 100, 100}},
                    {"tap 100,100"}},
        GestureCase{"held too long for a tap, too short for a long tap",
                    {{0, 'd', 100, 100}, {24, 'u', 100, 100}},
                    {}},
        GestureCase{"long tap fires while held, its lift is no tap",
                    {{0, 'd', 100, 100}, {45, 'u', 100, 100}},
                    {"long 100,100"}},
        GestureCase{"long tap cancelled by moving away",
                    {{0, 'd', 100, 100}, {10, 'm', 150, 100}, {45, 'u', 150, 100}},
                    {}},
        GestureCase{"double tap",
                    {{0, 'd', 100, 100}, {3, 'u', 100, 100}, {10, 'd', 110, 105}, {13, 'u', 110, 105}},
                    {"tap 100,100", "double 110,105"}},
        GestureCase{"second tap too late",
                    {{0, 'd', 100, 100}, {3, 'u', 100, 100}, {30, 'd', 100, 100}, {33, 'u', 100, 100}},
                    {"tap 100,100", "tap 100,100"}},
        GestureCase{"second tap too far",
                    {{0, 'd', 100, 100}, {3, 'u', 100, 100}, {6, 'd', 300, 100}, {9, 'u', 300, 100}},
                    {"tap 100,100", "tap 300,100"}},
        GestureCase{"third tap starts over",
                    {{0, 'd', 100, 100},
                     {2, 'u', 100, 100},
                     {4, 'd', 100, 100},
                     {6, 'u', 100, 100},
                     {8, 'd', 100, 100},
                     {10, 'u', 100, 100}},
                    {"tap 100,100", "double 100,100", "tap 100,100"}},
        // 150 points in 0.25 s: 600 points a second.
        GestureCase{"swipe right",
                    {{0, 'd', 100, 100}, {5, 'm', 200, 110}, {15, 'u', 250, 100}},
                    {"swipe right 150 600"}},
        GestureCase{"swipe left", {{0, 'd', 400, 100}, {15, 'u', 300, 120}}, {"swipe left 102 408"}},
        GestureCase{"swipe up", {{0, 'd', 100, 100}, {30, 'u', 100, 400}}, {"swipe up 300 600"}},
        GestureCase{"swipe down", {{0, 'd', 100, 400}, {6, 'u', 110, 200}}, {"swipe down 200 2002"}},
        GestureCase{
            "drag too slow for a swipe", {{0, 'd', 100, 100}, {30, 'm', 200, 100}, {90, 'u', 300, 100}}, {}},
        GestureCase{"too short for a swipe", {{0, 'd', 100, 100}, {5, 'u', 150, 100}}, {}},
        GestureCase{
            "two fingers make no gesture",
            {{0, 'd', 100, 100, 0}, {1, 'd', 200, 100, 1}, {3, 'u', 200, 100, 1}, {4, 'u', 100, 100, 0}},
            {}}),
    [](const ::testing::TestParamInfo<GestureCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

class XTLayerTouches : public enginetest::EngineTest {};

TEST_F(XTLayerTouches, EveryTouchReachesTheXtCallbacks) {
  engine::Scene* scene = engine::Scene::create();
  GestureLog* layer = GestureLog::make();
  scene->addChild(layer);
  runScene(scene);
  touchDown(10, 10, 0);
  touchDown(20, 20, 1);
  stepFrames();
  touchMove(12, 12, 0);
  stepFrames();
  touchUp(12, 12, 0);
  director()->getTouchDispatcher()->queueTouchCancel(1, {20, 20});
  stepFrames();
  EXPECT_EQ(layer->touches,
            (std::vector<std::string>{"began 0", "began 1", "moved 0", "ended 0", "ended 1"}));
}

TEST_F(XTLayerTouches, LongTapWaitsWhileTheLayerIsPaused) {
  engine::Scene* scene = engine::Scene::create();
  GestureLog* layer = GestureLog::make();
  scene->addChild(layer);
  runScene(scene);
  touchDown(10, 10);
  stepFrames(5);
  layer->pauseActionsAndTimers();
  stepFrames(60);
  EXPECT_TRUE(layer->gestures.empty());
  layer->resumeActionsAndTimers();
  stepFrames(60);
  EXPECT_EQ(layer->gestures, (std::vector<std::string>{"long 10,10"}));
}

// While the layer is paused its clock stands still, as its timers do: the time a gesture takes is
// the time the layer ran, not the time that passed in the director. The finger goes down in the
// first frame before the pause and lifts in the last frame after it; the clock counts the frames in
// between that the layer ran (before + after - 2: the frame it resumes in gives it no time, as for
// every timer).
TEST_F(XTLayerTouches, GestureTimesCountOnlyTheFramesTheLayerRuns) {
  struct Case {
    const char* name;
    float upX;
    int framesBefore, framesPaused, framesAfter;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      // 3 frames down: a tap, whatever the second of pause in the middle.
      {"tap across a pause", 100, 2, 60, 3, {"tap 100,100"}},
      // 150 points in 15 frames (0.25 s): 600 points a second (1.25 s would be too slow a swipe).
      {"swipe across a pause", 250, 6, 60, 11, {"swipe right 150 600"}},
      // 0.9 s of play is still a swipe, even with two seconds of pause inside.
      {"slow swipe across a long pause", 250, 30, 120, 26, {"swipe right 150 167"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetDirector();
    engine::Scene* scene = engine::Scene::create();
    GestureLog* layer = GestureLog::make();
    scene->addChild(layer);
    runScene(scene);
    touchDown(100, 100);
    stepFrames(1);
    touchMove(c.upX, 100);  // straying at once: no long tap
    stepFrames(c.framesBefore - 1);
    layer->pauseActionsAndTimers();
    stepFrames(c.framesPaused);
    layer->resumeActionsAndTimers();
    stepFrames(c.framesAfter - 1);
    touchUp(c.upX, 100);
    stepFrames(1);
    EXPECT_EQ(layer->gestures, c.expected);
  }
}

}  // namespace
