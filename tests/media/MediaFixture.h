#pragma once
// What the media tests add to the shared headless base: the repository's hand-written Resources on
// the asset path, and one offscreen SDL renderer for the whole run (creating an EGL context per
// test would dominate the run time).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "support/HeadlessFixture.h"

namespace mediatest {

using testsupport::kFrame;

inline std::string sourceResources() { return std::string(LUMI_TEST_FIXTURES) + "/../../Resources"; }
inline std::string fixturePath(const std::string& name) {
  return std::string(LUMI_TEST_FIXTURES) + "/media/" + name;
}

// RGBA of one design point of a picture read back (origin bottom-left, like the scenes).
inline engine::Color4B pixelAt(const std::vector<uint8_t>& rgba, int width, int height, int x, int y) {
  const size_t i =
      (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

class MediaTest : public testsupport::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    previousPaths_ = engine::FileUtils::instance().searchPaths();
    engine::FileUtils::instance().setSearchPaths({fixturePath(""), sourceResources(), LUMI_BUILD_RESOURCES});
    // A generated asset set elsewhere (the demo pictures then show the real particle textures).
    if (const char* assets = std::getenv("LUMI_ASSETS_DIR"); assets && *assets) {
      engine::FileUtils::instance().addSearchPathFront(assets);
    }
  }

  void TearDown() override {
    HeadlessFixture::TearDown();
    engine::FileUtils::instance().setSearchPaths(previousPaths_);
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
      options.design = testsupport::kDesign;
      options.allowSoftware = false;
      return engine::SdlRenderer::create(options);
    }();
    return renderer.get();
  }

 private:
  std::vector<std::string> previousPaths_;
};

}  // namespace mediatest
