#pragma once
// Builds an elastic-out ease (a spring that settles on the target).
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/Ease.h"

class KOBEaseElasticOut {
 public:
  // Elastic out with the given period (0.3 is the usual spring).
  static engine::Ease* applyEaseElasticOut(engine::FiniteTimeAction* action, float period);
};
