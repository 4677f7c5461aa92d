/*
 * Heap-allocates the action and returns it through autoreleased; the points are moved, not copied.
 */
#include "engine/action/CatmullRomTo.h"

namespace engine {

CatmullRomTo* CatmullRomTo::create(float duration, std::vector<Vec2> points) {
  return autoreleased(new CatmullRomTo(duration, std::move(points)));
}

}  // namespace engine
