#pragma once
// A pilot for the flying-fruit game that writes the flights the scripted runs need. The game is
// driven in process by the real driver session (the same application, seed, assets and frame order
// as `lumisalon --headless`), so the script it writes replays in the binary into the same game.
//
// Each frame it looks at the field (pillars, bees with their speed, the ground) and decides whether
// to tap: a tap is taken only when not tapping leads into something within the next second and a
// half, judged by simulating the bird's hop-and-sink rule under a few ways of holding a height. The
// resulting taps, with the frames between them, are the script.
#include <cstdint>
#include <string>
#include <vector>

namespace flappytest {

enum class FlightGoal {
  // Fly until the clock ends the game.
  SurviveTheClock,
  // Clear the first pillar, then stop tapping once the bird can only end on the ground.
  GroundAfterTheFirstPillar,
  // Drop into a pair of coins or stars side by side so that both touch the hit box in one frame.
  IntoAPairAtOnce,
};

struct Flight {
  FlightGoal goal = FlightGoal::SurviveTheClock;
  // The whole script: the way to the game, Play, the first tap, then the pilot's taps.
  std::string script;
  // Frames of the session at the first tap (the tap's frame) and when the game ended.
  uint64_t firstTapFrame = 0;
  uint64_t gameOverFrame = 0;
  bool gameOver = false;
  bool goalReached = false;
  int score = 0;
  // For IntoAPairAtOnce: the frames in which the pair's two items were collected.
  std::vector<uint64_t> pairCollected;
  std::string why;  // what went wrong, when the goal was not reached
};

struct FlightRequest {
  FlightGoal goal = FlightGoal::SurviveTheClock;
  uint32_t seed = 7;
  // Extra commands put into the script at frames after the first tap (for SurviveTheClock): a
  // dump half a second before the clock ends the game, and screenshots (when the paths are set) of
  // the flight with a bee on screen and of the scoreboard.
  std::string flightScreenshot;
  std::string scoreboardScreenshot;
};

// Flies the game headless in process and returns the flight, with its script.
Flight fly(const FlightRequest& request);

// The way from the title to a running game, as script lines: the chooser, the game, Play and the
// first tap (at (600, 300)).
std::string scriptToFirstTap();

}  // namespace flappytest
