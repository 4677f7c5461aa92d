#pragma once
// Screenshots: the current frame of the director, drawn on request (headless runs draw nothing
// otherwise), saved as a design-sized PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Director;
class Renderer;

class Screenshot {
 public:
  // Draws one frame of `director`'s running scene through `renderer` and saves it to `path`.
  // False, with a log line, when the backend keeps no pixels or the file cannot be written.
  static bool saveFrame(Director& director, Renderer& renderer, const std::string& path);
  // zlib's level for screenshots: 1, the fastest that still compresses.
  static constexpr int kCompressionLevel = 1;

  // RGBA rows top to bottom. False, with a log line, when the file cannot be written whole.
  static bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
