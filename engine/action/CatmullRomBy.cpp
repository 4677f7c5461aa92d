/*
 * Heap-allocates the action and returns it through autoreleased; the offsets are moved, not
 * copied.
 */
#include "engine/action/CatmullRomBy.h"

namespace engine {

CatmullRomBy* CatmullRomBy::create(float duration, std::vector<Vec2> offsets) {
  return autoreleased(new CatmullRomBy(duration, std::move(offsets)));
}

}  // namespace engine
