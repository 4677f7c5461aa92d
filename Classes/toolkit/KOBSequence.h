#pragma once
// Builds actions run one after the other.
// Scenes build their actions through these wrappers; the action returned is the engine's own,
// auto-released, and does nothing until it is run on a node.
#include <vector>

#include "engine/action/Sequence.h"

class KOBSequence {
 public:
  // The actions in order; the list ends with a null (nullptr), and anything after the first null
  // is left out.
  template <typename... More>
  static engine::Sequence* applySequence(engine::FiniteTimeAction* first, More... more) {
    return engine::Sequence::create(first, more...);
  }
  // The same for a list built at run time (a path of as many moves as a level has steps).
  static engine::Sequence* applySequence(const std::vector<engine::FiniteTimeAction*>& steps) {
    return engine::Sequence::create(steps);
  }
};
