#pragma once
// Builds a fade to fully opaque.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/FadeTo.h"

class KOBFadeIn {
 public:
  // Opacity to 255 in `duration` seconds.
  static engine::FadeTo* applyFadeIn(float duration);
};
