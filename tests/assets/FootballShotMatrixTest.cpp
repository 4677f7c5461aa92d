// Which football shots score, are saved or end in the net is decided by the picture sizes: half a
// second after the release the ball's box (half size, near the end of its first hop) is compared,
// in this order, with the goal zone under the target, the diving keeper (at 0.7) and the net.
// This test places the generated pictures exactly so for every judged shot row and every target
// place, prints the whole matrix, and checks that the game is fair: from every place some shots
// score and some are saved, and some shots land in the net.
//
// The engine steps timers before actions within a frame, so the judging timer, due 30 frames after
// the release, sees the ball after 29 steps of its 30-frame hop. The mix must hold there and also
// at the hop's very end, so it does not hinge on that ordering.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GameSizesTestPictures.h"
#include "minigames/FootballShotTable.h"
#include "minigames/football/FootballOutcome.h"

namespace gamesizes {
namespace {

using footballshots::kTargetXs;
using footballshots::kTargetY;
using footballshots::Shot;
using footballtest::letterOf;
using footballtest::Outcome;

// The judged rows of the game's shot table (the wide ones are never judged).
std::vector<Shot> judgedRows() {
  std::vector<Shot> rows;
  for (const Shot& shot : footballshots::kShots)
    if (shot.judged) rows.push_back(shot);
  return rows;
}
const std::vector<Shot> kJudgedRows = judgedRows();

// The ball `progress` of the way through its first hop (0.5 s, one jump, scaling 1 -> 0.5 and
// turning a full circle), judged as the game judges it.
Outcome judge(const Shot& shot, float targetX, float progress) {
  using footballshots::kKickSpotX;
  using footballshots::kKickSpotY;
  const footballshots::Hop& hop = shot.hops[0];
  const float t = progress;
  const float x = kKickSpotX + (hop.x - kKickSpotX) * t;
  const float y = kKickSpotY + (hop.y - kKickSpotY) * t + (t < 1 ? hop.height * 4 * t * (1 - t) : 0);
  const engine::Rect ball = boxOf(Placed{"football.png", x, y, 1 - 0.5f * t, 360 * t});
  // the keeper's dive (0.3 s) is over by then, and any face he shows has the same size
  const engine::Rect keeper =
      boxOf(Placed{"footballjellyNormal.png", shot.keeperX, shot.keeperY, 0.7f, shot.keeperTurn});
  if (ball.intersectsRect(boxOf("footballtarget.png", targetX, kTargetY))) return Outcome::Goal;
  if (ball.intersectsRect(keeper)) return Outcome::Save;
  if (ball.intersectsRect(boxOf("footballnet.png", 384, 750))) return Outcome::Net;
  return Outcome::Untouched;
}

using Matrix = std::vector<std::vector<Outcome>>;  // [row][target place]

Matrix matrixAt(float progress) {
  Matrix m;
  for (const Shot& shot : kJudgedRows) {
    std::vector<Outcome> line;
    for (float tx : kTargetXs) line.push_back(judge(shot, tx, progress));
    m.push_back(line);
  }
  return m;
}

std::string print(const Matrix& m, const char* title) {
  std::ostringstream out;
  out << title << "\n                                  target at x:\n";
  out << "  row  keeper dives to   first hop    |  230 580 500 384 180\n";
  for (size_t r = 0; r < m.size(); ++r) {
    const Shot& s = kJudgedRows[r];
    char head[96];
    std::snprintf(head, sizeof head, "  %3d  (%3.0f, %3.0f) %+4.0f   (%3.0f, %3.0f)   | ", s.row, s.keeperX,
                  s.keeperY, s.keeperTurn, s.hops[0].x, s.hops[0].y);
    out << head;
    for (Outcome o : m[r]) out << "  " << letterOf(o) << ' ';
    out << '\n';
  }
  out << "  G goal, S save, N miss in the net, - nothing touched\n";
  return out.str();
}

int count(const Matrix& m, Outcome o) {
  int n = 0;
  for (const auto& line : m)
    for (Outcome x : line) n += x == o;
  return n;
}

void expectFairMix(const Matrix& m, const char* when) {
  const int cells = static_cast<int>(m.size() * std::size(kTargetXs));
  for (size_t place = 0; place < std::size(kTargetXs); ++place) {
    int goals = 0, saves = 0;
    for (const auto& line : m) {
      goals += line[place] == Outcome::Goal;
      saves += line[place] == Outcome::Save;
    }
    EXPECT_GE(goals, 1) << when << ": no shot scores with the target at x " << kTargetXs[place];
    EXPECT_GE(saves, 1) << when << ": the keeper saves nothing with the target at x " << kTargetXs[place];
    // aiming matters: most shots must miss a given target
    EXPECT_LE(goals, static_cast<int>(m.size()) / 2)
        << when << ": too many shots score at x " << kTargetXs[place];
  }
  EXPECT_GE(count(m, Outcome::Net), cells / 10) << when << ": hardly any shot ends in the net";
  EXPECT_GE(count(m, Outcome::Goal), cells / 10) << when;
  EXPECT_GE(count(m, Outcome::Save), cells / 10) << when;
  // a judged shot always gets an answer: the net takes whatever the target and keeper miss
  EXPECT_EQ(count(m, Outcome::Untouched), 0) << when << ": a judged shot touches nothing";
}

TEST(FootballShotMatrix, EveryTargetPlaceHasGoalsSavesAndTheNetGetsSomeShots) {
  const Matrix judged = matrixAt(29.0f / 30.0f);
  const Matrix hopEnd = matrixAt(1.0f);
  std::cout << print(judged, "Shots at the judging moment (29 of the hop's 30 frames):")
            << print(hopEnd, "Shots at the end of the first hop:");
  expectFairMix(judged, "at the judging moment");
  expectFairMix(hopEnd, "at the end of the hop");
}

TEST(FootballShotMatrix, AShotAimedAtTheTargetScoresWhereverTheTargetHangs) {
  // for every target place, the judged shot whose first hop ends nearest to it is a goal
  const Matrix judged = matrixAt(29.0f / 30.0f);
  for (size_t place = 0; place < std::size(kTargetXs); ++place) {
    size_t nearest = 0;
    float best = 1e9f;
    for (size_t r = 0; r < kJudgedRows.size(); ++r) {
      const float d = std::abs(kJudgedRows[r].hops[0].x - kTargetXs[place]) +
                      std::abs(kJudgedRows[r].hops[0].y - kTargetY);
      if (d < best) {
        best = d;
        nearest = r;
      }
    }
    EXPECT_EQ(judged[nearest][place], Outcome::Goal)
        << "row " << kJudgedRows[nearest].row << " is aimed at the target at x " << kTargetXs[place];
  }
}

TEST(FootballShotMatrix, ASwipeLetGoOnAnyMarkerScoresFromItsCentreAndTwentyPixelsEitherSide) {
  std::ostringstream table;
  table << "Swipes let go on the marker (row -> outcome at the judging moment / end of the hop):\n";
  for (size_t place = 0; place < std::size(kTargetXs); ++place) {
    char head[48];
    std::snprintf(head, sizeof head, "  place %zu (x %3.0f):", place + 1, kTargetXs[place]);
    table << head;
    for (float offset : footballtest::kAimOffsets) {
      const float x = kTargetXs[place] + offset;
      const Shot& shot = footballshots::shotForAngle(footballtest::aimAngleAt(x));
      const Outcome judged = shot.judged ? judge(shot, kTargetXs[place], 29.0f / 30.0f) : Outcome::Wide;
      const Outcome atEnd = shot.judged ? judge(shot, kTargetXs[place], 1.0f) : Outcome::Wide;
      char cell[48];
      std::snprintf(cell, sizeof cell, "  x %3.0f row %2d %c/%c", x, shot.row, letterOf(judged),
                    letterOf(atEnd));
      table << cell;
      EXPECT_EQ(judged, Outcome::Goal)
          << "let go at x " << x << " on place " << place + 1 << " (row " << shot.row << ")";
      EXPECT_EQ(atEnd, Outcome::Goal)
          << "let go at x " << x << " on place " << place + 1 << " (row " << shot.row << ")";
    }
    table << '\n';
  }
  std::cout << table.str();
}

TEST(FootballShotMatrix, TheBallCanBeGrabbedAndTheKeeperSitsInTheNet) {
  // the resting ball must take a finger; the keeper at rest guards the goal from inside the net
  EXPECT_GE(pictureSize("football.png").w, 80);
  EXPECT_TRUE(
      contains(boxOf("footballnet.png", 384, 750), boxOf(Placed{"footballjellyHappy.png", 384, 700, 0.7f})));
}

}  // namespace
}  // namespace gamesizes
