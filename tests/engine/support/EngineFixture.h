#pragma once
// The headless fixture every engine test shares: a fresh director with no renderer, the random
// source seeded, log lines captured, and helpers to run scenes and feed input frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace enginetest {

constexpr float kFrame = 1.0f / 60.0f;

class CapturedLog : public engine::LogSink {
 public:
  void write(const std::string& line) override { lines.push_back(line); }
  bool contains(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;
};

// Records every quad it is asked to draw.
class QuadRecorder : public engine::Renderer {
 public:
  void beginFrame(engine::Color4B clear) override {
    quads.clear();
    clearColor = clear;
    ++frames;
  }
  void drawQuad(const engine::Quad& quad) override { quads.push_back(quad); }
  void endFrame() override {}
  std::vector<engine::Quad> quads;
  engine::Color4B clearColor;
  int frames = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::reset();
    engine::seedRandom(20240601u);
    previousSink_ = engine::setLogSink(&log_);
  }

  void TearDown() override {
    engine::Director::reset();
    engine::setLogSink(previousSink_);
  }

  engine::Director* director() const { return engine::Director::getInstance(); }

  // Runs `scene` as the first scene and steps one frame so that it is running.
  engine::Scene* runScene(engine::Scene* scene) {
    director()->runWithScene(scene);
    step();
    return scene;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) director()->step(kFrame);
  }

  void down(float x, float y, int id = 0) { director()->getTouchDispatcher()->queueTouchDown(id, {x, y}); }
  void move(float x, float y, int id = 0) { director()->getTouchDispatcher()->queueTouchMove(id, {x, y}); }
  void up(float x, float y, int id = 0) { director()->getTouchDispatcher()->queueTouchUp(id, {x, y}); }
  // down, one frame, up, one frame: the whole tap has been dispatched when this returns.
  void tap(float x, float y, int id = 0) {
    down(x, y, id);
    step();
    up(x, y, id);
    step();
  }
  void back() {
    director()->getKeypadDispatcher()->queueBackKey();
    step();
  }

  // A plain texture of the given size (no file needed).
  static engine::Texture* texture(int width, int height, const std::string& name = "test.png") {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    return engine::Texture::createWithPixels(width, height, std::move(pixels), name);
  }

  CapturedLog log_;

 private:
  engine::LogSink* previousSink_ = nullptr;
};

}  // namespace enginetest
