#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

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
  b->retain();
  pool.drain();
  EXPECT_TRUE(aDead);
  EXPECT_FALSE(bDead);
  b->release();
  EXPECT_TRUE(bDead);
  (void)a;
}

TEST(Ref, WeakRefAnswersNullOnceTheObjectIsGone) {
  bool dead = false;
  auto* p = new Probe(&dead);
  engine::WeakRef<Probe> weak(p);
  engine::RefPtr<Probe> strong(p);
  p->release();  // the creator's reference; `strong` still holds one
  EXPECT_EQ(weak.get(), p);
  strong.reset();
  EXPECT_TRUE(dead);
  EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
