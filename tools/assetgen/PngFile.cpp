/*
 * Turns a finished cairo image surface into a PNG file. writeSurfacePng checks the surface, has
 * straightRgba copy its pixels into one RGBA buffer, points a row table into that buffer and hands
 * both to encode, which drives libpng. Failures inside libpng come back through a PngError that
 * holds both the jump target and the message. The buffer must outlive encode, since the rows only
 * point into it.
 */
#include "PngFile.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace assetgen {

namespace {

struct PngError {
  std::jmp_buf jump;
  std::string message;
};

void onError(png_structp png, png_const_charp message) {
  auto* state = static_cast<PngError*>(png_get_error_ptr(png));
  state->message = message ? message : "libpng error";
  // libpng requires its error handler not to return. The jump lands in encode, which holds only
  // plain pointers, so no destructor is skipped there.
  std::longjmp(state->jump, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Cairo keeps premultiplied native-endian ARGB words; PNG wants straight R, G, B, A bytes.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface, int width, int height, bool& opaque) {
  // Pending drawing must reach the image memory before its bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  opaque = true;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t pixel;
      // Rows are stepped by stride, which may be larger than width * 4.
      std::memcpy(&pixel, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
      const uint32_t a = pixel >> 24;
      uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (a != 255) opaque = false;
      // Leaves early because the division below would be by zero.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
      // Premultiplied c never exceeds a, so the result fits a byte.
      const auto unpremultiply = [a](uint32_t c) { return static_cast<uint8_t>((c * 255 + a / 2) / a); };
      out[0] = unpremultiply((pixel >> 16) & 0xff);
      out[1] = unpremultiply((pixel >> 8) & 0xff);
      out[2] = unpremultiply(pixel & 0xff);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  return rgba;
}

// True when the whole picture went to `file`; false with `state.message` set.
bool encode(FILE* file, int width, int height, bool opaque, png_bytepp rows, PngError& state) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
  if (!png) {
    state.message = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Reached with no info struct, where the message may still be empty, or by a jump from onError,
  // which has already set it.
  if (!info || setjmp(state.jump) != 0) {
    if (state.message.empty()) state.message = "out of memory";
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_set_rows(png, info, rows);
  // The rows hold four bytes per pixel even for an opaque picture; the transform drops the fourth
  // so that they match the RGB header.
  png_write_png(png, info, opaque ? PNG_TRANSFORM_STRIP_FILLER_AFTER : PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writeSurfacePng(cairo_surface_t* surface, const std::string& path, std::string& error) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || width <= 0 || height <= 0) {
    error = "not a drawn picture";
    return false;
  }
  bool opaque = true;
  std::vector<uint8_t> rgba = straightRgba(surface, width, height, opaque);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = &rgba[static_cast<size_t>(y) * width * 4];

  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  PngError state;
  bool written = encode(file, width, height, opaque, rows.data(), state);
  // Closing flushes buffered bytes, so a full disk may show only here. The file is closed even
  // after a failed encode, whose own message is then kept.
  if (std::fclose(file) != 0 && written) {
    written = false;
    state.message = std::strerror(errno);
  }
  if (!written) {
    error = state.message;
    // Keeps a half-written picture from being left behind as if it were finished.
    std::remove(path.c_str());
  }
  return written;
}

}  // namespace assetgen
