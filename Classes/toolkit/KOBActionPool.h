#pragma once
// Actions a scene starts again and again (the camera's step every frame, the river's drift every
// half second, a cloud's crossing): the pool keeps those it made, and hands back one that has
// ended, so steady play makes no new action. A kept action that has ended is started afresh by
// the next run (every run resets what the last one left), so reusing one moves exactly as a new
// one would.
#include <vector>

#include "engine/base/Ref.h"

template <typename ActionType>
class KOBActionPool {
 public:
  // Room for the most that run at once; the pool grows past it if needed.
  explicit KOBActionPool(size_t expected = 4) { kept_.reserve(expected); }

  // A kept action that is not running now, or null when all are.
  ActionType* idle() const {
    for (const engine::RefPtr<ActionType>& action : kept_)
      if (!action->isScheduled()) return action.get();
    return nullptr;
  }
  // Keeps `action` (made by the caller because none was idle) and returns it.
  ActionType* keep(ActionType* action) {
    if (action) kept_.emplace_back(action);
    return action;
  }
  size_t size() const { return kept_.size(); }

 private:
  std::vector<engine::RefPtr<ActionType>> kept_;
};
