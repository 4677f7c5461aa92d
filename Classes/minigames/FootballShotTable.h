#pragma once
// The twenty shots of the football game, written down once: the scene plays them, and the tests
// (the shot rows played through the scene, and the asset check of which shots score) read them from
// here, so a row cannot differ between what is played and what is checked.
//
// A release is turned into a shot by one thing only: the direction, seen from the kick spot, of
// the point where the finger left the screen. That angle (degrees counter-clockwise from +x, in
// [0, 360)) picks a row; the row fixes the keeper's dive, the ball's hops and whether the shot is
// judged. Where the target hangs changes nothing about the motion.
#include <cmath>
#include <cstddef>

namespace footballshots {

// One hop of the ball's flight: a jump to (x, y) over an arc of `height`, in one hop.
struct Hop {
  float x, y, height;
};

struct Shot {
  int row;                 // 1..20
  float lowerAngle;        // the row holds lowerAngle <= a < upperAngle
  float upperAngle;        //
  float keeperTurn;        // degrees clockwise, relative to the keeper's rotation
  float keeperX, keeperY;  // where the keeper dives to
  float shadowX, shadowY;  // where its shadow goes, with the same turn
  int hopCount;            // 1..4
  Hop hops[4];             // the first `hopCount` are flown one after the other
  bool judged;             // judged half a second after the kick; wide shots are not
};

// clang-format off
inline constexpr Shot kShots[] = {
  // row  angle      turn  keeper      shadow      hops
  { 1,   0,  45,  45, 550, 700, 526, 700, 1, {{800, 350,  50}},                                                         false},
  { 2,  45,  50,  45, 550, 700, 526, 700, 4, {{630, 760,  50}, {680, 650, 150}, {720, 600, 50}, {770, 550, 25}},      true},
  { 3,  50,  55,  45, 550, 700, 526, 700, 4, {{600, 760,  50}, {620, 650, 150}, {650, 600, 50}, {680, 550, 25}},      true},
  { 4,  55,  65,  45, 550, 700, 526, 700, 4, {{570, 760,  50}, {620, 650, 150}, {650, 600, 50}, {680, 550, 25}},      true},
  { 5,  65,  70,  45, 550, 700, 526, 700, 4, {{550, 800,  50}, {520, 700, 100}, {480, 500, 50}, {440, 450, 25}},      true},
  { 6,  70,  75,  45, 550, 700, 526, 700, 4, {{500, 720,  50}, {530, 650, 150}, {560, 600, 50}, {590, 550, 25}},      true},
  { 7,  75,  80,   0, 450, 700, 426, 700, 4, {{480, 760, 100}, {440, 700,  75}, {400, 500, 50}, {360, 450, 25}},      true},
  { 8,  80,  85,   0, 450, 700, 426, 700, 4, {{450, 800,  50}, {580, 650, 150}, {610, 600, 50}, {640, 550, 25}},      true},
  { 9,  85,  90,   0, 450, 700, 426, 700, 4, {{400, 800,  50}, {430, 650, 150}, {480, 600, 50}, {510, 550, 25}},      true},
  {10,  90,  95,   0, 384, 700, 360, 700, 4, {{400, 790, 100}, {340, 600,  75}, {300, 500, 50}, {270, 450, 25}},      true},
  {11,  95, 100, -45, 300, 700, 276, 700, 4, {{350, 790, 100}, {320, 600,  75}, {300, 500, 50}, {270, 450, 25}},      true},
  {12, 100, 105, -45, 280, 700, 256, 700, 4, {{300, 790, 100}, {340, 600, 125}, {380, 500, 50}, {410, 450, 25}},      true},
  {13, 105, 110, -45, 280, 700, 256, 700, 4, {{230, 790, 100}, {200, 600, 125}, {170, 500, 50}, {140, 450, 25}},      true},
  {14, 110, 115, -45, 220, 700, 196, 710, 4, {{210, 790, 100}, {180, 600, 125}, {150, 500, 50}, {110, 450, 25}},      true},
  {15, 115, 120, -45, 220, 700, 196, 710, 4, {{170, 790, 100}, {200, 600,  75}, {230, 500, 50}, {270, 450, 25}},      true},
  {16, 120, 125, -45, 220, 700, 196, 710, 4, {{150, 790, 100}, {100, 700,  75}, { 70, 500, 50}, { 30, 450, 25}},      true},
  {17, 125, 135, -45, 220, 700, 196, 710, 4, {{120, 740, 100}, {130, 700,  50}, {150, 500, 50}, {180, 450, 25}},      true},
  {18, 135, 145, -45, 220, 700, 196, 710, 3, {{ 70, 400, 100}, { 20, 350,  50}, {-50, 450, 25}},                      false},
  {19, 145, 165, -45, 220, 700, 196, 710, 2, {{ 25, 400, 100}, {-25, 350,  75}},                                      false},
  {20, 165, 270,  45, 550, 700, 526, 700, 2, {{  0, 150,  50}, {-30, 150,  25}},                                      false},
};
// clang-format on
inline constexpr std::size_t kShotCount = sizeof kShots / sizeof kShots[0];

// The first row also holds the angles below straight down on the right (270 <= a < 360).
inline constexpr float kFirstRowAlsoFrom = 270;

// The row that holds `angle` (degrees in [0, 360)). An angle outside that range (rounding can give
// exactly 360 for a hair below 0) is folded into it first, so every direction has a shot.
inline const Shot& shotForAngle(float angle) {
  if (!(angle >= 0 && angle < 360)) {
    angle = std::isfinite(angle) ? std::fmod(angle, 360.0f) : 0.0f;
    if (angle < 0) angle += 360;
    if (angle >= 360) angle = 0;
  }
  if (angle >= kFirstRowAlsoFrom) return kShots[0];
  for (const Shot& shot : kShots)
    if (angle >= shot.lowerAngle && angle < shot.upperAngle) return shot;
  return kShots[0];
}

// Where the ball lies before the kick; the release angle is seen from here.
inline constexpr float kKickSpotX = 384, kKickSpotY = 150;

// The five places of the target marker and of the goal zone under it (target slot 1..5).
inline constexpr float kTargetXs[] = {230, 580, 500, 384, 180};
inline constexpr int kTargetSlotCount = 5;
inline constexpr float kTargetY = 770;

// The motion of a shot, in seconds after the release.
inline constexpr float kDiveTime = 0.3f;        // keeper and shadow turn and slide
inline constexpr float kHopTime = 0.5f;         // each hop, with a full turn of the ball
inline constexpr float kFirstHopScale = 0.5f;   // the ball shrinks to this during the first hop
inline constexpr float kJudgeDelay = 0.5f;      // judged rows: when the ball's box is judged
inline constexpr float kKeeperReturnAt = 2.5f;  // keeper and shadow turn back and walk home
inline constexpr float kKeeperReturnTime = 0.5f;
inline constexpr float kKeeperRestX = 384, kKeeperRestY = 700;
inline constexpr float kShadowRestX = 360, kShadowRestY = 700;

}  // namespace footballshots
