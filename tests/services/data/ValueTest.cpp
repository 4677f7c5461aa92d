/*
 * Checks the engine's general value type and the text helpers beside it. A Value is read as a
 * bool, a number and a text, indexed in ways that don't fit its shape, and converted between dates
 * and seconds since 1970. Base64 and formatted strings follow. In the date and base64 tables an
 * accepted text is also turned back into text, so reading and writing must agree with each other.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/data/Base64.h"
#include "engine/data/String.h"
#include "engine/data/Value.h"

using engine::Value;

namespace {

// One value and the result expected from each of the four reads. Where a read makes no sense for
// the value, the column holds the default that the test passes in.
struct Read {
  const char* name;
  Value value;
  bool asBool;
  int asInt;
  double asDouble;
  std::string asString;
};

class ValueReads : public ::testing::TestWithParam<Read> {};

// Defaults no case produces by itself.
constexpr int kInt = -77;
constexpr double kDouble = -77.5;

TEST_P(ValueReads, ConvertWhereThatIsMeaningfulAndOtherwiseGiveTheDefault) {
  const Value& v = GetParam().value;
  EXPECT_EQ(v.asBool(true), GetParam().asBool);
  EXPECT_EQ(v.asInt(kInt), GetParam().asInt);
  EXPECT_DOUBLE_EQ(v.asDouble(kDouble), GetParam().asDouble);
  EXPECT_EQ(v.asString("dflt"), GetParam().asString);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueReads,
    ::testing::Values(Read{"null", Value(), true, kInt, kDouble, "dflt"},
                      Read{"false", Value(false), false, 0, 0.0, "dflt"},
                      Read{"integer", Value(int64_t{220}), true, 220, 220.0, "dflt"},
                      Read{"hugeInteger", Value(int64_t{1} << 40), true, std::numeric_limits<int>::max(),
                           1099511627776.0, "dflt"},
                      Read{"real", Value(-2.75), true, -2, -2.75, "dflt"},
                      Read{"numericString", Value(" 0.5 "), true, 0, 0.5, " 0.5 "},
                      Read{"wordString", Value("Jouer"), true, kInt, kDouble, "Jouer"},
                      Read{"halfNumberString", Value("12px"), true, kInt, kDouble, "12px"},
                      Read{"date", Value::date(86400), true, kInt, kDouble, "1970-01-02T00:00:00Z"},
                      Read{"array", Value(Value::Array{Value(1)}), true, kInt, kDouble, "dflt"}),
    [](const ::testing::TestParamInfo<Read>& info) { return std::string(info.param.name); });

// A lookup that fails gives null, and looking further into null gives null again, so a chain of
// lookups needs no check at each step.
TEST(Value, LookupsOnTheWrongShapeGiveNullInsteadOfFailing) {
  const Value translations(Value::Dictionary{{"Play", Value(Value::Array{Value("开始"), Value("Jouer")})}});
  EXPECT_EQ(translations["Play"][1].asString(), "Jouer");
  EXPECT_TRUE(translations["Play"][11].isNull());
  EXPECT_TRUE(translations["Missing"][0].isNull());
  EXPECT_TRUE(translations["Play"]["key of an array"].isNull());
  EXPECT_TRUE(Value(3)[0].isNull());
  EXPECT_EQ(Value("text").size(), 0u);
  EXPECT_TRUE(Value(1.5).asArray().empty());
}

struct DateCase {
  const char* text;
  bool valid;
  int64_t seconds;
};

class Dates : public ::testing::TestWithParam<DateCase> {};

TEST_P(Dates, ParseOnlyRealMomentsInTheOneFormAndFormatBack) {
  int64_t seconds = -1;
  ASSERT_EQ(Value::parseDate(GetParam().text, seconds), GetParam().valid) << GetParam().text;
  if (GetParam().valid) {
    EXPECT_EQ(seconds, GetParam().seconds);
    // Comparing with the original text shows that a date has exactly one written form.
    EXPECT_EQ(Value::formatDate(seconds), GetParam().text);
  }
}

// The year 2000 is a leap year because 400 divides it, while 2100 is not, so its 29 February is
// refused. One second before 1970 is the valid value -1, which is why success is told by the bool
// and not by the number. Hour 24, a space in place of the T and a missing Z are refused too.
INSTANTIATE_TEST_SUITE_P(
    Texts, Dates,
    ::testing::Values(DateCase{"1970-01-01T00:00:00Z", true, 0},
                      DateCase{"2000-02-29T12:30:15Z", true, 951827415},
                      DateCase{"1969-12-31T23:59:59Z", true, -1}, DateCase{"2100-02-29T00:00:00Z", false, 0},
                      DateCase{"2024-13-01T00:00:00Z", false, 0}, DateCase{"2024-04-31T00:00:00Z", false, 0},
                      DateCase{"2024-01-01T24:00:00Z", false, 0}, DateCase{"2024-01-01 00:00:00Z", false, 0},
                      DateCase{"2024-01-01T00:00:00", false, 0}, DateCase{"", false, 0}));

struct Base64Case {
  const char* text;
  bool valid;
  std::string bytes;
};

class Base64Texts : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Texts, DecodeValidTextAndRefuseTheRest) {
  auto decoded = engine::Base64::decode(GetParam().text);
  ASSERT_EQ(decoded.has_value(), GetParam().valid) << GetParam().text;
  if (!decoded) return;
  EXPECT_EQ(std::string(decoded->begin(), decoded->end()), GetParam().bytes);
  // Encoding adds no space at the end, so trailing blanks are cut from the input before comparing.
  // For an empty text find_last_not_of gives npos, adding 1 wraps to 0, and the result stays
  // empty.
  std::string spaced = GetParam().text;
  EXPECT_EQ(engine::Base64::encode(*decoded), spaced.erase(spaced.find_last_not_of(" \n") + 1));
}

// Four characters carry three bytes, and padding fills up the rest: "QQ==" is one byte and "QUI="
// two. The bytes 0 and 255 are given with a length because a zero byte would otherwise end the
// text. Missing padding, characters after padding and signs outside the alphabet are refused.
INSTANTIATE_TEST_SUITE_P(Texts, Base64Texts,
                         ::testing::Values(Base64Case{"", true, ""}, Base64Case{"QQ==", true, "A"},
                                           Base64Case{"QUI=", true, "AB"}, Base64Case{"QUJD", true, "ABC"},
                                           Base64Case{"AP8=", true, std::string("\0\xff", 2)},
                                           Base64Case{"QQ", false, ""}, Base64Case{"Q===", false, ""},
                                           Base64Case{"QQ==QQ==", false, ""}, Base64Case{"QQ=A", false, ""},
                                           Base64Case{"QU*D", false, ""}));

TEST(String, FormatsTextOfAnyLengthIntoAnAutoreleasedObject) {
  // Opened before the strings are made, so it holds them and the plain pointers stay valid until
  // the test ends.
  engine::AutoreleasePool pool;
  const std::string longName(5000, 'x');
  engine::String* s = engine::String::createWithFormat("%s completed %d", longName.c_str(), 200);
  EXPECT_EQ(s->getString(), longName + " completed 200");
  EXPECT_TRUE(pool.contains(s));
  EXPECT_STREQ(
      engine::String::createWithFormat("HTTP Status Code: %d, tag = %s", 404, "POST test1")->getCString(),
      "HTTP Status Code: 404, tag = POST test1");
  EXPECT_EQ(engine::String::createWithFormat("%d", 42)->intValue(), 42);
  EXPECT_EQ(engine::String::create("")->length(), 0u);
}

}  // namespace
