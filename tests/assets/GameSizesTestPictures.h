#pragma once
// The generated pictures of the build's Resources/ as the game's hit tests see them: a picture's
// size is its sprite's content size, and a placed picture's box is the engine's own bounding box of
// a node of that size at the scene's position, scale, rotation and anchor. The size rules of the
// mini-games are checked against these boxes, so they hold for the pictures the game really loads.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Node.h"

namespace gamesizes {

struct PictureSize {
  int w = 0;
  int h = 0;
  bool operator==(const PictureSize& o) const { return w == o.w && h == o.h; }
};

inline std::ostream& operator<<(std::ostream& out, const PictureSize& s) {
  return out << s.w << " x " << s.h;
}

// The size of a generated picture; a missing or unreadable file fails the calling test by name.
inline PictureSize pictureSize(const std::string& file) {
  static std::map<std::string, PictureSize> cache;
  auto it = cache.find(file);
  if (it != cache.end()) return it->second;
  const std::string path = (std::filesystem::path(LUMI_BUILD_RESOURCES) / file).string();
  PictureSize size;
  if (SDL_Surface* s = IMG_Load(path.c_str())) {
    size = PictureSize{s->w, s->h};
    SDL_FreeSurface(s);
  } else {
    ADD_FAILURE() << "picture \"" << file << "\" does not load from " << LUMI_BUILD_RESOURCES << ": "
                  << IMG_GetError();
  }
  cache[file] = size;
  return size;
}

// Where and how a scene shows a picture.
struct Placed {
  std::string file;
  float x = 0, y = 0;
  float scale = 1;
  float rotation = 0;  // degrees clockwise
  float anchorX = 0.5f, anchorY = 0.5f;
};

inline engine::Rect boxOf(const Placed& p) {
  const PictureSize size = pictureSize(p.file);
  engine::Node* node = engine::Node::create();
  node->setContentSize(engine::Size(static_cast<float>(size.w), static_cast<float>(size.h)));
  node->setAnchorPoint(engine::Vec2(p.anchorX, p.anchorY));
  node->setPosition(p.x, p.y);
  node->setScale(p.scale);
  node->setRotation(p.rotation);
  return node->getBoundingBox();
}

inline engine::Rect boxOf(const std::string& file, float x, float y, float scale = 1, float rotation = 0) {
  return boxOf(Placed{file, x, y, scale, rotation});
}

inline bool contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

inline std::string describe(const engine::Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.minX())) + ".." +
         std::to_string(static_cast<int>(r.maxX())) + ", " + std::to_string(static_cast<int>(r.minY())) +
         ".." + std::to_string(static_cast<int>(r.maxY())) + ")";
}

}  // namespace gamesizes
