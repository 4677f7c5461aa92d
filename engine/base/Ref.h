#pragma once
// Reference counting for every engine object.
//
// Objects start with one reference owned by whoever created them. Factories hand that reference to
// the per-frame AutoreleasePool (autorelease()), so an object nobody retains dies when the pool
// drains at the end of the frame. Being a child of a node, an element of an array or the target of
// a pending request is what keeps an object alive.
//
// WeakRef is the handle for pointers that may outlive their object (overlay handles, bridge and
// HTTP targets): it answers nullptr once the object is gone, so it can never dangle.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++refCount_; }
  // Drops one reference; deletes the object when none is left.
  void release();
  // Hands one reference to the current autorelease pool. Returns this for chaining.
  Ref* autorelease();
  unsigned int referenceCount() const { return refCount_; }

 protected:
  Ref();
  virtual ~Ref();

 private:
  friend class WeakRefBase;
  unsigned int refCount_ = 1;
  // Shared with weak handles; cleared when the object dies.
  std::shared_ptr<Ref*> weakCell_;
};

// Retains a pointer on entry and releases it on exit: the holder keeps an object alive.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor): a pointer converts naturally
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

 private:
  T* p_ = nullptr;
};

class WeakRefBase {
 protected:
  static std::shared_ptr<Ref*> cellOf(Ref* r);
};

// A non-owning handle that knows when its object is gone.
template <typename T>
class WeakRef : private WeakRefBase {
 public:
  WeakRef() = default;
  WeakRef(T* p) {  // NOLINT(google-explicit-constructor)
    if (p) cell_ = cellOf(p);
  }
  WeakRef& operator=(T* p) { return *this = WeakRef(p); }
  // The object, or nullptr once it has been deleted.
  T* get() const {
    auto c = cell_.lock();
    return c && *c ? static_cast<T*>(*c) : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { cell_.reset(); }

 private:
  std::weak_ptr<Ref*> cell_;
};

// Collects autoreleased objects and releases them when drained (once a frame by the director).
class AutoreleasePool {
 public:
  AutoreleasePool();
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  void add(Ref* object) { objects_.push_back(object); }
  // Releases every collected object once. Objects autoreleased while draining wait for the next drain.
  void drain();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

  // The innermost pool; there is always one (a process-wide default).
  static AutoreleasePool& current();

 private:
  std::vector<Ref*> objects_;
  // The list being released, swapped with objects_ each drain: both keep their storage, so a
  // frame that autoreleases no more than the frames before it allocates nothing for the pool.
  std::vector<Ref*> draining_;
  bool isDraining_ = false;
};

// Creates T with `args`, hands it to the autorelease pool and returns it: the engine's factory form.
template <typename T, typename... Args>
T* makeAuto(Args&&... args) {
  T* t = new T(std::forward<Args>(args)...);
  t->autorelease();
  return t;
}

}  // namespace engine
