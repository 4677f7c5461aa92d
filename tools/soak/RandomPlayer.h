#pragma once
// Plays the game like a restless child: seeded random taps, drags and two-finger touches, most of
// them aimed at what is on screen and could answer (enabled menu items first, then any picture),
// with back keys, the host's "ChangeLabelSelector" and trips to the background in between. The
// same seed on the same build makes the same run, and every command it gives can be written out
// as a script that the headless driver replays.
//
// A child that wanders off at every turn never sees how a game ends, so now and then it sits down
// and plays: in one ball match of two it taps the hint ball and then the balls in flight, and
// leaves nothing (no back key, no menu, no background) until the match's result screen is up; in
// one frog game of two it jumps until the clock runs out and the result board comes up.
#include <cstdint>
#include <deque>
#include <ostream>
#include <random>

#include "ScriptCommand.h"

namespace engine {
class Node;
}

namespace driver {
class Session;
}

class RandomPlayer {
 public:
  explicit RandomPlayer(uint32_t seed);

  // Gives the commands due before the next frame, then runs that frame.
  void playFrame(driver::Session& session);
  // Every command given from now on, as script lines (nullptr: none).
  void setScriptOut(std::ostream* out) { scriptOut_ = out; }
  // Ball matches it chose to play to the end, and how many of them reached their result screen.
  int matchesPlayed() const { return matchesPlayed_; }
  int matchesFinished() const { return matchesFinished_; }
  // The same for the frog game and its result board.
  int frogGamesPlayed() const { return frogGamesPlayed_; }
  int frogGamesFinished() const { return frogGamesFinished_; }

 private:
  struct Step {
    driver::ScriptCommand command;
    int framesAfter = 0;
  };
  struct Point {
    float x = 0;
    float y = 0;
  };

  void plan(driver::Session& session);
  // Plans the next step of a match being played to its end; false once that play is over.
  bool planMatch(driver::Session& session);
  bool planFrogGame(driver::Session& session);
  void planTap(Point p, int framesAfter);
  void give(driver::Session& session, const driver::ScriptCommand& command);
  Point pickTarget(driver::Session& session);
  Point randomPoint();
  int frames(int low, int high);
  void planTouchPath(int finger, Point from, int moves);

  std::mt19937 random_;
  std::deque<Step> steps_;
  int framesToWait_ = 0;
  int framesSinceWrite_ = 0;
  std::ostream* scriptOut_ = nullptr;

  // Whether a match was on screen at the last plan, and whether this one is played to its end.
  bool matchWasOnScreen_ = false;
  bool playingMatch_ = false;
  int framesWithoutMatch_ = 0;
  int matchesPlayed_ = 0;
  int matchesFinished_ = 0;
  bool frogWasOnScreen_ = false;
  bool playingFrog_ = false;
  int frogGamesPlayed_ = 0;
  int frogGamesFinished_ = 0;
};
