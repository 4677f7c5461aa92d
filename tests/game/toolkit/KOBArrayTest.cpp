/*
 * Checks that the array keeps its elements in insertion order and holds a reference to each, and
 * that a null is dropped with a log line instead of taking a slot.
 */
#include <gtest/gtest.h>

#include "engine/node/Node.h"
#include "game/GameFixture.h"
#include "toolkit/KOBArray.h"

namespace {

using gametest::GameFixture;
using KOBArrayTest = GameFixture;

TEST_F(KOBArrayTest, SetObjectAppendsInOrderAndKeepsEachAlive) {
  KOBArray array;
  // Weak references own nothing, so they would read null once the nodes died.
  engine::WeakRef<engine::Node> first = engine::Node::create();
  engine::WeakRef<engine::Node> second = engine::Node::create();
  array.setObject(first.get());
  array.setObject(second.get());
  stepFrames(1);  // the autorelease pool drains: only the array holds them now
  ASSERT_EQ(array.count(), 2u);
  EXPECT_EQ(array.objectAtIndex(0), first.get());
  EXPECT_EQ(array.objectAtIndex(1), second.get());
  EXPECT_NE(first.get(), nullptr);
}

TEST_F(KOBArrayTest, ANullObjectIsLeftOut) {
  KOBArray array;
  array.setObject(nullptr);
  EXPECT_EQ(array.count(), 0u);
  EXPECT_TRUE(log.contains("null object"));
}

}  // namespace
