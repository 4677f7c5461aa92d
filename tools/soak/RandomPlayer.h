#pragma once
// Plays the game like a restless child: seeded random taps, drags and two-finger touches, most of
// them aimed at what is on screen and could answer (enabled menu items first, then any picture),
// with back keys, the host's "ChangeLabelSelector" and trips to the background in between. The
// same seed on the same build makes the same run, and every command it gives can be written out
// as a script that the headless driver replays.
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
};
