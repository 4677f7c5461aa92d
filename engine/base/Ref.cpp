#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::Ref() = default;

Ref::~Ref() {
  if (weakCell_) *weakCell_ = nullptr;
}

void Ref::release() {
  assert(refCount_ > 0 && "release of an object with no reference left");
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

std::shared_ptr<Ref*> WeakRefBase::cellOf(Ref* r) {
  if (!r->weakCell_) r->weakCell_ = std::make_shared<Ref*>(r);
  return r->weakCell_;
}

namespace {
// A global, so leak checkers see the process pool as reachable.
AutoreleasePool* g_processPool = nullptr;

std::vector<AutoreleasePool*>& poolStack() {
  // Never destroyed: pools may still be asked for while other statics are torn down at exit.
  static auto* stack = new std::vector<AutoreleasePool*>();
  return *stack;
}
}  // namespace

AutoreleasePool::AutoreleasePool() { poolStack().push_back(this); }

AutoreleasePool::~AutoreleasePool() {
  drain();
  auto& stack = poolStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

void AutoreleasePool::drain() {
  if (isDraining_) {
    // Drained again from inside a release: what has come in meanwhile goes now, as always.
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* r : batch) r->release();
    return;
  }
  isDraining_ = true;
  draining_.swap(objects_);
  // Nothing appends to draining_ meanwhile: objects autoreleased by a destructor go to objects_.
  for (Ref* r : draining_) r->release();
  draining_.clear();
  isDraining_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

AutoreleasePool& AutoreleasePool::current() {
  auto& stack = poolStack();
  if (stack.empty()) {
    // Lives for the whole process (never destroyed, so nothing it holds is released after other
    // statics are gone); the director drains it once a frame.
    g_processPool = new AutoreleasePool();
  }
  return *stack.back();
}

}  // namespace engine
