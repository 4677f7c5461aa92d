/*
 * Exercises an in-memory key-value store through its typed getters and setters, its change
 * observer and its flush bookkeeping. A table of stored values is read back through five getters
 * with distinctive defaults, so one row shows which conversions happen and which fall back. The
 * remaining tests cover missing keys, overwriting, event order and a failed flush. Every test
 * builds its own store, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

using engine::MemoryKeyValueStore;
using engine::StoreEvent;
using engine::StoreOp;
using engine::StoreValue;

namespace {

// One stored value and what each getter must return for it; where no conversion is expected, the
// field holds that getter's default.
struct TypedRead {
  const char* name;
  StoreValue stored;
  bool asBool;
  int asInt;
  double asDouble;
  std::string asString;
};

class TypedReads : public ::testing::TestWithParam<TypedRead> {};

// Defaults that no case produces on its own, so a default showing up is visible.
constexpr bool kBoolDefault = true;
constexpr int kIntDefault = -99;
constexpr double kDoubleDefault = -99.5;
const char* const kStringDefault = "default";

TEST_P(TypedReads, ConvertNumbersAndNeverTextToNumbers) {
  MemoryKeyValueStore store({{"k", GetParam().stored}});
  EXPECT_EQ(store.getBoolForKey("k", kBoolDefault), GetParam().asBool);
  EXPECT_EQ(store.getIntegerForKey("k", kIntDefault), GetParam().asInt);
  EXPECT_DOUBLE_EQ(store.getDoubleForKey("k", kDoubleDefault), GetParam().asDouble);
  // The float expectation is derived from asDouble, so the table needs no separate column; the
  // default is narrowed the same way to keep both sides comparable.
  EXPECT_FLOAT_EQ(store.getFloatForKey("k", static_cast<float>(kDoubleDefault)),
                  static_cast<float>(GetParam().asDouble));
  EXPECT_EQ(store.getStringForKey("k", kStringDefault), GetParam().asString);
}

// Fractions truncate, so 2.75f reads as 2, and doubles beyond the int range clamp to its nearest
// limit. Text is not parsed: "8" gives all three numeric defaults, and numbers read as text give
// the string default. Row names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Stored, TypedReads,
    ::testing::Values(TypedRead{"boolTrue", true, true, 1, 1.0, kStringDefault},
                      TypedRead{"boolFalse", false, false, 0, 0.0, kStringDefault},
                      TypedRead{"int", 8, true, 8, 8.0, kStringDefault},
                      TypedRead{"intZero", 0, false, 0, 0.0, kStringDefault},
                      TypedRead{"float", 2.75f, true, 2, 2.75, kStringDefault},
                      TypedRead{"doubleHuge", 1e300, true, std::numeric_limits<int>::max(), 1e300,
                                kStringDefault},
                      TypedRead{"doubleNegativeHuge", -1e300, true, std::numeric_limits<int>::min(), -1e300,
                                kStringDefault},
                      TypedRead{"text", std::string("8"), kBoolDefault, kIntDefault, kDoubleDefault, "8"}),
    [](const ::testing::TestParamInfo<TypedRead>& info) { return std::string(info.param.name); });

TEST(KeyValueStore, MissingKeysGiveTheDefault) {
  MemoryKeyValueStore store;
  EXPECT_FALSE(store.getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 0);
  EXPECT_EQ(store.getIntegerForKey("LanguageTag", 10), 10);
  EXPECT_EQ(store.getStringForKey("x", "fallback"), "fallback");
}

TEST(KeyValueStore, ASetReplacesTheValueAndItsType) {
  MemoryKeyValueStore store;
  store.setStringForKey("k", "text");
  store.setIntegerForKey("k", 3);
  EXPECT_EQ(store.getIntegerForKey("k"), 3);
  EXPECT_EQ(store.getStringForKey("k", "none"), "none");
}

TEST(KeyValueStore, TheObserverSeesEverySetAndFlushInOrderWithTheirTypes) {
  MemoryKeyValueStore store;
  std::vector<StoreEvent> events;
  store.setObserver([&](const StoreEvent& e) { events.push_back(e); });
  store.setBoolForKey("IsLocalAppLanguage", true);
  store.flush();
  store.setIntegerForKey("MyLanguageCode", 8);
  store.setStringForKey("s", "x");
  store.flush();
  // Stops the test here if an event is missing, because the indexing below would otherwise run
  // past the end.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].op, StoreOp::Set);
  EXPECT_EQ(events[0].key, "IsLocalAppLanguage");
  // Variant equality also compares the held type, so an int 1 would not pass for true.
  EXPECT_EQ(events[0].value, StoreValue(true));
  EXPECT_EQ(events[1].op, StoreOp::Flush);
  EXPECT_EQ(events[2].value, StoreValue(8));
  EXPECT_EQ(events[3].value, StoreValue(std::string("x")));
  EXPECT_EQ(events[4].op, StoreOp::Flush);
}

TEST(KeyValueStore, AFailedFlushLeavesTheChangesUnsavedUntilTheNextOneWorks) {
  MemoryKeyValueStore store;
  store.setIntegerForKey("Best_Score", 4);
  store.setFailFlushes(true);
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_TRUE(store.savedValues().empty());
  store.setFailFlushes(false);
  EXPECT_TRUE(store.flush());
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(store.savedValues().at("Best_Score"), StoreValue(4));
  // Failed attempts count too: one failure plus one success makes 2.
  EXPECT_EQ(store.flushCount(), 2);
}

}  // namespace
