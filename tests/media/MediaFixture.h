#pragma once
// What the media tests share: a fresh director, the random source seeded, log lines captured, the
// repository's hand-written Resources on the asset path, and one offscreen SDL renderer for the
// whole run (creating an EGL context per test would dominate the run time).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace mediatest {

constexpr float kFrame = 1.0f / 60.0f;

inline std::string sourceResources() { return std::string(LUMI_TEST_FIXTURES) + "/../../Resources"; }
inline std::string fixturePath(const std::string& name) {
  return std::string(LUMI_TEST_FIXTURES) + "/media/" + name;
}

class CapturedLog : public engine::LogSink {
 public:
  void write(const std::string& line) override { lines.push_back(line); }
  bool contains(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string all() const {
    std::string s;
    for (const std::string& line : lines) s += line + "\n";
    return s;
  }
  std::vector<std::string> lines;
};

// RGBA of one design point of a picture read back (origin bottom-left, like the scenes).
inline engine::Color4B pixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
  const size_t i =
      (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::reset();
    engine::seedRandom(20240601u);
    previousSink_ = engine::setLogSink(&log_);
    previousPaths_ = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().setSearchPaths({fixturePath(""), sourceResources(), LUMI_BUILD_RESOURCES});
    // A generated asset set elsewhere (the demo pictures then show the real particle textures).
    if (const char* assets = std::getenv("LUMI_ASSETS_DIR"); assets && *assets) {
      engine::FileUtils::instance().addSearchPathFront(assets);
    }
  }

  void TearDown() override {
    engine::Director::reset();
    engine::FileUtils::instance().setSearchPaths(previousPaths_);
    engine::setLogSink(previousSink_);
  }

  engine::Director* director() const { return engine::Director::getInstance(); }

  engine::Scene* runScene(engine::Scene* scene) {
    director()->runWithScene(scene);
    step();
    return scene;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) director()->step(kFrame);
  }

  // Solid-colour picture of the given size (no file needed).
  static engine::Texture* solidTexture(int width, int height, engine::Color4B c,
                                       const std::string& name = "solid.png") {
    std::vector<uint8_t> px(static_cast<size_t>(width * height * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = c.r;
      px[i + 1] = c.g;
      px[i + 2] = c.b;
      px[i + 3] = c.a;
    }
    return engine::Texture::createWithPixels(width, height, std::move(px), name);
  }

  // The shared offscreen renderer; null (the test skips) when SDL can give none with real blending.
  static engine::SdlRenderer* offscreen() {
    static std::unique_ptr<engine::SdlRenderer> renderer = []() -> std::unique_ptr<engine::SdlRenderer> {
      // With slow unwinding on every malloc, AddressSanitizer deadlocks inside llvmpipe's JIT
      // (it allocates while libgcc's unwinder holds its lock): drawing would hang, not fail.
      const char* asan = std::getenv("ASAN_OPTIONS");
      if (asan && std::string(asan).find("fast_unwind_on_malloc=0") != std::string::npos) return nullptr;
      engine::SdlRenderer::Options options;
      options.mode = engine::SdlRenderer::Mode::Offscreen;
      options.allowSoftware = false;
      return engine::SdlRenderer::create(options);
    }();
    return renderer.get();
  }

  CapturedLog log_;

 private:
  engine::LogSink* previousSink_ = nullptr;
  std::vector<std::string> previousPaths_;
};

}  // namespace mediatest
