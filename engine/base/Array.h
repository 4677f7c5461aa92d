#pragma once
// An ordered list of engine objects that keeps each one alive while it is in the list: what screens
// use to hold, say, the file names of a frame animation. Made by plain construction it starts
// empty and belongs to whoever made it; create() gives an auto-released one instead.
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array : public Ref {
 public:
  Array() = default;
  ~Array() override;
  static Array* create();

  // A null object is ignored.
  void addObject(Ref* object);
  void removeObject(Ref* object);
  void removeObjectAtIndex(size_t index);
  void removeAllObjects();
  bool containsObject(const Ref* object) const;

  size_t count() const { return objects_.size(); }
  // nullptr past the end.
  Ref* objectAtIndex(size_t index) const { return index < objects_.size() ? objects_[index].get() : nullptr; }
  Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }
  // Elements of type T, in order; elements of other types are left out.
  template <typename T>
  std::vector<T*> objectsOfType() const {
    std::vector<T*> out;
    for (const RefPtr<Ref>& object : objects_) {
      if (auto* typed = dynamic_cast<T*>(object.get())) out.push_back(typed);
    }
    return out;
  }

 private:
  std::vector<RefPtr<Ref>> objects_;
};

}  // namespace engine
