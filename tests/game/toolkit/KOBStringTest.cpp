/*
 * Checks printf-style formatting into a string object, for short and very long results and for a
 * null format, which gives an empty text and not a null pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "toolkit/KOBString.h"

namespace {

using gametest::GameFixture;
using KOBStringTest = GameFixture;

TEST_F(KOBStringTest, FormatsPrintfStyleIntoAnAutoReleasedString) {
  KOBString* name = KOBString::stringWithFormat("char%d_face_%d.png", 3, 2);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->fetchstring(), "char3_face_2.png");
  EXPECT_TRUE(engine::AutoreleasePool::current().contains(name));
  // 2.25 is exact in binary and lies halfway, so it rounds to the even digit, 2.2.
  EXPECT_STREQ(KOBString::stringWithFormat("%s %.1f %%", "score", 2.25)->fetchstring(), "score 2.2 %");
}

TEST_F(KOBStringTest, LongTextsFitWhateverTheirLength) {
  const std::string longText(10000, 'x');
  KOBString* text = KOBString::stringWithFormat("[%s]", longText.c_str());
  EXPECT_EQ(text->getString().size(), 10002u);
}

TEST_F(KOBStringTest, NoFormatGivesAnEmptyString) {
  KOBString* text = KOBString::stringWithFormat(nullptr);
  EXPECT_STREQ(text->fetchstring(), "");
}

}  // namespace
