#pragma once
// The headless frame loop the timer and action tests run in: a fresh director with a running scene,
// advanced by exactly 1/60 s a frame, and a log sink that records what the engine says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace actions_test {

constexpr float kFrame = 1.0f / 60;

class RecordingLog : public engine::LogSink {
 public:
  void write(const std::string& line) override { lines.push_back(line); }
  bool mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

class EngineFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink_ = engine::setLogSink(&log_);
    engine::Director::reset();
    director_ = engine::Director::getInstance();
    scene_ = engine::Scene::create();
    director_->runWithScene(scene_);
    frames(1);  // the first scene takes effect
  }

  void TearDown() override {
    engine::Director::reset();
    engine::setLogSink(previousSink_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) director_->step(kFrame);
  }
  // A plain node in the running scene (kept alive by the scene).
  engine::Node* addNode() {
    engine::Node* n = engine::Node::create();
    scene_->addChild(n);
    return n;
  }
  unsigned long long frameCount() const { return director_->getFrameCount(); }

  engine::Director* director_ = nullptr;
  engine::Scene* scene_ = nullptr;
  RecordingLog log_;

 private:
  engine::LogSink* previousSink_ = nullptr;
};

}  // namespace actions_test
