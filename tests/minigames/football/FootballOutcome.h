#pragma once
// How a football shot ends, as the outcome tables print it: shared by the shot matrix of the asset
// check (boxes of the generated pictures) and the same outcomes played through the game.
#include <cmath>

#include "minigames/FootballShotTable.h"

namespace footballtest {

// A child aims by letting go on the marker: the release angle, seen from the kick spot, of a
// finger leaving at (x, footballshots::kTargetY). The offsets tried around each marker centre.
inline float aimAngleAt(float x) {
  const float degrees =
      std::atan2(footballshots::kTargetY - footballshots::kKickSpotY, x - footballshots::kKickSpotX) *
      180.0f / 3.14159265f;
  return degrees < 0 ? degrees + 360 : degrees;
}
inline constexpr float kAimOffsets[] = {-20, 0, 20};

// Goal, save, miss in the net; Untouched: judged but its box met nothing; Wide: never judged.
enum class Outcome { Goal, Save, Net, Untouched, Wide };

inline char letterOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Goal:
      return 'G';
    case Outcome::Save:
      return 'S';
    case Outcome::Net:
      return 'N';
    case Outcome::Untouched:
      return '-';
    case Outcome::Wide:
      return 'W';
  }
  return '?';
}

}  // namespace footballtest
