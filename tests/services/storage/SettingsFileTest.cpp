/*
 * Checks that settings survive being serialized to XML text and parsed back, and that malformed
 * text is refused. One table sends single entries through both steps and compares key, type and
 * value. A second table feeds hand-written broken texts to the parser alone and looks for a
 * telling fragment in the error. Separate tests handle NaN and a mixed set of types, which the
 * one-entry table can't express.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/storage/SettingsFile.h"

using engine::KeyValueStore;
using engine::SettingsFile;
using engine::StoreValue;

namespace {

struct RoundTrip {
  const char* name;
  std::string key;
  StoreValue value;
};

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The size and key are asserted first because the later checks dereference begin(), which an empty
// result would not allow. Comparing index() separately makes a changed type, such as a float
// coming back as a double, show up as its own failure.
TEST_P(SettingsRoundTrip, ReadsBackExactlyWhatWasWritten) {
  KeyValueStore::Values written{{GetParam().key, GetParam().value}};
  KeyValueStore::Values read;
  std::string error;
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize(written), read, error)) << error;
  ASSERT_EQ(read.size(), 1u);
  ASSERT_EQ(read.begin()->first, GetParam().key);
  EXPECT_EQ(read.begin()->second.index(), GetParam().value.index());
  EXPECT_EQ(read.begin()->second, GetParam().value);
}

// The numbers sit at the edges of their types or, like 0.1f and 1.0 / 3.0, have no exact binary
// form, so too few written digits would change them. The texts hold what XML would normally alter
// or cannot carry: markup, outer spaces, carriage returns, nul bytes and invalid UTF-8. Explicit
// lengths are needed where a nul is embedded, since std::string("a\0b") would stop after the first
// letter.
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

// NaN compares unequal even to itself, so the equality check of the round-trip table would fail on
// a correct result.
TEST(SettingsFile, NotANumberRoundTripsAsNotANumber) {
  KeyValueStore::Values read;
  std::string error;
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize({{"d", std::numeric_limits<double>::quiet_NaN()}}),
                                  read, error));
  EXPECT_TRUE(std::isnan(std::get<double>(read["d"])));
}

// The int 8 and the text "8" have the same characters, so only a type recorded in the file can
// tell them apart.
TEST(SettingsFile, ManyValuesKeepTheirOwnTypes) {
  KeyValueStore::Values written{{"b", true}, {"i", 8}, {"f", 0.5f}, {"d", 0.25}, {"s", std::string("8")}};
  KeyValueStore::Values read;
  std::string error;
  ASSERT_TRUE(SettingsFile::parse(SettingsFile::serialize(written), read, error)) << error;
  EXPECT_EQ(read, written);
}

// A text the parser must refuse, with a fragment its error message has to contain.
struct Broken {
  const char* name;
  std::string text;
  const char* errorMentions;
};

class BrokenSettings : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenSettings, AreRejectedWithAReason) {
  // Starts with an entry already present, so the emptiness check proves that a failed parse clears
  // the output instead of leaving old values behind.
  KeyValueStore::Values read{{"stale", 1}};
  std::string error;
  EXPECT_FALSE(SettingsFile::parse(GetParam().text, read, error));
  EXPECT_TRUE(read.empty());
  EXPECT_NE(error.find(GetParam().errorMentions), std::string::npos) << error;
}

// Where the bad element has a usable key, the error must quote it, hence the expected "\"a\"". The
// truncated text holds one complete entry before the cut, yet nothing of it may be returned.
// Numbers must fit and fill the whole element: 99999999999 exceeds the int maximum of 2147483647,
// and "7 apples" is not accepted as 7. A bool written as 1 is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenSettings,
    ::testing::Values(
        Broken{"empty", "", "XML"},
        Broken{"truncated", "<settings version=\"1\"><int key=\"a\">1</int><int key=\"b\">2</in", "XML"},
        Broken{"otherRoot", "<plist/>", "<settings>"},
        Broken{"noVersion", "<settings><int key=\"a\">1</int></settings>", "version"},
        Broken{"noKey", "<settings version=\"1\"><int>1</int></settings>", "key"},
        Broken{"badKeyBase64",
               "<settings version=\"1\"><int key=\"!!\" keyEncoding=\"base64\">1</int></settings>", "key"},
        Broken{"intTooBig", "<settings version=\"1\"><int key=\"a\">99999999999</int></settings>", "\"a\""},
        Broken{"intWithText", "<settings version=\"1\"><int key=\"a\">7 apples</int></settings>", "\"a\""},
        Broken{"emptyInt", "<settings version=\"1\"><int key=\"a\"></int></settings>", "\"a\""},
        Broken{"badBool", "<settings version=\"1\"><bool key=\"a\">1</bool></settings>", "\"a\""},
        Broken{"badStringBase64",
               "<settings version=\"1\"><string key=\"a\" encoding=\"base64\">*</string></settings>",
               "\"a\""},
        Broken{"nestedElement", "<settings version=\"1\"><int key=\"a\"><b/></int></settings>", "plain text"},
        Broken{"unknownType", "<settings version=\"1\"><long key=\"a\">1</long></settings>", "<long>"},
        Broken{"strayText", "<settings version=\"1\">hello<int key=\"a\">1</int></settings>", "text"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
