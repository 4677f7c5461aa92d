// The frog game's texts in every interface language: the coin and time pops (all three labels of
// each) and the board's two captions with their size, kept on the board. LanguageID 11 reads as
// English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "minigames/frog/FrogFixture.h"
#include "shared/Globals.h"

namespace frogtest {
namespace {

// Each row of the table below drives one run of the test: its id goes into the global LanguageID,
// the fixture opens the game, and the labels are then found by the row's texts. The pops are
// searched for without a starting node, the captions only under the result board. The language has
// to be set before the game is opened, because the texts are checked right after opening with no
// later switch.
struct LanguageTexts {
  int languageId;
  const char* coinPop;
  const char* timePop;
  const char* yourScore;
  const char* bestScore;
  // One size serves both captions of a row: in row 3 the your-score and the best-score label must
  // each measure 35.
  float captionSize;
};

// clang-format off
const LanguageTexts kTexts[] = {
    {0,  "+1 \n 金币",             "+5 \n 秒",        "你的 \n 得分",        "最高 \n 得分",         30},
    {1,  "+1 \n pièce", "+5 \n secondes",  "ton \n score",    "meilleur \n score",    30},
    {2,  "+1 \n Münze",            "+5 \n Sekunden",  "Deine \n Punkte",  "Dein \n Rekord",    30},
    {3,  "+1 \n moneda",           "+5 \n segundos",  "tus \n puntos",  "mejor \n puntuación", 35},
    {4,  "+1 \n монета",           "+5 \n секунд",   "твои \n очки",       "твой \n рекорд",       35},
    {5,  "+1 \n 동전",             "+5 \n 초",        "내 \n 점수",    "최고 \n 점수",       30},
    {6,  "+1 \n コイン",           "+5 \n 秒",        "きみの \n スコア", "ベスト \n スコア",     30},
    {7,  "+1 \n munt",         "+5 \n seconden",  "jouw \n score",   "beste \n score",    30},
    {8,  "+1 \n عملة",             "+5 \n ثوانٍ",     "نتيجتك",   "أفضل \n نتيجة",      30},
    {9,  "+1 \n सिक्का",            "+5 \n सेकंड",      "तुम्हारा \n स्कोर",      "सबसे अच्छा \n स्कोर",     30},
    {10, "+1 \n Coin",             "+5 \n Seconds",   "Your \n Score",     "Best \n Score",        45},
    {11, "+1 \n Coin",             "+5 \n Seconds",   "Your \n Score",     "Best \n Score",        45},
};
// clang-format on

class FrogFunTexts : public FrogFixture, public ::testing::WithParamInterface<LanguageTexts> {};

TEST_P(FrogFunTexts, PopsAndCaptionsSpeakTheLanguage) {
  const LanguageTexts& expected = GetParam();
  LanguageID = expected.languageId;
  // A null result ends this case here, before game is used below.
  ASSERT_NE(open(), nullptr);

  EXPECT_EQ(labelsReading(expected.coinPop).size(), 3u) << "coin pop";
  EXPECT_EQ(labelsReading(expected.timePop).size(), 3u) << "time pop";
  engine::Node* board = game->fetchResultBoard();
  const std::vector<engine::Label*> yours = labelsReading(expected.yourScore, board);
  const std::vector<engine::Label*> best = labelsReading(expected.bestScore, board);
  // These two counts are asserted, not just expected, because front() on an empty vector is
  // undefined. Exactly one match also means that a row's two captions must differ from each other.
  ASSERT_EQ(yours.size(), 1u) << "your-score caption";
  ASSERT_EQ(best.size(), 1u) << "best-score caption";
  EXPECT_FLOAT_EQ(yours.front()->getFontSize(), expected.captionSize);
  EXPECT_FLOAT_EQ(best.front()->getFontSize(), expected.captionSize);
  // The positions are the same for every language; only texts and size vary by row.
  EXPECT_FLOAT_EQ(yours.front()->getPositionX(), 225);
  EXPECT_FLOAT_EQ(best.front()->getPositionX(), 550);
  // Every character has a face that draws it.
  for (engine::Label* label : {yours.front(), best.front(), labelsReading(expected.coinPop).front(),
                               labelsReading(expected.timePop).front()})
    EXPECT_TRUE(label->missingGlyphs().empty()) << label->getString();
}

// The captions stand at x 225 and 550 on the board, whose cream middle spans x 115..653 (the panel's
// 84..684 less a rim of 6 % of its 520 height). In every language both lie on the cream, apart;
// English keeps its size, and a caption is only ever shrunk, never grown.
TEST_P(FrogFunTexts, CaptionsStayOnTheCreamMiddleOfTheBoard) {
  constexpr float kCreamLeft = 115.2f, kCreamRight = 652.8f;
  constexpr float kShrunkNoFurtherThan = 180;  // a shrunk caption still fills its room
  const LanguageTexts& expected = GetParam();
  LanguageID = expected.languageId;
  ASSERT_NE(open(), nullptr);
  engine::Node* board = game->fetchResultBoard();
  const std::vector<engine::Label*> yours = labelsReading(expected.yourScore, board);
  const std::vector<engine::Label*> best = labelsReading(expected.bestScore, board);
  ASSERT_EQ(yours.size(), 1u);
  ASSERT_EQ(best.size(), 1u);
  struct Span {
    float left, right;
  };
  const auto spanOf = [](const engine::Label* caption) {
    const float half = caption->getContentSize().width * caption->getScaleX() / 2;
    return Span{caption->getPositionX() - half, caption->getPositionX() + half};
  };
  for (const engine::Label* caption : {yours.front(), best.front()}) {
    SCOPED_TRACE(caption->getString());
    const Span span = spanOf(caption);
    EXPECT_GE(span.left, kCreamLeft) << "runs off the board's left side";
    EXPECT_LE(span.right, kCreamRight) << "runs off the board's right side";
    EXPECT_FLOAT_EQ(caption->getScaleX(), caption->getScaleY());
    EXPECT_LE(caption->getScale(), 1);
    if (caption->getScale() < 1) {
      EXPECT_GE(span.right - span.left, kShrunkNoFurtherThan);
    }
    if (expected.languageId >= 10) {
      EXPECT_FLOAT_EQ(caption->getScale(), 1) << "English shows as designed";
    }
  }
  EXPECT_LT(spanOf(yours.front()).right, spanOf(best.front()).left) << "the two captions meet";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FrogFunTexts, ::testing::ValuesIn(kTexts),
                         [](const ::testing::TestParamInfo<LanguageTexts>& info) {
                           // GoogleTest needs a unique name of letters, digits or underscores for
                           // each case, so ids in the table must not repeat; row 7 becomes
                           // LanguageID7.
                           return "LanguageID" + std::to_string(info.param.languageId);
                         });

}  // namespace
}  // namespace frogtest
