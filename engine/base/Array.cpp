/*
 * Holds the elements through RefPtr, so removing or clearing gives up the list's hold on an
 * object. Null is never stored, while the same object may appear more than once.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array::~Array() = default;

Array* Array::create() {
  auto* array = new Array();
  array->autorelease();
  return array;
}

void Array::addObject(Ref* object) {
  if (object) objects_.emplace_back(object);
}

void Array::removeObject(Ref* object) {
  auto it =
      std::find_if(objects_.begin(), objects_.end(), [&](const RefPtr<Ref>& o) { return o.get() == object; });
  // Erases the first match only, so an object added twice stays in the list once.
  if (it != objects_.end()) objects_.erase(it);
}

void Array::removeObjectAtIndex(size_t index) {
  // An index past the end is ignored.
  if (index < objects_.size()) objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Array::removeAllObjects() { objects_.clear(); }

bool Array::containsObject(const Ref* object) const {
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const RefPtr<Ref>& o) { return o.get() == object; });
}

}  // namespace engine
