#pragma once
// Builds actions run at the same time.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include "engine/action/Spawn.h"

class KOBSpawn {
 public:
  // The actions together; the list ends with a null (nullptr), and anything after the first null
  // is left out.
  template <typename... More>
  static engine::Spawn* applySpawn(engine::FiniteTimeAction* first, More... more) {
    return engine::Spawn::create(first, more...);
  }
};
