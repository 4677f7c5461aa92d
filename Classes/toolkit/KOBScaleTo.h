#pragma once
// Builds a scale to a uniform or per-axis scale.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/ScaleTo.h"

class KOBScaleTo {
 public:
  // Scale to `scale` on both axes in `duration` seconds.
  static engine::ScaleTo* applyScale(float duration, float scale);
  // Scale to (scaleX, scaleY) in `duration` seconds.
  static engine::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};
