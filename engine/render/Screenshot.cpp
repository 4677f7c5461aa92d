#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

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

bool Screenshot::writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log("screenshot: no picture to write to %s", path.c_str());
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height,
                                                            32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    log("screenshot: %s", SDL_GetError());
    return false;
  }
  const int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    log("screenshot: cannot write %s: %s", path.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
