#include "engine/render/Screenshot.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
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
    log("screenshot: the %s renderer keeps no pixels, %s not written", renderer.name().c_str(), path.c_str());
    return false;
  }
  return writePng(path, width, height, rgba);
}

namespace {

// libpng reports errors by longjmp; the message is kept for the log line.
struct PngWrite {
  std::jmp_buf jump;
  std::string error;
};

void onPngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<PngWrite*>(png_get_error_ptr(png));
  state->error = message ? message : "libpng error";
  std::longjmp(state->jump, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// True when the whole picture went to `file`; false with `state.error` set.
bool encodePng(FILE* file, int width, int height, png_bytepp rows, PngWrite& state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
  if (!png) {
    state.error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(state.jump) != 0) {
    if (state.error.empty()) state.error = "out of memory";
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // A screenshot is written while the run waits for it: the fastest compression that still shrinks
  // a frame (a tenth of the time of zlib's default with adaptive filters, a sixth more bytes).
  png_set_compression_level(png, Screenshot::kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log("screenshot: no picture to write to %s", path.c_str());
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t y = 0; y < rows.size(); ++y)
    rows[y] = const_cast<png_bytep>(rgba.data() + y * static_cast<size_t>(width) * 4);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    log("screenshot: cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  PngWrite state;
  bool written = encodePng(file, width, height, rows.data(), state);
  // A full disk often shows only when the last bytes go out.
  if (std::fclose(file) != 0 && written) {
    written = false;
    state.error = std::strerror(errno);
  }
  if (!written) {
    log("screenshot: cannot write %s: %s", path.c_str(), state.error.c_str());
    // No half picture left to be mistaken for a frame (but never a device or a pipe removed).
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return false;
  }
  return true;
}

}  // namespace engine
