#pragma once
// The engine tests' fixture: the shared headless base (director, seeded random, log capture, frame,
// touch and back-key helpers, recording renderer) and a plain texture that needs no file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "support/HeadlessFixture.h"

namespace enginetest {

using testsupport::kFrame;

class EngineTest : public testsupport::HeadlessFixture {
 protected:
  // A plain texture of the given size (no file needed).
  static engine::Texture* texture(int width, int height, const std::string& name = "test.png") {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    return engine::Texture::createWithPixels(width, height, std::move(pixels), name);
  }
};

}  // namespace enginetest
