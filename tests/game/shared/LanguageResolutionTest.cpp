/*
 * Checks how the game picks its language number when it starts. A choice stored as MyLanguageCode
 * under a set IsLocalAppLanguage flag comes first, then a LanguageTag marked as chosen by hand,
 * then the device's language code looked up in a table. A stored number counts only if it is an
 * integer in 0..10; otherwise the next source decides and the damage is logged. The tests fill a
 * store, set the device language, call resolveLanguageID and read the global LanguageID.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/GameFixture.h"
#include "shared/LanguageResolution.h"

namespace {

using gametest::GameFixture;

struct DeviceCase {
  const char* code;
  int language;
};

class DeviceLanguageTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceLanguageTest, MapsTheDeviceCodeThroughTheTable) {
  EXPECT_EQ(languageIdForDeviceCode(GetParam().code), GetParam().language) << GetParam().code;
}

// The text before the region decides, whatever its case: "nl-BE" is read as nl and gives 7, "FR"
// gives 1. An empty code takes the same way as an unlisted one and gives 10.
INSTANTIATE_TEST_SUITE_P(
    Codes, DeviceLanguageTest,
    ::testing::Values(DeviceCase{"zh", 0}, DeviceCase{"fr", 1}, DeviceCase{"de", 2}, DeviceCase{"es", 3},
                      DeviceCase{"ru", 4}, DeviceCase{"ko", 5}, DeviceCase{"ja", 6}, DeviceCase{"nl", 7},
                      DeviceCase{"hi", 9}, DeviceCase{"en", 10},
                      // Italian has no translation of its own; every other code reads as English.
                      DeviceCase{"it", 11}, DeviceCase{"hu", 10}, DeviceCase{"pt", 10}, DeviceCase{"", 10},
                      // Arabic is only ever the player's choice.
                      DeviceCase{"ar", 10},
                      // Case and region do not matter.
                      DeviceCase{"FR", 1}, DeviceCase{"fr_FR", 1}, DeviceCase{"nl-BE", 7}));

// What is stored before the resolution runs; "unset" keys are simply absent.
struct StoredCase {
  const char* name;
  const char* device;
  int manual;  // IsSeTLanguageManually, -1: unset
  // The two numbers use -1000 for unset, because -3 and -2 are themselves stored below as damaged
  // values.
  int tag;     // LanguageTag, -1000: unset
  int local;   // IsLocalAppLanguage as 0/1, -1: unset
  int myCode;  // MyLanguageCode, -1000: unset
  int expected;
};

class StoredLanguageTest : public GameFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredLanguageTest, DeviceDecidesUntilThePlayerChose) {
  const StoredCase c = GetParam();
  device.setLanguage(c.device);
  // A key whose case says unset is not written at all, since a missing key and a stored default
  // are different cases.
  if (c.manual != -1) store.setIntegerForKey(languagekeys::IsSeTLanguageManually, c.manual);
  if (c.tag != -1000) store.setIntegerForKey(languagekeys::LanguageTag, c.tag);
  if (c.local != -1) store.setBoolForKey(languagekeys::IsLocalAppLanguage, c.local == 1);
  if (c.myCode != -1000) store.setIntegerForKey(languagekeys::MyLanguageCode, c.myCode);
  // No case expects -7, so a resolution that left the global untouched would fail.
  LanguageID = -7;
  resolveLanguageID();
  EXPECT_EQ(LanguageID, c.expected);
  // The stored tag is logged exactly once, even when another source decides; a missing tag is
  // logged as 0.
  EXPECT_EQ(log.count("value of var_get_key is=" + std::to_string(c.tag == -1000 ? 0 : c.tag)), 1u);
}

// In LocalChoiceWinsOverTheTag both choices are valid, 8 and 3, and the local 8 wins. In
// FlagWithoutItsCodeAfterAnEarlierChoice the flag is set but its code is missing, so the older
// manual tag 3 is used. In DamagedNegativeChoice -2 is out of range and no tag exists, so the
// device code es gives 3.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredLanguageTest,
    ::testing::Values(StoredCase{"FirstStart", "fr", -1, -1000, -1, -1000, 1},
                      StoredCase{"DutchChosenOnAFrenchDevice", "fr", 1, 7, 1, 7, 7},
                      StoredCase{"ChoiceWinsOverAnyDevice", "de", 1, 7, 1, 7, 7},
                      StoredCase{"ManualTagAlone", "fr", 1, 7, -1, -1000, 7},
                      StoredCase{"TagWithoutTheManualMark", "fr", 0, 7, -1, -1000, 1},
                      StoredCase{"TagOutsideTheChoosable", "fr", 1, 11, -1, -1000, 1},
                      StoredCase{"NegativeTag", "fr", 1, -3, -1, -1000, 1},
                      StoredCase{"LocalChoiceAlone", "fr", -1, -1000, 1, 5, 5},
                      StoredCase{"LocalChoiceWinsOverTheTag", "fr", 1, 3, 1, 8, 8},
                      StoredCase{"LocalFlagOff", "fr", -1, -1000, 0, 5, 1},
                      StoredCase{"ItalianDevice", "it", -1, -1000, -1, -1000, 11},
                      StoredCase{"HungarianDevice", "hu", -1, -1000, -1, -1000, 10},
                      // A damaged stored number never becomes the language.
                      StoredCase{"DamagedChoice", "fr", -1, -1000, 1, 57, 1},
                      StoredCase{"DamagedNegativeChoice", "es", -1, -1000, 1, -2, 3},
                      // A run killed after the first write of a choice.
                      StoredCase{"FlagWithoutItsCode", "fr", -1, -1000, 1, -1000, 1},
                      StoredCase{"FlagWithoutItsCodeAfterAnEarlierChoice", "fr", 1, 3, 1, -1000, 3}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

TEST_F(GameFixture, DamagedStoredChoiceIsLogged) {
  // The flag has to be set, or the stored 57 would not be looked at as a choice.
  store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
  store.setIntegerForKey(languagekeys::MyLanguageCode, 57);
  resolveLanguageID();
  EXPECT_TRUE(log.contains("stored language 57 is not one of 0..10"));
}

TEST_F(GameFixture, StoredCodeOfAnotherTypeIsNoChoice) {
  device.setLanguage("de");
  store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
  // None of these is stored as an int, though the numbers equal 3 and true would convert to 1. The
  // device code de gives 2, so a value that was converted and accepted would show in LanguageID.
  for (engine::StoreValue code : {engine::StoreValue(std::string("3")), engine::StoreValue(true),
                                  engine::StoreValue(3.0f), engine::StoreValue(3.0)}) {
    store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
    // The store has one setter per type, so the variant is opened first and the setter that
    // matches the held type is picked at compile time. An int would match no branch and store
    // nothing; the list above holds none.
    std::visit(
        [&](auto value) {
          using T = decltype(value);
          if constexpr (std::is_same_v<T, std::string>)
            store.setStringForKey(languagekeys::MyLanguageCode, value);
          if constexpr (std::is_same_v<T, bool>) store.setBoolForKey(languagekeys::MyLanguageCode, value);
          if constexpr (std::is_same_v<T, float>) store.setFloatForKey(languagekeys::MyLanguageCode, value);
          if constexpr (std::is_same_v<T, double>) store.setDoubleForKey(languagekeys::MyLanguageCode, value);
        },
        code);
    // Emptied in each pass, so that a warning from an earlier type cannot satisfy the check below.
    log.lines.clear();
    resolveLanguageID();
    EXPECT_EQ(LanguageID, 2) << "code stored as type index " << code.index();
    EXPECT_TRUE(log.contains("stored language choice has no integer MyLanguageCode; keeping language 2"));
  }
}

// A tag marked as the player's choice that is not a whole language number of the selection: the
// device decides, and the log says why, once.
TEST_F(GameFixture, DamagedManualTagFallsBackToTheDeviceLanguage) {
  struct Case {
    const char* name;
    std::optional<engine::StoreValue> tag;  // nullopt: the tag is missing
  };
  // The whole double 5.0, the float 3.0 and true could all be converted to a valid number, yet
  // they are refused like text or NaN: the type must be int as well as the range 0..10. The value
  // 11 is the first one past that range.
  const Case cases[] = {
      {"missing", std::nullopt},
      {"text", engine::StoreValue(std::string("5"))},
      {"NaN", engine::StoreValue(std::numeric_limits<double>::quiet_NaN())},
      {"fraction", engine::StoreValue(5.99)},
      {"whole double", engine::StoreValue(5.0)},
      {"float", engine::StoreValue(3.0f)},
      {"bool", engine::StoreValue(true)},
      {"past the last language", engine::StoreValue(11)},
      {"negative", engine::StoreValue(-3)},
      {"huge", engine::StoreValue(std::numeric_limits<int>::max())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::KeyValueStore::Values values;
    values[languagekeys::IsSeTLanguageManually] = 1;
    if (c.tag) values[languagekeys::LanguageTag] = *c.tag;
    // Built straight from a map, so that a value of any type, or no tag at all, can stand under
    // the key.
    engine::MemoryKeyValueStore stored(std::move(values));
    engine::KeyValueStore* previous = engine::Services::setStore(&stored);
    device.setLanguage("de");
    log.lines.clear();
    LanguageID = -7;
    resolveLanguageID();
    // The old store goes back before the checks, because the local one is destroyed at the end of
    // this pass and the services must not keep pointing to it.
    engine::Services::setStore(previous);
    EXPECT_EQ(LanguageID, 2);
    // Exactly one line may name the tag and one the fallback, so a warning given twice fails too.
    EXPECT_EQ(log.countContaining("LanguageTag"), 1u) << log.all();
    EXPECT_EQ(log.countContaining("using the device language 2"), 1u) << log.all();
  }
}

// The settings file exactly as a run killed after the first flush of a choice leaves it.
TEST_F(GameFixture, SettingsFileOfAKilledChoiceStartsInTheOldLanguage) {
  testsupport::TempFolder scratch("lumi-torn");
  const std::string folder = scratch.str();
  {
    engine::FileKeyValueStore before(folder);
    before.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
    // At this point the flag is on disk and MyLanguageCode has not been written, which is the
    // state a kill between the two writes leaves behind.
    ASSERT_TRUE(before.flush());
  }
  {
    // A second store on the same folder has to read the file, so nothing held in memory by the
    // first can help it.
    engine::FileKeyValueStore reopened(folder);
    engine::KeyValueStore* previous = engine::Services::setStore(&reopened);
    device.setLanguage("nl");
    resolveLanguageID();
    engine::Services::setStore(previous);
  }
  // The flag without a code counts as no choice, and the device code nl gives 7.
  EXPECT_EQ(LanguageID, 7);
}

}  // namespace
