/*
 * Checks when reference-counted objects die: at a pool drain, at the last release, or on leaving
 * an array. The probes report their own destruction through a flag that lives outside them, so a
 * test can ask whether an object is gone without touching its memory. The pool tests also cover
 * objects that are autoreleased while a drain is already under way.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

// The flag is written from the destructor, so it must outlive the object, and the test has to set
// it to false first.
class Probe : public engine::Ref {
 public:
  explicit Probe(bool* dead) : dead_(dead) {}
  ~Probe() override { *dead_ = true; }

 private:
  bool* dead_;
};

TEST(Ref, AutoreleasedObjectDiesWhenThePoolDrainsUnlessRetained) {
  engine::AutoreleasePool pool;
  bool aDead = false, bDead = false;
  auto* a = engine::makeAuto<Probe>(&aDead);
  auto* b = engine::makeAuto<Probe>(&bDead);
  // Gives b a second reference: the drain drops the pool's, and the release below drops this one.
  b->retain();
  pool.drain();
  EXPECT_TRUE(aDead);
  EXPECT_FALSE(bDead);
  b->release();
  EXPECT_TRUE(bDead);
  (void)a;
}

// An object whose destruction autoreleases another one, and may drain the pool again meanwhile
// (an object's cleanup that runs a frame's worth of work, say).
class Autoreleaser : public engine::Ref {
 public:
  Autoreleaser(engine::AutoreleasePool* pool, bool drainAgain, bool* lateDead)
      : pool_(pool), drainAgain_(drainAgain), lateDead_(lateDead) {}
  // Runs in the middle of the outer drain, so the new Probe joins a pool that is being emptied. An
  // inner drain destroys it at once; otherwise it waits for the next one.
  ~Autoreleaser() override {
    engine::makeAuto<Probe>(lateDead_);
    if (drainAgain_) pool_->drain();
  }

 private:
  engine::AutoreleasePool* pool_;
  bool drainAgain_;
  bool* lateDead_;
};

TEST(Ref, ObjectsAutoreleasedWhileThePoolDrainsGoAtTheNextDrainOrAnInnerOne) {
  for (const bool drainAgain : {false, true}) {
    SCOPED_TRACE(drainAgain ? "drained again from a destructor" : "not drained again");
    engine::AutoreleasePool pool;
    bool firstDead = false, lastDead = false, lateDead = false;
    engine::makeAuto<Probe>(&firstDead);
    engine::makeAuto<Autoreleaser>(&pool, drainAgain, &lateDead);
    // Placed after the Autoreleaser, to show that an inner drain does not cut the outer one short.
    engine::makeAuto<Probe>(&lastDead);
    pool.drain();
    EXPECT_TRUE(firstDead);
    EXPECT_TRUE(lastDead);  // the outer drain goes on over its own list
    EXPECT_EQ(lateDead, drainAgain);
    EXPECT_EQ(pool.size(), drainAgain ? 0u : 1u);
    pool.drain();
    EXPECT_TRUE(lateDead);
  }
}

TEST(Ref, WeakRefAnswersNullOnceTheObjectIsGone) {
  bool dead = false;
  auto* p = new Probe(&dead);
  engine::WeakRef<Probe> weak(p);
  // The count goes to 2 here, to 1 at the release and to 0 at the reset; the weak reference adds
  // nothing to it.
  engine::RefPtr<Probe> strong(p);
  p->release();  // the creator's reference; `strong` still holds one
  EXPECT_EQ(weak.get(), p);
  strong.reset();
  EXPECT_TRUE(dead);
  EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace

#include "engine/base/Array.h"

namespace {

TEST(Array, KeepsItsElementsAliveUntilTheyLeaveIt) {
  bool aDead = false, bDead = false;
  engine::Array array;  // plain construction: owned here, not auto-released
  auto* a = engine::makeAuto<Probe>(&aDead);
  auto* b = engine::makeAuto<Probe>(&bDead);
  array.addObject(a);
  array.addObject(b);
  array.addObject(nullptr);
  // Drops the pool's references, so from here on the array alone keeps both objects alive. The
  // null added above took no slot, hence a count of 2.
  engine::AutoreleasePool::current().drain();
  EXPECT_FALSE(aDead);
  EXPECT_EQ(array.count(), 2u);
  EXPECT_EQ(array.objectAtIndex(1), b);
  EXPECT_EQ(array.objectAtIndex(2), nullptr);
  EXPECT_EQ(array.objectsOfType<Probe>().size(), 2u);
  array.removeObject(a);
  EXPECT_TRUE(aDead);
  EXPECT_FALSE(array.containsObject(a));
  array.removeObjectAtIndex(5);  // past the end: nothing
  array.removeAllObjects();
  EXPECT_TRUE(bDead);
}

}  // namespace
