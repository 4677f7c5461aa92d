#pragma once
// The one base of the in-process tests: a fresh director with no window, the random source seeded
// before every test, one capture of the engine's log lines, exact 1/60 s frames, touch and back-key
// helpers that go through the dispatchers' queues (so input reaches the scene in the next frame, as
// the driver's does), and the recording renderer for tests that look at what a frame drew.
//
// The fixtures of the test folders extend it only with what their tests need besides: the engine
// tests a plain texture, the action tests a running scene, the media tests the asset folders and a
// real renderer, the game tests the recording services and the shared globals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "support/DesignArea.h"

namespace testsupport {

constexpr float kFrame = 1.0f / 60.0f;
constexpr unsigned kTestSeed = 20261223u;

// Keeps every log line for the test to look at.
class TestLog : public engine::LogSink {
 public:
  void write(const std::string& line) override { lines.push_back(line); }
  // Lines containing `text`.
  size_t countContaining(const std::string& text) const {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  bool contains(const std::string& text) const { return countContaining(text) > 0; }
  // Lines that are exactly `line`.
  size_t count(const std::string& line) const {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  // Every line, each ending in a newline (for failure messages).
  std::string all() const {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
  }
  std::vector<std::string> lines;
};

// A log capture for tests without the fixture: installed while it lives.
class ScopedTestLog : public TestLog {
 public:
  ScopedTestLog() : previous_(engine::setLogSink(this)) {}
  ~ScopedTestLog() override { engine::setLogSink(previous_); }
  ScopedTestLog(const ScopedTestLog&) = delete;
  ScopedTestLog& operator=(const ScopedTestLog&) = delete;

 private:
  engine::LogSink* previous_;
};

class HeadlessFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = testsupport::kFrame;

 protected:
  void SetUp() override {
    previousSink_ = engine::setLogSink(&log);
    freshDirector();
    engine::seedRandom(kTestSeed);
  }

  void TearDown() override {
    engine::Director::reset();
    engine::setLogSink(previousSink_);
  }

  static engine::Director* director() { return engine::Director::getInstance(); }
  // A fresh director in the middle of a test (each case of a table, say), set up as SetUp's.
  static engine::Director* resetDirector() { return freshDirector(); }

  // Runs `scene` as the first scene and steps one frame so that it is running.
  engine::Scene* runScene(engine::Scene* scene) {
    director()->runWithScene(scene);
    stepFrames(1);
    return scene;
  }

  void stepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) director()->step(kFrame);
  }
  // Whole frames covering `seconds` (rounded to the nearest frame, as the driver's `wait`).
  void advance(double seconds) { stepFrames(static_cast<int>(std::lround(seconds * 60.0))); }
  double now() const { return director()->getTotalTime(); }
  unsigned long long frameCount() const { return director()->getFrameCount(); }

  // Touch events go through the dispatcher's queue and reach the scene in the next frame.
  void touchDown(float x, float y, int id = 0) {
    director()->getTouchDispatcher()->queueTouchDown(id, {x, y});
  }
  void touchMove(float x, float y, int id = 0) {
    director()->getTouchDispatcher()->queueTouchMove(id, {x, y});
  }
  void touchUp(float x, float y, int id = 0) { director()->getTouchDispatcher()->queueTouchUp(id, {x, y}); }
  // down, one frame, up, one frame: the whole tap has been dispatched when this returns.
  void tap(float x, float y, int id = 0) {
    touchDown(x, y, id);
    stepFrames(1);
    touchUp(x, y, id);
    stepFrames(1);
  }
  void backKey() {
    director()->getKeypadDispatcher()->queueBackKey();
    stepFrames(1);
  }

  // Makes the director draw into `renderer` (which records the quads of the last frame) from now
  // on; the director of the next test starts without it.
  engine::RecordingRenderer& useRecordingRenderer() {
    director()->setRenderer(&renderer);
    return renderer;
  }

  TestLog log;
  engine::RecordingRenderer renderer{kDesignArea};

 private:
  engine::LogSink* previousSink_ = nullptr;
};

}  // namespace testsupport
