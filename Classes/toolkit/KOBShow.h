#pragma once
// Builds an instant show (a sequence step that makes the node visible).
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/CallFuncN.h"

class KOBShow {
 public:
  static engine::CallFuncN* create();
};
