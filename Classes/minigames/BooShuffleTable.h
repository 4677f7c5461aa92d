#pragma once
// The shuffles of the find-the-jelly game, written down once: where the two glasses rest, the
// path each follows at every level, its step times at the first showing and at a repeat, when
// touch comes back, where the jelly and the potty are put once the glasses stop, and how the
// glasses lift after a right pick. The scene plays these rows and the tests read them from here,
// so a row cannot differ between what is played and what is checked; the tests hold the rows
// themselves to the rules every level keeps (the glasses end apart on the two resting places, the
// jelly under its glass, touch back only once they stand still).
#include <array>
#include <cstdint>

#include "engine/base/Types.h"

namespace booshuffle {

constexpr int kLevelCount = 14;

// Where lifted glasses stand, and how fast each rises.
constexpr float kLeftX = 244, kRightX = 558;
constexpr float kFastLiftTime = 0.2f;
constexpr float kSlowLiftTime = 0.5f;

// --- the choreography ----------------------------------------------------------------------------
constexpr engine::Vec2 kWaypoints[8] = {
    {244, 552},  // W1, left resting place
    {558, 552},  // W2, right resting place
    {244, 662},  // W3
    {558, 662},  // W4
    {244, 362},  // W5
    {558, 362},  // W6
    {244, 437},  // W7
    {558, 587},  // W8
};

// A step of a path: a waypoint, or (level 2) an offset from the glass's resting place. "Right 312"
// and "left 312" keep the y the step before moved to.
enum Target : uint8_t { End = 0, W1, W2, W3, W4, W5, W6, W7, W8, Down150, Right312, Up150, Left312 };
using Path = std::array<Target, 16>;  // ends at the first End

struct Level {
  Target jellyRests, pottyRests;
  Path jellyPath, pottyPath;
  float stepFirst, stepRepeat;
  // The repeat showing of level 10 starts jellyGlass with a shorter step (0 everywhere else).
  float jellyFirstStepRepeat;
  float enableFirst, enableRepeat;
};

// Levels 1..14. Levels 1..7 have one timing, given in both columns.
inline constexpr Level kLevels[kLevelCount] = {
    {W2, W1, {W1, W2, W1}, {W2, W1, W2}, 0.5f, 0.5f, 0, 1.6f, 1.6f},
    {W1, W2, {Down150, Right312, W2, W1}, {Up150, Left312, W1, W2}, 0.3f, 0.3f, 0, 1.5f, 1.5f},
    {W1, W2, {W2, W4, W3, W1}, {W1, W5, W6, W2}, 0.3f, 0.3f, 0, 1.5f, 1.5f},
    {W1,
     W2,
     {W5, W6, W2, W4, W3, W1, W5, W6, W2, W4, W3, W1, W2},
     {W4, W3, W1, W5, W6, W2, W4, W3, W1, W5, W6, W2, W1},
     0.3f,
     0.3f,
     0,
     4.0f,
     4.0f},
    {W2,
     W1,
     {W4, W3, W1, W5, W6, W2, W4, W3, W1, W5, W6, W2, W1, W2, W1},
     {W5, W6, W2, W4, W3, W1, W5, W6, W2, W4, W3, W1, W2, W1, W2},
     0.3f,
     0.3f,
     0,
     4.6f,
     4.6f},
    {W1,
     W2,
     {W4, W3, W1, W5, W6, W2, W4, W3, W1},
     {W5, W6, W2, W4, W3, W1, W5, W6, W2},
     0.3f,
     0.3f,
     0,
     2.8f,
     2.8f},
    {W1,
     W2,
     {W4, W3, W1, W5, W6, W5, W1, W3, W4, W1},
     {W5, W6, W2, W4, W3, W4, W2, W6, W5, W2},
     0.3f,
     0.3f,
     0,
     3.1f,
     3.1f},
    {W1,
     W2,
     {W8, W5, W1, W3, W6, W5, W1, W3, W4, W1},
     {W7, W4, W2, W6, W3, W4, W2, W6, W5, W2},
     0.3f,
     0.2f,
     0,
     3.1f,
     2.1f},
    {W1,
     W2,
     {W5, W5, W1, W3, W6, W5, W1, W3, W4, W2},
     {W4, W4, W2, W6, W3, W4, W2, W6, W5, W1},
     0.3f,
     0.2f,
     0,
     3.1f,
     2.1f},
    {W2,
     W1,
     {W1, W2, W1, W2, W1, W2, W1, W2, W1, W2, W1},
     {W2, W1, W2, W1, W2, W1, W2, W1, W2, W1, W2},
     0.25f,
     0.15f,
     0.12f,
     2.85f,
     1.75f},
    {W1,
     W2,
     {W2, W4, W3, W1, W2, W1, W2, W1, W2, W6, W2},
     {W1, W5, W6, W2, W1, W2, W1, W2, W1, W3, W1},
     0.25f,
     0.15f,
     0,
     2.85f,
     1.75f},
    {W2,
     W1,
     {W3, W4, W5, W6, W2, W5, W1, W2, W1, W6, W1},
     {W6, W5, W4, W3, W1, W4, W2, W1, W2, W3, W2},
     0.25f,
     0.15f,
     0,
     2.85f,
     1.75f},
    {W2, W1, {W6, W5, W4, W5, W4, W5, W4, W1}, {W3, W4, W5, W4, W5, W4, W5, W2}, 0.2f, 0.15f, 0, 1.7f, 1.3f},
    {W2,
     W1,
     {W5, W4, W6, W3, W4, W5, W4, W1, W2},
     {W6, W5, W3, W6, W5, W4, W5, W2, W1},
     0.2f,
     0.15f,
     0,
     1.7f,
     1.4f},
};

// Where the jelly and the potty stand once a level's shuffle has ended (y 512). A few stand off
// their glass's middle on purpose (level 1's jelly at 224, the right-hand one at 588 from level 10
// on), still well inside the glass that hides it.
struct Reveal {
  float jellyX, pottyX;
};
inline constexpr Reveal kReveal[kLevelCount] = {
    {224, 558}, {244, 558}, {244, 558}, {558, 244}, {244, 558}, {244, 558}, {244, 558},
    {244, 558}, {558, 244}, {244, 588}, {588, 244}, {244, 588}, {244, 588}, {588, 244},
};

// Where each glass lifts to (y 762) after a right pick, and how fast. After level 11 the glasses
// cross: jellyGlass stopped at 558 and lifts to 244.
struct Lift {
  float jellyX, jellyTime, pottyX, pottyTime;
};
constexpr Lift kLiftLeft{kLeftX, kFastLiftTime, kRightX, kSlowLiftTime};
constexpr Lift kLiftRightFast{kRightX, kFastLiftTime, kLeftX, kSlowLiftTime};
constexpr Lift kLiftRightSlow{kRightX, kSlowLiftTime, kLeftX, kFastLiftTime};
inline constexpr Lift kLifts[kLevelCount] = {
    kLiftLeft, kLiftLeft,      kLiftLeft, kLiftRightFast, kLiftLeft, kLiftLeft, kLiftLeft,
    kLiftLeft, kLiftRightSlow, kLiftLeft, kLiftLeft,      kLiftLeft, kLiftLeft, kLiftRightSlow,
};

}  // namespace booshuffle
