#pragma once
// Builds an instant hide (a sequence step that makes the node invisible).
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/CallFuncN.h"

class KOBHide {
 public:
  static engine::CallFuncN* create();
};
