/*
 * Checks that key-value settings survive being written to text and read back, and that damaged
 * text is reported without losing what can still be read. One table of cases sends a single value
 * through serialize and then parse and compares key, type and value. The other hands parse
 * hand-written text and checks its false return, its list of problems and the values left in the
 * output map. Plain tests beside the tables cover NaN, a map of mixed types, and two bad values
 * among good ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/SettingsFile.h"

using engine::KeyValueStore;
using engine::SettingsFile;
using engine::StoreValue;

namespace {

std::string joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

// One table row. `name` becomes the test's suffix, so it has to be unique within the table and
// made of letters, digits or underscores. `key` is a std::string rather than a C string so that a
// row can put a NUL byte inside it.
struct RoundTrip {
  const char* name;
  std::string key;
  StoreValue value;
};

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SettingsRoundTrip, ReadsBackExactlyWhatWasWritten) {
  KeyValueStore::Values written{{GetParam().key, GetParam().value}};
  KeyValueStore::Values read;
  std::vector<std::string> problems;
  // Fatal checks come first because the lines below dereference begin(), which is undefined on an
  // empty map.
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize(written), read, problems)) << joined(problems);
  ASSERT_EQ(read.size(), 1u);
  ASSERT_EQ(read.begin()->first, GetParam().key);
  // Comparing the variants already covers the type; checking the index separately makes a changed
  // type, such as a float read back as a double, show up as its own failure.
  EXPECT_EQ(read.begin()->second.index(), GetParam().value.index());
  EXPECT_EQ(read.begin()->second, GetParam().value);
}

// Strings holding a NUL are built with an explicit length, since a plain literal would stop at the
// first one: "a\0b" with 3 keeps all three bytes. The 14 of keyWithControls counts 13 written
// characters plus the literal's closing NUL, so that key also ends in a NUL. 1e-45f rounds to the
// smallest positive subnormal float.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsRoundTrip,
    ::testing::Values(RoundTrip{"true", "IsLocalAppLanguage", true}, RoundTrip{"false", "flag", false},
                      RoundTrip{"intMin", "low", std::numeric_limits<int>::min()},
                      RoundTrip{"intMax", "high", std::numeric_limits<int>::max()},
                      RoundTrip{"floatTenth", "f", 0.1f}, RoundTrip{"floatTiny", "f", 1e-45f},
                      RoundTrip{"floatInfinite", "f", std::numeric_limits<float>::infinity()},
                      RoundTrip{"doubleThird", "d", 1.0 / 3.0},
                      RoundTrip{"doubleHuge", "d", 1.7976931348623157e308},
                      RoundTrip{"doubleNegativeZero", "d", -0.0}, RoundTrip{"emptyText", "s", std::string()},
                      RoundTrip{"markup", "s", std::string("<a href=\"x\">&amp;</a>")},
                      RoundTrip{"unicode", "s", std::string("开始 Играть العب खेलो")},
                      RoundTrip{"spacesAround", "s", std::string("  padded  ")},
                      RoundTrip{"onlySpaces", "s", std::string("   ")},
                      RoundTrip{"lineBreaks", "s", std::string("one\r\ntwo\tthree\n")},
                      RoundTrip{"nulByte", "s", std::string("a\0b", 3)},
                      RoundTrip{"notUtf8", "s", std::string("\xff\xfe\xc3")},
                      RoundTrip{"keyWithControls", std::string("key\x01\nwith\0nul", 14), 5},
                      RoundTrip{"keyWithQuotes", "\"quoted\" & <angled>", 1}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// NaN compares unequal even to itself, so it cannot be a row of the table above, which ends in an
// equality check.
TEST(SettingsFile, NotANumberRoundTripsAsNotANumber) {
  KeyValueStore::Values read;
  std::vector<std::string> problems;
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize({{"d", std::numeric_limits<double>::quiet_NaN()}}),
                                  read, problems));
  // std::get throws if the value came back as any type but double, so this checks the type as
  // well.
  EXPECT_TRUE(std::isnan(std::get<double>(read["d"])));
}

TEST(SettingsFile, ManyValuesKeepTheirOwnTypes) {
  KeyValueStore::Values written{{"b", true}, {"i", 8}, {"f", 0.5f}, {"d", 0.25}, {"s", std::string("8")}};
  KeyValueStore::Values read;
  std::vector<std::string> problems;
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize(written), read, problems)) << joined(problems);
  EXPECT_EQ(read, written);
}

// Each text holds one good value, "good" = 4, besides what is wrong with it. A file that is not a
// settings file as a whole gives nothing; one bad value is left out and the rest still reads.
struct Broken {
  const char* name;
  std::string text;
  // Text that must occur somewhere in the single reported problem, not the whole message.
  const char* problemMentions;
  bool keepsTheGoodValue;
};

class BrokenSettings : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSettings, AreRejectedWithAReason) {
  // The map starts with an entry that no case expects back, so parse has to drop old contents even
  // when it fails.
  KeyValueStore::Values read{{"stale", 1}};
  std::vector<std::string> problems;
  EXPECT_FALSE(SettingsFile::parse(GetParam().text, read, problems));
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_NE(problems.front().find(GetParam().problemMentions), std::string::npos) << problems.front();
  const KeyValueStore::Values expected =
      GetParam().keepsTheGoodValue ? KeyValueStore::Values{{"good", 4}} : KeyValueStore::Values{};
  EXPECT_EQ(read, expected);
}

// `bad` goes in unescaped after the good value, so it may be an element or loose text.
std::string settingsWith(const std::string& bad) {
  return "<settings version=\"1\"><int key=\"good\">4</int>" + bad + "</settings>";
}

// 2147483648 is one more than the largest 32-bit int, 2147483647. In the truncated case the good
// element is complete, yet nothing is kept because the document never closes. The hugeKey row
// looks for "kkk...", which matches only if the key is cut short and followed by dots.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenSettings,
    ::testing::Values(
        Broken{"empty", "", "XML", false},
        Broken{"truncated", "<settings version=\"1\"><int key=\"good\">4</int><int key=\"b\">2</in", "XML",
               false},
        Broken{"otherRoot", "<plist><int key=\"good\">4</int></plist>", "<settings>", false},
        Broken{"noVersion", "<settings><int key=\"good\">4</int></settings>", "version", false},
        Broken{"noKey", settingsWith("<int>1</int>"), "key", true},
        Broken{"badKeyBase64", settingsWith("<int key=\"!!\" keyEncoding=\"base64\">1</int>"), "key", true},
        Broken{"intTooBig", settingsWith("<int key=\"a\">99999999999</int>"), "\"a\"", true},
        Broken{"intJustPastTheLargest", settingsWith("<int key=\"a\">2147483648</int>"), "\"a\"", true},
        Broken{"intWithAPlus", settingsWith("<int key=\"a\">+5</int>"), "\"a\"", true},
        Broken{"intWithText", settingsWith("<int key=\"a\">7 apples</int>"), "\"a\"", true},
        Broken{"emptyInt", settingsWith("<int key=\"a\"></int>"), "\"a\"", true},
        Broken{"badBool", settingsWith("<bool key=\"a\">1</bool>"), "\"a\"", true},
        Broken{"badStringBase64", settingsWith("<string key=\"a\" encoding=\"base64\">*</string>"), "\"a\"",
               true},
        Broken{"nestedElement", settingsWith("<int key=\"a\"><b/></int>"), "plain text", true},
        Broken{"unknownType", settingsWith("<long key=\"a\">1</long>"), "<long>", true},
        Broken{"strayText", settingsWith("hello"), "text", true},
        // A hostile key is not echoed whole into the log.
        Broken{"hugeKey", settingsWith("<int key=\"" + std::string(5000, 'k') + "\">x</int>"), "kkk...",
               true}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

TEST(SettingsFile, EveryBadValueIsNamedAndEveryGoodOneKept) {
  KeyValueStore::Values read;
  std::vector<std::string> problems;
  // False means at least one problem was found, not that nothing was read: three values are still
  // expected below.
  EXPECT_FALSE(SettingsFile::parse(
      settingsWith("<int key=\"HighScore\">+5</int><bool key=\"IsLocalAppLanguage\">true</bool>"
                   "<int key=\"Best_Score\">2147483648</int><string key=\"name\">Lumi</string>"),
      read, problems));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(read, (KeyValueStore::Values{
                      {"good", 4}, {"IsLocalAppLanguage", true}, {"name", std::string("Lumi")}}));
  // Fatal, because the next lines index the vector; they also expect problems in document order,
  // HighScore before Best_Score.
  ASSERT_EQ(problems.size(), 2u) << joined(problems);
  EXPECT_NE(problems[0].find("\"HighScore\""), std::string::npos);
  EXPECT_NE(problems[1].find("\"Best_Score\""), std::string::npos);
}

}  // namespace
