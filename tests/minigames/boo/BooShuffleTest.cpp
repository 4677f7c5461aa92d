// The fourteen shuffles against the game's Levels table: where each glass stands at the start and at
// every step of its path, when picking opens (and where the jelly and the potty are put then), and
// when touch comes back, at the first showing and at the repeat of every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/boo/BooFixture.h"

namespace {

using bootest::BooFixture;
using engine::Vec2;

const Vec2 W1{244, 552}, W2{558, 552}, W3{244, 662}, W4{558, 662}, W5{244, 362}, W6{558, 362}, W7{244, 437},
    W8{558, 587};

struct LevelRow {
  int level;
  Vec2 jellyRests, pottyRests;
  std::vector<Vec2> jellyPath, pottyPath;
  float stepFirst, stepRepeat;
  float jellyFirstStepRepeat;  // 0: the step time
  float enableFirst, enableRepeat;
  float revealJellyX, revealPottyX;
};

// Transcribed from the game's design tables (Levels and Reveal). Level 2 starts with moves relative
// to the resting place: jellyGlass down 150 then right 312, pottyGlass up 150 then left 312.
const LevelRow kLevels[] = {
    {1, W2, W1, {W1, W2, W1}, {W2, W1, W2}, 0.5f, 0.5f, 0, 1.6f, 1.6f, 224, 558},
    {2,
     W1,
     W2,
     {{244, 402}, {556, 402}, W2, W1},
     {{558, 702}, {246, 702}, W1, W2},
     0.3f,
     0.3f,
     0,
     1.5f,
     1.5f,
     244,
     558},
    {3, W1, W2, {W2, W4, W3, W1}, {W1, W5, W6, W2}, 0.3f, 0.3f, 0, 1.5f, 1.5f, 244, 558},
    {4,
     W1,
     W2,
     {W5, W6, W2, W4, W3, W1, W5, W6, W2, W4, W3, W1, W2},
     {W4, W3, W1, W5, W6, W2, W4, W3, W1, W5, W6, W2, W1},
     0.3f,
     0.3f,
     0,
     4.0f,
     4.0f,
     558,
     244},
    {5,
     W2,
     W1,
     {W4, W3, W1, W5, W6, W2, W4, W3, W1, W5, W6, W2, W1, W2, W1},
     {W5, W6, W2, W4, W3, W1, W5, W6, W2, W4, W3, W1, W2, W1, W2},
     0.3f,
     0.3f,
     0,
     4.6f,
     4.6f,
     244,
     558},
    {6,
     W1,
     W2,
     {W4, W3, W1, W5, W6, W2, W4, W3, W1},
     {W5, W6, W2, W4, W3, W1, W5, W6, W2},
     0.3f,
     0.3f,
     0,
     2.8f,
     2.8f,
     244,
     558},
    {7,
     W1,
     W2,
     {W4, W3, W1, W5, W6, W5, W1, W3, W4, W1},
     {W5, W6, W2, W4, W3, W4, W2, W6, W5, W2},
     0.3f,
     0.3f,
     0,
     3.1f,
     3.1f,
     244,
     558},
    {8,
     W1,
     W2,
     {W8, W5, W1, W3, W6, W5, W1, W3, W4, W1},
     {W7, W4, W2, W6, W3, W4, W2, W6, W5, W2},
     0.3f,
     0.2f,
     0,
     3.1f,
     2.1f,
     244,
     558},
    {9,
     W1,
     W2,
     {W5, W5, W1, W3, W6, W5, W1, W3, W4, W2},
     {W4, W4, W2, W6, W3, W4, W2, W6, W5, W1},
     0.3f,
     0.2f,
     0,
     3.1f,
     2.1f,
     558,
     244},
    {10,
     W2,
     W1,
     {W1, W2, W1, W2, W1, W2, W1, W2, W1, W2, W1},
     {W2, W1, W2, W1, W2, W1, W2, W1, W2, W1, W2},
     0.25f,
     0.15f,
     0.12f,
     2.85f,
     1.75f,
     244,
     588},
    {11,
     W1,
     W2,
     {W2, W4, W3, W1, W2, W1, W2, W1, W2, W6, W2},
     {W1, W5, W6, W2, W1, W2, W1, W2, W1, W3, W1},
     0.25f,
     0.15f,
     0,
     2.85f,
     1.75f,
     588,
     244},
    {12,
     W2,
     W1,
     {W3, W4, W5, W6, W2, W5, W1, W2, W1, W6, W1},
     {W6, W5, W4, W3, W1, W4, W2, W1, W2, W3, W2},
     0.25f,
     0.15f,
     0,
     2.85f,
     1.75f,
     244,
     588},
    {13,
     W2,
     W1,
     {W6, W5, W4, W5, W4, W5, W4, W1},
     {W3, W4, W5, W4, W5, W4, W5, W2},
     0.2f,
     0.15f,
     0,
     1.7f,
     1.3f,
     244,
     588},
    {14,
     W2,
     W1,
     {W5, W4, W6, W3, W4, W5, W4, W1, W2},
     {W6, W5, W3, W6, W5, W4, W5, W2, W1},
     0.2f,
     0.15f,
     0,
     1.7f,
     1.4f,
     588,
     244},
};

constexpr float kPixel = 0.5f;
// Timers fire on whole frames: a callback due at t runs within one frame of it.
constexpr double kFrameSlack = 1.5 / 60;

class BooShuffleTest : public BooFixture {
 protected:
  // Follows one showing of `row` from the frame its shuffle starts, checking every step of both
  // paths, the end of the shuffle and the moment touch comes back.
  void checkShowing(const LevelRow& row, bool repeat) {
    SCOPED_TRACE("level " + std::to_string(row.level) + (repeat ? " (repeat)" : " (first showing)"));
    ASSERT_EQ(game->fetchCurrentLevel(), row.level);
    const size_t shufflesBefore = played("bumblee glass on.ogg");
    ASSERT_TRUE(stepUntil([&] { return played("bumblee glass on.ogg") > shufflesBefore; }));
    // The shuffle started in the frame just stepped; its moves have not advanced yet.
    expectAt(game->fetchJellyGlass(), row.jellyRests, "jellyGlass at rest");
    expectAt(game->fetchPottyGlass(), row.pottyRests, "pottyGlass at rest");
    EXPECT_FALSE(game->fetchJelly()->isVisible());
    EXPECT_FALSE(game->fetchPotty()->isVisible());
    EXPECT_FALSE(game->isTouchEnabled());

    const float step = repeat ? row.stepRepeat : row.stepFirst;
    const float jellyFirst = repeat && row.jellyFirstStepRepeat > 0 ? row.jellyFirstStepRepeat : step;
    const float enable = repeat ? row.enableRepeat : row.enableFirst;
    struct Check {
      double at;
      const engine::Sprite* glass;
      Vec2 where;
    };
    std::vector<Check> checks;
    double jellyEnd = 0, pottyEnd = 0;
    for (size_t i = 0; i < row.jellyPath.size(); ++i) {
      jellyEnd += i == 0 ? jellyFirst : step;
      checks.push_back({jellyEnd, game->fetchJellyGlass(), row.jellyPath[i]});
    }
    for (size_t i = 0; i < row.pottyPath.size(); ++i) {
      pottyEnd += step;
      checks.push_back({pottyEnd, game->fetchPottyGlass(), row.pottyPath[i]});
    }
    std::stable_sort(checks.begin(), checks.end(),
                     [](const Check& a, const Check& b) { return a.at < b.at; });
    // Level 1 opens picking on pottyGlass's last step, every other level on jellyGlass's.
    const double end = row.level == 1 ? pottyEnd : jellyEnd;

    double now = 0;
    const auto stepTo = [&](double t) {
      if (t > now) director()->step(static_cast<float>(t - now));
      now = std::max(now, t);
    };
    const size_t glassOffBefore = played("bumblee glass off.ogg");
    bool enableChecked = false;
    for (const Check& check : checks) {
      if (!enableChecked && enable + kFrameSlack < check.at) {
        checkEnable(enable, glassOffBefore, stepTo);
        enableChecked = true;
      }
      if (check.at >= end - 0.01 && now < end - 0.01) {
        stepTo(end - 0.01);
        EXPECT_FALSE(game->fetchPickAllowed()) << "picking opens before the shuffle ends";
      }
      stepTo(check.at);
      expectAt(check.glass, check.where,
               check.glass == game->fetchJellyGlass() ? "jellyGlass" : "pottyGlass");
    }
    stepTo(end + 0.001);
    EXPECT_TRUE(game->fetchPickAllowed()) << "picking does not open when the shuffle ends";
    EXPECT_FLOAT_EQ(game->fetchJelly()->getPositionX(), row.revealJellyX);
    EXPECT_FLOAT_EQ(game->fetchPotty()->getPositionX(), row.revealPottyX);
    EXPECT_FLOAT_EQ(game->fetchJelly()->getPositionY(), 512);
    EXPECT_FLOAT_EQ(game->fetchPotty()->getPositionY(), 512);
    EXPECT_FALSE(game->fetchJelly()->isVisible());
    if (!enableChecked) checkEnable(enable, glassOffBefore, stepTo);
  }

  template <typename StepTo>
  void checkEnable(double enable, size_t glassOffBefore, StepTo&& stepTo) {
    stepTo(enable - kFrameSlack);
    EXPECT_FALSE(game->isTouchEnabled()) << "touch comes back before " << enable << " s";
    EXPECT_EQ(played("bumblee glass off.ogg"), glassOffBefore);
    EXPECT_TRUE(game->fetchPauseButton()->isVisible());
    stepTo(enable + kFrameSlack);
    EXPECT_TRUE(game->isTouchEnabled()) << "touch is not back at " << enable << " s";
    EXPECT_EQ(played("bumblee glass off.ogg"), glassOffBefore + 1);
    EXPECT_FALSE(game->fetchPauseButton()->isVisible());
  }

  static void expectAt(const engine::Sprite* glass, Vec2 where, const std::string& what) {
    EXPECT_NEAR(glass->getPositionX(), where.x, kPixel) << what;
    EXPECT_NEAR(glass->getPositionY(), where.y, kPixel) << what;
  }

  void win() {
    ASSERT_TRUE(waitForPick());
    tapGlass(game->fetchJellyGlass());
    ASSERT_TRUE(waitForBoard());
    tap(bootest::kNextX, bootest::kBoardButtonY);
  }
};

TEST_F(BooShuffleTest, EveryLevelFollowsItsPathsFirstShowingAndRepeatAlsoAfterReplay) {
  start();
  const auto row = [](int level) { return kLevels[level - 1]; };
  // 1..14, then 8..14 again at repeat speed.
  for (int level = 1; level <= 14; ++level) {
    checkShowing(row(level), false);
    if (HasFatalFailure()) return;
    win();
  }
  for (int level = 8; level <= 14; ++level) {
    checkShowing(row(level), true);
    if (HasFatalFailure()) return;
    win();
  }
  // Lose the third showing of 8, replay: 1..7 run as before, and 8 keeps its repeat timing.
  checkShowing(row(8), true);
  ASSERT_TRUE(waitForPick());
  tapGlass(game->fetchPottyGlass());
  ASSERT_TRUE(waitForBoard());
  tap(bootest::kReplayX, bootest::kBoardButtonY);
  for (int level = 1; level <= 7; ++level) {
    checkShowing(row(level), true);
    if (HasFatalFailure()) return;
    win();
  }
  checkShowing(row(8), true);
}

}  // namespace
