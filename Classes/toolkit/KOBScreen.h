#pragma once
// The window factors: the scenes' layouts are written for a 768 x 1024 screen, and every position
// and stretched picture is multiplied by the window's size over that one. The director reports the
// window at the design size, so today they are 1; they stay in one place so that a window of
// another design size changes them everywhere at once.
#include "engine/base/Types.h"

class KOBScreen {
 public:
  static constexpr float kLayoutWidth = 768.0f;
  static constexpr float kLayoutHeight = 1024.0f;

  // Window width / 768 and height / 1024.
  static float fetchFactorX();
  static float fetchFactorY();
  // Their mean: the scale of pictures that must keep their shape.
  static float fetchMeanFactor();
  // A layout point in window points.
  static engine::Vec2 fetchScaled(float x, float y);
};
