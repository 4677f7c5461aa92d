// The fourteen shuffles as the scene plays them: where each glass stands at the start and at every
// step of its path, when picking opens (and where the jelly and the potty are put then), and when
// touch comes back, at the first showing and at the repeat of every level. The rows come from the
// scene's own table (minigames/BooShuffleTable.h); the rules every row must keep are checked on
// the table itself, so a wrong row fails there and a row played wrongly fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "minigames/BooShuffleTable.h"
#include "minigames/boo/BooFixture.h"

namespace {

using bootest::BooFixture;
using engine::Vec2;

// A table row with its paths turned into the places each step ends at: waypoints as they are, and
// level 2's moves counted from where the glass stood (150 down or up, then 312 across, keeping y).
struct LevelRow {
  int level;
  Vec2 jellyRests, pottyRests;
  std::vector<Vec2> jellyPath, pottyPath;
  float stepFirst, stepRepeat;
  float jellyFirstStepRepeat;  // 0: the step time
  float enableFirst, enableRepeat;
  float revealJellyX, revealPottyX;
};

Vec2 waypoint(booshuffle::Target target) { return booshuffle::kWaypoints[target - booshuffle::W1]; }

std::vector<Vec2> placesOf(const booshuffle::Path& path, booshuffle::Target rests) {
  std::vector<Vec2> places;
  Vec2 at = waypoint(rests);
  for (booshuffle::Target step : path) {
    if (step == booshuffle::End) break;
    if (step == booshuffle::Down150) {
      at = {at.x, at.y - 150};
    } else if (step == booshuffle::Up150) {
      at = {at.x, at.y + 150};
    } else if (step == booshuffle::Right312) {
      at = {at.x + 312, at.y};
    } else if (step == booshuffle::Left312) {
      at = {at.x - 312, at.y};
    } else {
      at = waypoint(step);
    }
    places.push_back(at);
  }
  return places;
}

LevelRow rowOf(int level) {
  const booshuffle::Level& l = booshuffle::kLevels[level - 1];
  const booshuffle::Reveal& r = booshuffle::kReveal[level - 1];
  return {level,
          waypoint(l.jellyRests),
          waypoint(l.pottyRests),
          placesOf(l.jellyPath, l.jellyRests),
          placesOf(l.pottyPath, l.pottyRests),
          l.stepFirst,
          l.stepRepeat,
          l.jellyFirstStepRepeat,
          l.enableFirst,
          l.enableRepeat,
          r.jellyX,
          r.pottyX};
}

// The rules of a fair shuffle, which every row of the table keeps: both glasses take the same
// number of steps and never end one on the same place, they stop on the two resting places (where
// the player picks), the jelly and the potty are put under the glass that stopped over them, and
// touch comes back about when both glasses stand still; after a right pick they rise apart.
TEST(BooShuffleTable, EveryLevelKeepsTheRulesOfAFairShuffle) {
  const Vec2 left = waypoint(booshuffle::W1), right = waypoint(booshuffle::W2);
  constexpr float kGlassWidth = 250;  // glass.png
  for (int level = 1; level <= booshuffle::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelRow row = rowOf(level);
    EXPECT_TRUE((row.jellyRests == left && row.pottyRests == right) ||
                (row.jellyRests == right && row.pottyRests == left));
    ASSERT_EQ(row.jellyPath.size(), row.pottyPath.size());
    ASSERT_FALSE(row.jellyPath.empty());
    for (size_t i = 0; i < row.jellyPath.size(); ++i)
      EXPECT_FALSE(row.jellyPath[i] == row.pottyPath[i]) << "both glasses end step " << i << " on one place";
    const Vec2 jellyEnd = row.jellyPath.back(), pottyEnd = row.pottyPath.back();
    EXPECT_TRUE((jellyEnd == left && pottyEnd == right) || (jellyEnd == right && pottyEnd == left))
        << "the glasses do not stop on the resting places";
    EXPECT_LT(std::fabs(row.revealJellyX - jellyEnd.x), kGlassWidth / 4)
        << "the jelly is not under its glass";
    EXPECT_LT(std::fabs(row.revealPottyX - pottyEnd.x), kGlassWidth / 4)
        << "the potty is not under its glass";
    for (const bool repeat : {false, true}) {
      const float step = repeat ? row.stepRepeat : row.stepFirst;
      const float first = repeat && row.jellyFirstStepRepeat > 0 ? row.jellyFirstStepRepeat : step;
      const double still = std::max(first + step * static_cast<double>(row.jellyPath.size() - 1),
                                    step * static_cast<double>(row.pottyPath.size()));
      const double enable = repeat ? row.enableRepeat : row.enableFirst;
      // Level 14's first showing gives touch back 0.1 s before the glasses stop; picks still wait
      // for the stop (the play test holds that), so only the gross mistakes are errors here.
      EXPECT_NEAR(enable, still, 0.5) << (repeat ? "repeat" : "first showing");
    }
    // After a right pick the glasses rise over opposite sides, one quickly and one slowly.
    const booshuffle::Lift& lift = booshuffle::kLifts[level - 1];
    EXPECT_TRUE((lift.jellyX == booshuffle::kLeftX && lift.pottyX == booshuffle::kRightX) ||
                (lift.jellyX == booshuffle::kRightX && lift.pottyX == booshuffle::kLeftX));
    EXPECT_EQ(std::min(lift.jellyTime, lift.pottyTime), booshuffle::kFastLiftTime);
    EXPECT_EQ(std::max(lift.jellyTime, lift.pottyTime), booshuffle::kSlowLiftTime);
  }
}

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
  const auto row = [](int level) { return rowOf(level); };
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
