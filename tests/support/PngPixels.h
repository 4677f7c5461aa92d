#pragma once
// A PNG file read back as R, G, B, A bytes, rows top to bottom, through SDL_image: a decoder that
// is not the game's own, so a test of what the game wrote does not take the game's word for it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

struct PngPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // empty, with `error` set, when the file does not decode
  std::string error;
};

// Takes `source` (closes it).
inline PngPixels decodePng(SDL_RWops* source) {
  PngPixels out;
  SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
  if (!loaded) {
    out.error = IMG_GetError();
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    out.error = SDL_GetError();
    return out;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

inline PngPixels readPng(const std::string& path) { return decodePng(SDL_RWFromFile(path.c_str(), "rb")); }

inline PngPixels decodePng(const std::vector<uint8_t>& file) {
  return decodePng(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
}

}  // namespace testsupport
