#pragma once
// The hit test every screen uses: a picture is hit when its bounding box, in its parent's
// coordinates, contains the touch point. The point is not converted into the parent's space, so a
// child of a shifted layer answers where its box would be if the layer stood at the origin; the
// scenes' layouts are placed with that in mind, so keep it that way.
#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

class KOBTouch {
 public:
  // False for a null node, so a picture that failed to build is never hit.
  static bool fetchHit(const engine::Node* node, engine::Vec2 point);
};
