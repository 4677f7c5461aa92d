#include "engine/render/Screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::saveFrame(Director& director, Renderer& renderer, const std::string& path) {
  Renderer* previous = director.getRenderer();
  director.setRenderer(&renderer);
  director.drawFrame();
  director.setRenderer(previous);
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  if (!renderer.readFrame(rgba, width, height)) {
    warn("screenshot: the %s renderer keeps no pixels, %s not written", renderer.name().c_str(),
         path.c_str());
    return false;
  }
  return writePng(path, width, height, rgba);
}

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    warn("screenshot: no picture to write to %s", path.c_str());
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    warn("screenshot: cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // A screenshot is written while the run waits for it: the fastest compression that still shrinks
  // a frame (a tenth of the time of zlib's default with adaptive filters, a sixth more bytes),
  // spread over a few threads when the picture is big enough to pay for them.
  PngEncoder encoder;
  std::string error;
  bool written =
      encoder.encode(width, height, rgba.data(), kCompressionLevel, PngEncoder::bandsFor(width, height));
  if (!written) {
    error = encoder.error();
  } else if (!encoder.writeTo(file)) {
    written = false;
    error = std::strerror(errno);
  }
  // A full disk often shows only when the last bytes go out.
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = std::strerror(errno);
  }
  if (!written) {
    warn("screenshot: cannot write %s: %s", path.c_str(), error.c_str());
    // No half picture left to be mistaken for a frame (but never a device or a pipe removed).
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
  }
  return true;
}

}  // namespace engine
