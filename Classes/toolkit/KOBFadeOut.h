#pragma once
// Builds a fade to fully transparent.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/FadeTo.h"

class KOBFadeOut {
 public:
  // Opacity to 0 in `duration` seconds.
  static engine::FadeTo* applyFadeOut(float duration);
};
