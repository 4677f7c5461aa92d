/*
 * Checks how property list text becomes a Value, and how files on disk become shared results and
 * Dictionary objects. Two tables drive the parser: one pairs a fragment with the value it must
 * give, the other pairs a whole faulty document with the line and the word its error must carry.
 * The later tests read files. The two that load by bare name first point the shared FileUtils at a
 * temporary folder, start capturing the log and open an autorelease pool, and put the old search
 * paths back at their end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Dictionary.h"
#include "engine/data/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "services/LogCapture.h"
#include "support/TempFolder.h"

using engine::PropertyList;
using engine::Value;

namespace {

std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         body + "\n</plist>\n";
}

// One fragment and the value it must give. The name becomes the test's suffix, so it has to be
// unique in the table and made of letters and digits.
struct Good {
  const char* name;
  std::string body;
  Value expected;
};

class GoodPropertyLists : public ::testing::TestWithParam<Good> {};

TEST_P(GoodPropertyLists, ReadIntoTheExpectedValue) {
  PropertyList::Result r = PropertyList::parse(plist(GetParam().body), "test.plist");
  // Stops here on a failed parse, so the parser's own message is shown rather than a mismatch
  // against a null value.
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value, GetParam().expected);
}

// Lets an expected dictionary be written as key and value pairs; calls nest, as the "nested" case
// does for its inner dictionary.
Value dict(std::initializer_list<std::pair<const std::string, Value>> entries) {
  return Value(Value::Dictionary(entries));
}
Value array(std::initializer_list<Value> items) { return Value(Value::Array(items)); }

// Covers each element kind and its edges. The integers are written as int64_t so they build an
// integer Value, while 90.0 stands for a real written without a fraction. The bigInteger case is
// the largest signed 64-bit number. The leap day date is two seconds before 2024-03-01T00:00:00Z,
// which is 1709251200, hence 1709251198. The base64 text is split by a line break and spaces that
// must be skipped to give "Hello".
INSTANTIATE_TEST_SUITE_P(
    Inputs, GoodPropertyLists,
    ::testing::Values(
        Good{"string", "<string>Play</string>", Value("Play")},
        Good{"escapedString", "<string>a &amp; b &lt;c&gt;</string>", Value("a & b <c>")},
        Good{"cdataString", "<string><![CDATA[<not markup>]]></string>", Value("<not markup>")},
        Good{"emptyString", "<string/>", Value("")},
        Good{"unicodeString", "<string>开始 العب</string>", Value("开始 العب")},
        Good{"integer", "<integer>220</integer>", Value(int64_t{220})},
        Good{"negativeInteger", "<integer> -12 </integer>", Value(int64_t{-12})},
        Good{"plusInteger", "<integer>+5</integer>", Value(int64_t{5})},
        Good{"bigInteger", "<integer>9223372036854775807</integer>", Value(int64_t{9223372036854775807})},
        Good{"real", "<real>0.15</real>", Value(0.15)},
        Good{"realExponent", "<real>-2.5e3</real>", Value(-2500.0)},
        Good{"realWhole", "<real>90</real>", Value(90.0)}, Good{"true", "<true/>", Value(true)},
        Good{"false", "<false/>", Value(false)},
        Good{"date", "<date>2024-02-29T23:59:58Z</date>", Value::date(1709251198)},
        Good{"epoch", "<date>1970-01-01T00:00:00Z</date>", Value::date(0)},
        Good{"data", "<data>SGVs\n  bG8=</data>", Value::data({'H', 'e', 'l', 'l', 'o'})},
        Good{"emptyData", "<data></data>", Value::data({})},
        Good{"emptyArray", "<array/>", Value(Value::Array{})},
        Good{"emptyDict", "<dict/>", Value(Value::Dictionary{})},
        Good{"arrayOfMixed", "<array><string>a</string><integer>1</integer><true/></array>",
             array({Value("a"), Value(int64_t{1}), Value(true)})},
        Good{"nested",
             "<dict><key>Play</key><array><string>开始</string><string>Jouer</string></array>"
             "<key>inner</key><dict><key>x</key><real>1.5</real></dict></dict>",
             dict({{"Play", array({Value("开始"), Value("Jouer")})}, {"inner", dict({{"x", Value(1.5)}})}})},
        Good{"repeatedKeyLaterWins",
             "<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>",
             dict({{"a", Value(int64_t{2})}})},
        Good{"commentsIgnored", "<dict><!-- a note --><key>a</key><!-- b --><integer>1</integer></dict>",
             dict({{"a", Value(int64_t{1})}})},
        Good{"emptyKey", "<dict><key></key><string>v</string></dict>", dict({{"", Value("v")}})}),
    [](const ::testing::TestParamInfo<Good>& info) { return std::string(info.param.name); });

// A complete document, not a fragment, so that the line is counted from the first character of the
// text itself.
struct Malformed {
  const char* name;
  std::string text;
  int line;           // the line the error names
  const char* about;  // a word the error uses
};

class MalformedPropertyLists : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedPropertyLists, GiveAnErrorNamingTheFileAndLine) {
  PropertyList::Result r = PropertyList::parse(GetParam().text, "Glodstar.plist");
  ASSERT_FALSE(r.ok);
  // A failed parse hands back nothing of what it had read up to the fault.
  EXPECT_TRUE(r.value.isNull());
  // Searching backwards from position 0 can only match at the very start, so this demands that the
  // message begins with the file name and line.
  EXPECT_EQ(r.error.rfind("Glodstar.plist: line " + std::to_string(GetParam().line) + ": ", 0), 0u)
      << r.error;
  EXPECT_NE(r.error.find(GetParam().about), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedPropertyLists,
    ::testing::Values(
        Malformed{"empty", "", 1, "XML"}, Malformed{"notXml", "maxParticles = 220", 1, "XML"},
        Malformed{"truncated", "<plist>\n<dict>\n<key>a</key>\n<integer>1</int", 4, "XML"},
        Malformed{"unclosed", "<plist>\n<dict>\n<key>a</key><string>x</string>\n", 3, "XML"},
        Malformed{"otherRoot", "<dict><key>a</key><string>x</string></dict>", 1, "<plist>"},
        Malformed{"emptyPlist", "<plist version=\"1.0\"/>", 1, "no value"},
        Malformed{"twoValues", "<plist>\n<string>a</string>\n<string>b</string></plist>", 3, "more than one"},
        Malformed{"textInPlist", "<plist>hello</plist>", 1, "text"},
        Malformed{"keyWithoutValue", "<plist><dict>\n<key>a</key>\n</dict></plist>", 2, "without a value"},
        Malformed{"twoKeys", "<plist><dict><key>a</key>\n<key>b</key><string>x</string></dict></plist>", 2,
                  "without a value"},
        Malformed{"valueWithoutKey", "<plist><dict>\n<string>x</string></dict></plist>", 2, "<key>"},
        Malformed{"textInDict", "<plist><dict>stray<key>a</key><true/></dict></plist>", 1, "stray"},
        Malformed{"textInArray", "<plist><array>stray</array></plist>", 1, "stray"},
        Malformed{"badInteger",
                  "<plist>\n<dict><key>maxParticles</key>\n<integer>12x</integer></dict></plist>", 3, "12x"},
        Malformed{"emptyInteger", "<plist><integer/></plist>", 1, "whole number"},
        Malformed{"integerOverflow", "<plist><integer>9223372036854775808</integer></plist>", 1, "in range"},
        Malformed{"realInInteger", "<plist><integer>1.5</integer></plist>", 1, "1.5"},
        Malformed{"badReal", "<plist><real>fast</real></plist>", 1, "fast"},
        Malformed{"trueWithText", "<plist><true>yes</true></plist>", 1, "empty"},
        Malformed{"badDate", "<plist><date>yesterday</date></plist>", 1, "date"},
        Malformed{"impossibleDate", "<plist><date>2023-02-29T00:00:00Z</date></plist>", 1, "date"},
        Malformed{"badData", "<plist><data>not*base64</data></plist>", 1, "base64"},
        Malformed{"elementInString", "<plist><string>a<b/>c</string></plist>", 1, "<b>"},
        Malformed{"unknownElement", "<plist>\n<colour>red</colour></plist>", 2, "<colour>"},
        Malformed{"tooDeep",
                  "<plist>" +
                      [] {
                        // Opens and closes the same number of arrays, so the text is well formed
                        // and its depth is the only fault. It holds no line breaks, which is why
                        // the expected line is 1.
                        std::string s;
                        for (int i = 0; i < PropertyList::kMaxDepth + 5; ++i) s += "<array>";
                        for (int i = 0; i < PropertyList::kMaxDepth + 5; ++i) s += "</array>";
                        return s;
                      }() +
                      "</plist>",
                  1, "deep"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(PropertyList, EntitiesOfTheDocumentTypeAreNeverExpanded) {
  // A DTD that would read a local file (or grow without bound) must have no effect.
  const std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY secret SYSTEM \"file:///etc/passwd\">"
      "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
      "<plist><array><string>&secret;</string><string>&b;</string></array></plist>";
  PropertyList::Result r = PropertyList::parse(text, "hostile.plist");
  // Refusing the document and reading it with the entities left alone are both accepted; only the
  // texts of a successful read are checked.
  if (r.ok) {
    for (const auto& item : r.value.asArray()) {
      EXPECT_EQ(item.asString().find("root:"), std::string::npos);
      // Expanded, the second text would be ten times ten letters, 100 characters, so a bound of 50
      // tells it from an unexpanded one.
      EXPECT_LT(item.asString().size(), 50u);
    }
  }
}

TEST(PropertyList, TheGamesTranslationsReadAsElevenTextsPerKey) {
  // Reads the game's real resource rather than a fixture, by a path climbing two folders from the
  // fixtures, so no search path needs setting.
  const std::string path = std::string(LUMI_TEST_FIXTURES) + "/../../Resources/MultiLanguage.plist";
  PropertyList::Result r = PropertyList::loadPath(path);
  ASSERT_TRUE(r.ok) << r.error;
  for (const char* key : {"Play", "Tap to play", "from the others", "Score", "Your Score", "Best Score",
                          "Level Completed", "Level Failed", "tap on the ball", "Goal", "Missed It"}) {
    // A missing key ends the test here, before its entry is indexed below.
    ASSERT_TRUE(r.value.has(key)) << key;
    EXPECT_EQ(r.value[key].size(), 11u) << key;
    // The key is itself the English wording, so it serves as the expected text too.
    EXPECT_EQ(r.value[key][10].asString(), key);  // entry 10 is the English text
  }
}

TEST(Dictionary, LoadsAnAssetAndAnswersNullWithALogLineForABrokenOne) {
  testsupport::TempFolder folder;
  folder.write("good.plist", plist("<dict><key>maxParticles</key><integer>220</integer></dict>"));
  folder.write("broken.plist", plist("<dict><key>maxParticles</key>"));
  // Well-formed, but its root is an array, so it parses and still cannot become a Dictionary.
  folder.write("list.plist", plist("<array/>"));
  auto& files = engine::FileUtils::instance();
  // The search paths belong to the one shared FileUtils, so they are kept here and restored for
  // the tests that follow.
  const auto previous = files.searchPaths();
  files.setSearchPaths({folder.str()});
  servicestest::LogCapture log;
  // Opened before the first dictionary is created; the test releases none of them itself and uses
  // them only while the pool is in scope.
  engine::AutoreleasePool pool;

  engine::Dictionary* good = engine::Dictionary::createWithContentsOfFile("good.plist");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->objectForKey("maxParticles").asInt(), 220);
  EXPECT_TRUE(good->objectForKey("missing").isNull());
  EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("broken.plist"), nullptr);
  EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("list.plist"), nullptr);
  EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("absent.plist"), nullptr);
  // The pattern includes the word after the file name, so the parser's position must reach the
  // log, not just the name.
  EXPECT_EQ(log.countContaining("broken.plist: line"), 1u);
  EXPECT_EQ(log.countContaining("list.plist"), 1u);
  EXPECT_EQ(log.countContaining("absent.plist"), 1u);
  files.setSearchPaths(previous);
}

// The translations are looked up at every label and a particle file at every burst: each file is
// read once while it stays the same, a broken one is said once, a changed one is read again, and
// one larger than the bound is refused from its size, before a byte of it is read.
TEST(PropertyList, AnAssetIsReadOnceItsFaultSaidOnceAndAHugeOneRefusedFromItsSize) {
  testsupport::TempFolder folder;
  folder.write("good.plist", plist("<dict><key>a</key><integer>1</integer></dict>"));
  folder.write("broken.plist", plist("<dict><key>a</key>"));
  {
    // Sparse: a gigabyte on the disk's books and nothing on it.
    std::ofstream(folder.file("huge.plist"), std::ios::binary) << plist("<dict/>");
    // The stream above is a temporary and closes at its semicolon, so its text is written before
    // the file grows. The size becomes 1073741824 bytes, the number the log line must show, and
    // the start stays a valid list.
    std::filesystem::resize_file(folder.file("huge.plist"), uintmax_t{1} << 30);
  }
  auto& files = engine::FileUtils::instance();
  const auto previous = files.searchPaths();
  files.setSearchPaths({folder.str()});
  servicestest::LogCapture log;
  engine::AutoreleasePool pool;

  const PropertyList::Loaded first = PropertyList::loadAsset("good.plist");
  const PropertyList::Loaded again = PropertyList::loadAsset("good.plist");
  EXPECT_TRUE(first.fresh);
  EXPECT_FALSE(again.fresh);
  // Both loads must hand out the same result object, not two equal ones.
  EXPECT_EQ(first.result, again.result) << "parsed once, shared";
  // Each round must answer null again, while the counts after the loop show that the log line came
  // only once per file.
  for (int i = 0; i < 34; ++i) {
    EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("broken.plist"), nullptr);
    EXPECT_EQ(engine::Dictionary::createWithContentsOfFile("huge.plist"), nullptr);
  }
  EXPECT_EQ(log.countContaining("broken.plist"), 1u) << log.all();
  EXPECT_EQ(log.countContaining("huge.plist: 1073741824 bytes, larger than the 8 MiB"), 1u) << log.all();

  // A file of many read pieces is read whole.
  const std::string longText(300 * 1024 + 7, 'x');
  // The text is 307207 characters, 7 more than a multiple of 1024, so the last piece of a read in
  // whole kibibytes is a partial one.
  folder.write("long.plist", plist("<dict><key>a</key><string>" + longText + "</string></dict>"));
  const PropertyList::Loaded whole = PropertyList::loadAsset("long.plist");
  ASSERT_TRUE(whole.result->ok) << whole.result->error;
  engine::Dictionary* longOne = engine::Dictionary::createWithContentsOfFile("long.plist");
  ASSERT_NE(longOne, nullptr);
  // Compares the whole text, so a piece lost, repeated or cut short would show.
  EXPECT_EQ(longOne->objectForKey("a").asString(), longText);

  // Mended on disk (another size), it is read again.
  folder.write("broken.plist", plist("<dict><key>a</key><integer>2</integer></dict>"));
  // The remembered failure must give way to the new content: the value 2 can only come from the
  // rewritten file.
  engine::Dictionary* mended = engine::Dictionary::createWithContentsOfFile("broken.plist");
  ASSERT_NE(mended, nullptr);
  EXPECT_EQ(mended->objectForKey("a").asInt(), 2);
  files.setSearchPaths(previous);
}

}  // namespace
