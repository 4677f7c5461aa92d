// The twenty shots played through the game: which row a release direction picks, the keeper's
// dive and return, the ball's hops and whether the shot is judged; then, with the generated
// pictures, how every row ends for each of the five target places.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "FootballFixture.h"

namespace footballtest {
namespace {

using footballshots::kShots;
using footballshots::Shot;

// --- the release direction picks the row ---------------------------------------------------------

struct AngleCase {
  const char* name;
  float x, y;  // where the finger leaves
  int row;
};

// Directions from the kick spot (384, 150); the angles are those of the points.
const AngleCase kAngleCases[] = {
    {"exactly45", 484, 250, 2},
    {"just below 45", 384 + 1000 * 0.70834f, 150 + 1000 * 0.70587f, 1},  // 44.9 degrees
    {"straight up 90", 384, 400, 10},
    {"below right 300", 434, 150 - 86.6025f, 1},
    {"left on the ball's level 180", 200, 150, 20},
    {"below left 225", 284, 50, 20},
    {"straight down 270", 384, 20, 1},
    {"the resting point itself", 384, 150, 1},
    {"just right of straight up", 384.5f, 400, 9},
};

TEST(FootballAngle, TheReleaseDirectionPicksTheRow) {
  for (const AngleCase& c : kAngleCases) {
    const float raw =
        std::atan2(c.y - footballshots::kKickSpotY, c.x - footballshots::kKickSpotX) * 57.29578f;
    const float angle = football::changingAngleAccordingToCoordinateSystem1(raw);
    EXPECT_GE(angle, 0) << c.name;
    EXPECT_LT(angle, 360) << c.name;
    EXPECT_EQ(footballshots::shotForAngle(angle).row, c.row) << c.name << " (angle " << angle << ")";
  }
}

TEST(FootballAngle, EveryAngleBelongsToExactlyOneRowAndTheRowsCoverTheCircle) {
  // The rows meet edge to edge from 0 to 270, and the first row takes the rest.
  EXPECT_EQ(kShots[0].lowerAngle, 0);
  for (size_t i = 1; i < footballshots::kShotCount; ++i)
    EXPECT_EQ(kShots[i].lowerAngle, kShots[i - 1].upperAngle) << "row " << kShots[i].row;
  EXPECT_EQ(kShots[footballshots::kShotCount - 1].upperAngle, footballshots::kFirstRowAlsoFrom);
  for (float a = 0; a < 360; a += 0.25f) {
    int holders = 0;
    for (const Shot& shot : kShots)
      holders += (a >= shot.lowerAngle && a < shot.upperAngle) || (shot.row == 1 && a >= 270);
    EXPECT_EQ(holders, 1) << a;
  }
  // Rounding of a hair below zero can give 360 itself; it still has a shot.
  EXPECT_EQ(footballshots::shotForAngle(360.0f).row, 1);
  EXPECT_EQ(footballshots::shotForAngle(std::numeric_limits<float>::quiet_NaN()).row, 1);
}

TEST(FootballAngle, HalfTurnsAreBroughtIntoTheFullCircle) {
  const struct {
    float in, out;
  } cases[] = {{-180, 180}, {-90, 270}, {-0.5f, 359.5f}, {0, 0}, {90, 90}, {180, 180}};
  for (const auto& c : cases)
    EXPECT_EQ(football::changingAngleAccordingToCoordinateSystem1(c.in), c.out) << c.in;
}

// --- every row played through the game -----------------------------------------------------------

class FootballRowTest : public FootballFixture, public ::testing::WithParamInterface<int> {};

// A release in the middle of the row's range: the keeper dives as the row says, the ball hops
// through the row's points one each half second (shrinking to half size in the first), the shot is
// judged only for judged rows, and keeper and shadow stand upright at home again after 3 s.
TEST_P(FootballRowTest, TheRowSetsTheDiveTheFlightAndTheJudging) {
  const Shot& shot = kShots[GetParam()];
  ASSERT_NE(startGame(), nullptr);
  football* g = game;
  const float angle = middleAngleOf(shot);
  kickAt(angle);
  const double releasedAt = now();
  EXPECT_TRUE(log.contains("angele==")) << "row " << shot.row;
  EXPECT_EQ(checkgoalScheduled(), shot.judged) << "row " << shot.row;

  // Follow the ball frame by frame through its flight.
  KOBImage* ball = g->fetchBall();
  std::vector<engine::Vec2> path{ball->getPosition()};
  std::vector<float> scales{ball->getScaleX()};
  const int flightFrames = 30 * shot.hopCount;
  for (int f = 0; f < flightFrames + 2; ++f) {
    if (f == 20) {  // the dive (0.3 s) is over
      EXPECT_NEAR(g->fetchKeeper()->getPositionX(), shot.keeperX, 0.01) << "row " << shot.row;
      EXPECT_NEAR(g->fetchKeeper()->getPositionY(), shot.keeperY, 0.01) << "row " << shot.row;
      EXPECT_NEAR(g->fetchKeeper()->getRotation(), shot.keeperTurn, 0.01) << "row " << shot.row;
      EXPECT_NEAR(g->fetchKeeperShadow()->getPositionX(), shot.shadowX, 0.01) << "row " << shot.row;
      EXPECT_NEAR(g->fetchKeeperShadow()->getPositionY(), shot.shadowY, 0.01) << "row " << shot.row;
      EXPECT_NEAR(g->fetchKeeperShadow()->getRotation(), shot.keeperTurn, 0.01) << "row " << shot.row;
    }
    stepFrames(1);
    path.push_back(ball->getPosition());
    scales.push_back(ball->getScaleX());
  }
  // Each hop ends on its point, half a second after the one before.
  for (int h = 0; h < shot.hopCount; ++h) {
    const footballshots::Hop& hop = shot.hops[h];
    size_t nearest = 0;
    float best = 1e9f;
    for (size_t f = 0; f < path.size(); ++f) {
      const float d = std::hypot(path[f].x - hop.x, path[f].y - hop.y);
      if (d < best) best = d, nearest = f;
    }
    EXPECT_LT(best, 0.01f) << "row " << shot.row << " hop " << h + 1;
    EXPECT_NEAR(static_cast<double>(nearest), 30.0 * (h + 1), 1.0) << "row " << shot.row << " hop " << h + 1;
    if (h == 0) {
      EXPECT_NEAR(scales[nearest], footballshots::kFirstHopScale, 0.01) << "row " << shot.row;
    }
  }
  // Half a second after the last hop the ball is gone from sight.
  EXPECT_TRUE(ball->isVisible()) << "row " << shot.row;
  advance(releasedAt + 0.5 * shot.hopCount + 0.55 - now());
  EXPECT_FALSE(ball->isVisible()) << "row " << shot.row;

  // An unjudged shot touches nothing the player sees: no sound of a goal or a miss.
  if (!shot.judged) {
    EXPECT_EQ(outcomeSoFar(), Outcome::Untouched) << "row " << shot.row;
    EXPECT_EQ(g->fetchScore(), 0);
  }

  // Home again, upright.
  advance(releasedAt + 3.1 - now());
  EXPECT_NEAR(g->fetchKeeper()->getPositionX(), footballshots::kKeeperRestX, 0.01) << "row " << shot.row;
  EXPECT_NEAR(g->fetchKeeper()->getPositionY(), footballshots::kKeeperRestY, 0.01) << "row " << shot.row;
  EXPECT_NEAR(g->fetchKeeper()->getRotation(), 0, 0.01) << "row " << shot.row;
  EXPECT_NEAR(g->fetchKeeperShadow()->getPositionX(), footballshots::kShadowRestX, 0.01)
      << "row " << shot.row;
  EXPECT_NEAR(g->fetchKeeperShadow()->getPositionY(), footballshots::kShadowRestY, 0.01)
      << "row " << shot.row;
  EXPECT_NEAR(g->fetchKeeperShadow()->getRotation(), 0, 0.01) << "row " << shot.row;
}

INSTANTIATE_TEST_SUITE_P(TwentyRows, FootballRowTest,
                         ::testing::Range(0, static_cast<int>(footballshots::kShotCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "row" + std::to_string(kShots[info.param].row);
                         });

// A few rows stated on their own, as a player sees the shot, so a wrong row in the shot table
// itself fails here and not only a row played wrongly.
TEST_F(FootballFixture, StraightUpTheKeeperStaysUprightAndTheBallHopsUpTheMiddleThenLeft) {
  ASSERT_NE(startGame(), nullptr);
  kickAt(90);
  stepFrames(20);
  EXPECT_EQ(game->fetchKeeper()->getPosition(), engine::Vec2(384, 700));
  EXPECT_EQ(game->fetchKeeper()->getRotation(), 0);
  stepFrames(10);
  EXPECT_NEAR(game->fetchBall()->getPositionX(), 400, 0.5);
  EXPECT_NEAR(game->fetchBall()->getPositionY(), 790, 0.5);
  stepFrames(90);
  EXPECT_NEAR(game->fetchBall()->getPositionX(), 270, 0.5);
  EXPECT_NEAR(game->fetchBall()->getPositionY(), 450, 0.5);
}

TEST_F(FootballFixture, JustBelowFortyFiveTheKeeperDivesRightAndTheBallFliesOffUnjudged) {
  ASSERT_NE(startGame(), nullptr);
  kick(releasePoint(44.9f));
  EXPECT_FALSE(checkgoalScheduled());
  stepFrames(30);
  EXPECT_EQ(game->fetchKeeper()->getPosition(), engine::Vec2(550, 700));
  EXPECT_EQ(game->fetchKeeper()->getRotation(), 45);
  EXPECT_NEAR(game->fetchBall()->getPositionX(), 800, 0.5);
  EXPECT_NEAR(game->fetchBall()->getPositionY(), 350, 0.5);
}

TEST_F(FootballFixture, TwoShotsOfOneRowFlyAlikeWhereverTheTargetHangs) {
  ASSERT_NE(startGame(), nullptr);
  std::vector<std::vector<engine::Vec2>> paths;
  for (int slot : {1, 4}) {
    game->placeTarget(slot);
    kickAt(112);
    std::vector<engine::Vec2> path;
    KOBImage* ball = game->fetchBall();
    for (int f = 0; f < 120; ++f) {
      stepFrames(1);
      path.push_back(ball->getPosition());
    }
    paths.push_back(path);
    advance(2.0);  // the next ball is laid
  }
  EXPECT_EQ(paths[0], paths[1]);
}

// --- how every row ends, for each target place ---------------------------------------------------

using Matrix = std::vector<std::vector<Outcome>>;  // [row][target place]

class FootballOutcomeTest : public FootballFixture {
 protected:
  // Kicks row `shot` with the target at `slot` in a fresh game and reads the outcome.
  Outcome play(const Shot& shot, int slot) {
    if (!startGame()) return Outcome::Untouched;
    game->placeTarget(slot);
    kickAt(middleAngleOf(shot));
    const bool judged = checkgoalScheduled();
    advance(0.6);
    const Outcome outcome = judged ? outcomeSoFar() : Outcome::Wide;
    // The score follows the outcome: one after a goal, none otherwise.
    EXPECT_EQ(game->fetchScore(), outcome == Outcome::Goal ? 1 : 0) << "row " << shot.row << " slot " << slot;
    return outcome;
  }

  Matrix playAll() {
    Matrix m;
    for (const Shot& shot : kShots) {
      std::vector<Outcome> line;
      for (int slot = 1; slot <= footballshots::kTargetSlotCount; ++slot) line.push_back(play(shot, slot));
      m.push_back(line);
    }
    return m;
  }

  static std::string print(const Matrix& m) {
    std::ostringstream out;
    out << "Football: how each shot ends, by target place (played through the game)\n";
    out << "  row  angles     keeper       first hop     | place 1   2   3   4   5\n";
    out << "                                             |   x 230 580 500 384 180\n";
    for (size_t r = 0; r < m.size(); ++r) {
      const Shot& s = kShots[r];
      char head[120];
      std::snprintf(head, sizeof head, "  %3d  %3.0f..%3.0f  (%3.0f, %3.0f)%+4.0f (%4.0f, %3.0f)  |      ",
                    s.row, s.lowerAngle, s.upperAngle, s.keeperX, s.keeperY, s.keeperTurn, s.hops[0].x,
                    s.hops[0].y);
      out << head;
      for (Outcome o : m[r]) out << letterOf(o) << "   ";
      out << '\n';
    }
    out << "  G goal, S save, N miss in the net, W wide (not judged), - judged but touched nothing\n";
    return out.str();
  }
};

// The index of the judged row whose first hop ends nearest to target place `slot`: the shot a
// player who aims at the target plays.
size_t aimedRow(int slot) {
  const float tx = footballshots::kTargetXs[slot - 1];
  size_t nearest = 0;
  float best = 1e9f;
  for (size_t r = 0; r < footballshots::kShotCount; ++r) {
    if (!kShots[r].judged) continue;
    const float d =
        std::abs(kShots[r].hops[0].x - tx) + std::abs(kShots[r].hops[0].y - footballshots::kTargetY);
    if (d < best) best = d, nearest = r;
  }
  return nearest;
}

TEST_F(FootballOutcomeTest, EveryRowForEveryTargetPlaceGoalsSavesAndMissesAllHappenAndAimingScores) {
  const Matrix m = playAll();
  std::cout << print(m);
  int goals = 0, saves = 0, nets = 0;
  for (size_t r = 0; r < m.size(); ++r) {
    for (size_t p = 0; p < m[r].size(); ++p) {
      const Outcome o = m[r][p];
      goals += o == Outcome::Goal;
      saves += o == Outcome::Save;
      nets += o == Outcome::Net;
      // wide rows are never judged; a judged shot always meets the goal zone, the keeper or the net
      if (kShots[r].judged)
        EXPECT_NE(o, Outcome::Untouched) << "row " << kShots[r].row << " place " << p + 1;
      else
        EXPECT_EQ(o, Outcome::Wide) << "row " << kShots[r].row << " place " << p + 1;
    }
  }
  EXPECT_GE(goals, 5);
  EXPECT_GE(saves, 5);
  EXPECT_GE(nets, 5);
  for (int slot = 1; slot <= footballshots::kTargetSlotCount; ++slot) {
    int placeGoals = 0, placeSaves = 0;
    for (const auto& line : m) {
      placeGoals += line[slot - 1] == Outcome::Goal;
      placeSaves += line[slot - 1] == Outcome::Save;
    }
    EXPECT_GE(placeSaves, 1) << "the keeper saves nothing at place " << slot;
    const size_t aimed = aimedRow(slot);
    EXPECT_EQ(m[aimed][slot - 1], Outcome::Goal)
        << "row " << kShots[aimed].row << " is the shot aimed at place " << slot << " and must score";
    std::cout << "  place " << slot << " (x " << footballshots::kTargetXs[slot - 1] << "): aimed row "
              << kShots[aimed].row << " -> " << letterOf(m[aimed][slot - 1]) << ", " << placeGoals
              << " scoring rows\n";
  }
}

TEST_F(FootballOutcomeTest, ASwipeLetGoOnTheMarkerScoresAtEveryPlace) {
  for (int slot = 1; slot <= footballshots::kTargetSlotCount; ++slot) {
    for (float offset : kAimOffsets) {
      const float x = footballshots::kTargetXs[slot - 1] + offset;
      ASSERT_NE(startGame(), nullptr);
      game->placeTarget(slot);
      kick({x, footballshots::kTargetY});
      const bool judged = checkgoalScheduled();
      advance(0.6);
      const Outcome outcome = judged ? outcomeSoFar() : Outcome::Wide;
      std::cout << "  place " << slot << ", let go at x " << x << ": " << letterOf(outcome) << "\n";
      EXPECT_EQ(outcome, Outcome::Goal) << "let go at x " << x << " on place " << slot;
      EXPECT_EQ(game->fetchScore(), 1) << "let go at x " << x << " on place " << slot;
    }
  }
}

}  // namespace
}  // namespace footballtest
