/*
 * Checks what the engine learns from the machine it runs on: a language code, a per-user data
 * folder and random numbers. The language and folder rules take the environment's values as
 * arguments, so their cases give the same result whatever the test machine has set; only the
 * default path is asked of the real machine. The random tests rest on one rule: the same seed must
 * give the same numbers.
 */
#include <gtest/gtest.h>

#include "engine/device/FakeDevice.h"
#include "engine/device/SystemDevice.h"
#include "engine/files/DataDirectory.h"

using engine::SystemDevice;

namespace {

// The four inputs stand in the order they are tried, from override to lang. nullptr and "" are
// separate inputs, and both let the next source be tried.
struct LanguageCase {
  const char* name;
  std::string override;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* expected;
};

class DeviceLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguage, IsATwoLetterLowerCaseCode) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(SystemDevice::resolveLanguage(c.override, c.lcAll, c.lcMessages, c.lang), c.expected);
}

// An override that is no two-letter code is passed over: "french" yields to ko_KR.UTF-8, giving
// ko. A C locale is an answer in itself: lcAll "C" gives en although lang says fr_FR. A longer
// code is not cut down, so fil_PH gives en, not fi.
INSTANTIATE_TEST_SUITE_P(
    Sources, DeviceLanguage,
    ::testing::Values(LanguageCase{"overrideWins", "fr", "de_DE.UTF-8", nullptr, "es_ES", "fr"},
                      LanguageCase{"overrideUpperCase", "NL", nullptr, nullptr, nullptr, "nl"},
                      LanguageCase{"overrideWithRegion", "pt-BR", nullptr, nullptr, nullptr, "pt"},
                      LanguageCase{"badOverrideFallsThrough", "french", nullptr, nullptr, "ko_KR.UTF-8",
                                   "ko"},
                      LanguageCase{"lcAllFirst", "", "ru_RU.UTF-8", "de_DE", "es_ES", "ru"},
                      LanguageCase{"lcMessagesNext", "", "", "ja_JP.UTF-8", "es_ES", "ja"},
                      LanguageCase{"langLast", "", nullptr, nullptr, "hi_IN", "hi"},
                      LanguageCase{"modifier", "", nullptr, nullptr, "zh@pinyin", "zh"},
                      LanguageCase{"cLocale", "", "C", nullptr, "fr_FR", "en"},
                      LanguageCase{"posixLocale", "", nullptr, nullptr, "POSIX", "en"},
                      LanguageCase{"cUtf8", "", nullptr, nullptr, "C.UTF-8", "en"},
                      LanguageCase{"threeLetters", "", nullptr, nullptr, "fil_PH", "en"},
                      LanguageCase{"digits", "", nullptr, nullptr, "12_34", "en"},
                      LanguageCase{"nothingSet", "", nullptr, nullptr, nullptr, "en"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(DataDirectory, FollowsTheXdgRules) {
  EXPECT_EQ(engine::DataDirectory::resolve("/x/data", "/home/p", "toy"), "/x/data/toy");
  // A relative data path is ignored as if it were empty, and the home folder is used instead. When
  // home is not absolute either, the result is empty.
  EXPECT_EQ(engine::DataDirectory::resolve("relative/data", "/home/p", "toy"), "/home/p/.local/share/toy");
  EXPECT_EQ(engine::DataDirectory::resolve("", "/home/p", "toy"), "/home/p/.local/share/toy");
  EXPECT_EQ(engine::DataDirectory::resolve("/x/data", "/home/p", ""), "") << "no folder named, none made up";
  EXPECT_EQ(engine::DataDirectory::resolve(nullptr, nullptr, "toy"), "");
  EXPECT_EQ(engine::DataDirectory::resolve(nullptr, "not/absolute", "toy"), "");
  EXPECT_FALSE(engine::DataDirectory::defaultPath("toy").empty());
  EXPECT_TRUE(engine::DataDirectory::defaultPath("").empty());
}

TEST(FakeDevice, AnswersQueuedNumbersThenASeededSequence) {
  engine::FakeDevice device("fr", 7);
  device.queueRandomNumbers({5, 4294967295u});
  EXPECT_EQ(device.randomNumber(), 5u);
  EXPECT_EQ(device.randomNumber(), 4294967295u);
  // The queued numbers must not advance the seeded sequence: the third draw equals the first
  // number of a fresh source with seed 7.
  engine::SeededRandom same(7);
  EXPECT_EQ(device.randomNumber(), same.next());
  EXPECT_EQ(device.languageCode(), "fr");
}

TEST(SystemDevice, DrawsFromTheSeedableEngineSource) {
  SystemDevice device;
  // Seeding comes after the device is made, so the device has to draw from the shared source and
  // not from a state copied at construction.
  engine::seedRandom(99);
  const uint32_t a = device.randomNumber();
  engine::seedRandom(99);
  EXPECT_EQ(device.randomNumber(), a);
}

}  // namespace
