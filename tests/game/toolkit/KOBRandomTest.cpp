#include <gtest/gtest.h>

#include <cstdint>

#include "game/GameFixture.h"
#include "toolkit/KOBRandom.h"

namespace {

using gametest::GameFixture;

using KOBRandomTest = GameFixture;

// Each draw is the device's next number, so a test that queues numbers forces the scene's choice.
TEST_F(KOBRandomTest, EveryDrawTakesTheDevicesNextNumber) {
  device.queueRandomNumbers({7u, 12u, 5u, 4294967295u});
  EXPECT_EQ(KOBRandom::fetchNumber(), 7u);
  EXPECT_EQ(KOBRandom::fetchBelow(5), 2u);
  // A range of nothing still takes its draw, so the draws after it stay where they were.
  EXPECT_EQ(KOBRandom::fetchBelow(0), 0u);
  EXPECT_EQ(KOBRandom::fetchBelow(4294967295u), 0u);
}

TEST_F(KOBRandomTest, BetweenMapsTheDrawOntoTheRangeFromItsLowEnd) {
  struct Case {
    uint32_t draw;
    float low, high, expected;
  };
  const Case cases[] = {
      {0u, 2, 6, 2},           // the low end itself
      {1u << 31, 2, 6, 4},     // half way
      {3u << 30, -10, 10, 5},  // three quarters, across zero
      {1u << 30, 6, 2, 5},     // a reversed range counts down from its first bound
  };
  for (const Case& c : cases) {
    device.queueRandomNumbers({c.draw});
    EXPECT_FLOAT_EQ(KOBRandom::fetchBetween(c.low, c.high), c.expected) << c.draw;
  }
  // Only the top 128 draws round up to the high end in float.
  device.queueRandomNumbers({4294967295u, 4294967168u, 4294967167u});
  EXPECT_EQ(KOBRandom::fetchBetween(0, 1), 1.0f);
  EXPECT_EQ(KOBRandom::fetchBetween(0, 1), 1.0f);
  EXPECT_LT(KOBRandom::fetchBetween(0, 1), 1.0f);
}

}  // namespace
