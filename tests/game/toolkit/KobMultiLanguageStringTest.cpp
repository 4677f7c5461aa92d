/*
 * Looks texts up through KobMultiLanguageString against a small translation file that the fixture
 * writes, and at the end against the shipped one. The device's language, or a stored choice,
 * selects an index into the array under a key, and the result and the log lines show which entry
 * was read. Where no entry can be used, the key itself comes back, which works as a text because
 * the keys are the English wording.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameFixture.h"
#include "shared/LanguageResolution.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

using gametest::GameFixture;

std::string entries(const std::vector<std::string>& texts) {
  std::string out = "<array>";
  for (const std::string& t : texts) out += "<string>" + t + "</string>";
  return out + "</array>";
}

// The body goes in unescaped, so a text with an ampersand or an angle bracket would break the XML.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
         "</dict></plist>\n";
}

class KobMultiLanguageStringTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The three keys differ in shape on purpose: Play has entries 0 to 10, Score only 0 to 2, and
    // Goal holds a string where an array is expected. The fallback cases rely on the last two.
    writeAsset(kMultiLanguageFile, plist("<key>Play</key>" +
                                         entries({"开始", "Jouer", "Spielen", "Jugar", "Играть", "시작",
                                                  "あそぶ", "Spelen", "العب", "खेलो", "Play"}) +
                                         "<key>Score</key>" + entries({"zh", "Score-fr", "de"}) +
                                         "<key>Goal</key><string>Goal</string>"));
  }
};

struct LookupCase {
  const char* device;
  const char* text;
  const char* loggedIndex;
};

class LookupByDeviceTest : public KobMultiLanguageStringTest,
                           public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupByDeviceTest, ReadsTheEntryOfTheCurrentLanguage) {
  device.setLanguage(GetParam().device);
  EXPECT_EQ(KobMultiLanguageString("Play"), GetParam().text);
  EXPECT_EQ(log.count(std::string("String ") + GetParam().text), 1u);
  EXPECT_EQ(log.count(std::string("LanguageID ") + GetParam().loggedIndex), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, LookupByDeviceTest,
                         ::testing::Values(LookupCase{"fr", "Jouer", "1"}, LookupCase{"zh", "开始", "0"},
                                           LookupCase{"nl", "Spelen", "7"}, LookupCase{"en", "Play", "10"},
                                           // 11 (no translation of its own) reads entry 10.
                                           LookupCase{"it", "Play", "10"}));

TEST_F(KobMultiLanguageStringTest, ElevenReadsTheEnglishEntryAndStays) {
  device.setLanguage("it");
  EXPECT_EQ(KobMultiLanguageString("Play"), "Play");
  EXPECT_EQ(LanguageID, 11) << "the lookup reads entry 10 but leaves the language itself alone";
}

TEST_F(KobMultiLanguageStringTest, ResolvesTheLanguageAfreshOnEveryCall) {
  device.setLanguage("de");
  EXPECT_EQ(KobMultiLanguageString("Play"), "Spielen");
  // The device still says German here. With the flag set, the stored code 8 decides instead, and
  // entry 8 of Play is the Arabic one.
  store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
  store.setIntegerForKey(languagekeys::MyLanguageCode, 8);
  EXPECT_EQ(KobMultiLanguageString("Play"), "العب");
  EXPECT_EQ(LanguageID, 8);
}

TEST_F(KobMultiLanguageStringTest, ReadsTheFileAfreshOnEveryCall) {
  device.setLanguage("en");
  EXPECT_EQ(KobMultiLanguageString("Play"), "Play");
  writeAsset(
      kMultiLanguageFile,
      plist("<key>Play</key>" + entries({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Play again"})));
  EXPECT_EQ(KobMultiLanguageString("Play"), "Play again");
}

TEST_F(KobMultiLanguageStringTest, TheTextOutlivesTheDictionaryItCameFrom) {
  device.setLanguage("fr");
  // The result is held as a string of its own across the frames, so a text still tied to the
  // released dictionary would show up as a wrong value.
  const std::string text = KobMultiLanguageString("Play");
  stepFrames(3);  // every auto-released object of the lookup is gone
  EXPECT_EQ(text, "Jouer");
}

struct FallbackCase {
  const char* name;
  const char* device;
  const char* key;
  const char* text;
  const char* logged;
};

class LookupFallbackTest : public KobMultiLanguageStringTest,
                           public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(LookupFallbackTest, MissingTextFallsBackToEnglishOrTheKey) {
  const FallbackCase c = GetParam();
  device.setLanguage(c.device);
  EXPECT_EQ(KobMultiLanguageString(c.key), c.text);
  EXPECT_TRUE(log.contains(c.logged)) << c.logged;
}

// Score shows both sides of a short array: French is index 1 and finds Score-fr, while Dutch is
// index 7, past the last entry 2, and gets the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupFallbackTest,
    ::testing::Values(FallbackCase{"UnknownKey", "fr", "Level Failed", "Level Failed", "no translations of"},
                      FallbackCase{"NotAnArray", "fr", "Goal", "Goal", "no translations of"},
                      FallbackCase{"ShortArrayHasTheEntry", "fr", "Score", "Score-fr", "String Score-fr"},
                      FallbackCase{"ShortArrayLacksTheEntry", "nl", "Score", "Score", "has no entry 7"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST_F(KobMultiLanguageStringTest, AMissingOrBrokenFileShowsTheKey) {
  device.setLanguage("fr");
  // The text is cut off inside the French entry. Expecting Play rather than Jouer proves that a
  // half-read file is not used.
  writeAsset(kMultiLanguageFile, "<plist><dict><key>Play</key><array><string>Jouer");
  EXPECT_EQ(KobMultiLanguageString("Play"), "Play");
  std::filesystem::remove(assetDir() / kMultiLanguageFile);
  EXPECT_EQ(KobMultiLanguageString("Play"), "Play");
  EXPECT_TRUE(log.contains("no translations (MultiLanguage.plist)"));
}

// The translations the game ships: every key the scenes look up has all eleven entries.
TEST_F(GameFixture, TheShippedTranslationsCoverEveryKeyTheGameLooksUp) {
  // Four steps up from this source file lead through toolkit, game and tests to the repository
  // root, so moving the file to another depth breaks the path. The test uses the plain
  // GameFixture, which leaves out the small Play, Score and Goal table.
  const std::filesystem::path shipped =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "Resources";
  ASSERT_TRUE(std::filesystem::exists(shipped / kMultiLanguageFile)) << shipped;
  // The shipped folder goes to the front so that its file is found before one of the same name in
  // another search path.
  engine::FileUtils::instance().addSearchPathFront(shipped.string());
  // Italian has no translation of its own and reads entry 10, so this setting checks the English
  // texts.
  device.setLanguage("it");
  for (const char* key : {"Play", "Tap to play", "from the others", "Score", "Your Score", "Best Score",
                          "Level Completed", "Level Failed", "tap on the ball", "Goal", "Missed It"}) {
    EXPECT_EQ(KobMultiLanguageString(key), key) << "English entry of " << key;
    for (const char* code : {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "hi"}) {
      device.setLanguage(code);
      EXPECT_FALSE(KobMultiLanguageString(key).empty()) << key << " in " << code;
    }
    // The inner loop ends on Hindi, so the language must go back before the next key's English
    // check.
    device.setLanguage("it");
  }
  // A missing key also returns itself and would pass the comparisons above. Only the log tells a
  // real English entry from the fallback.
  EXPECT_FALSE(log.contains("no translations")) << "every key is in the file";
  EXPECT_FALSE(log.contains("has no entry"));
}

}  // namespace
