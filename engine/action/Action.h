#pragma once
// Base classes of actions. An action does nothing until it is run on a node (Node::runAction, which
// hands it to the ActionManager).
//
// When an action captures its start state (the position, scale, rotation... it animates from):
// - A plain action run on a node captures in startWithTarget, that is inside runAction.
// - A sequence captures nothing when it is run: each step starts only when the sequence reaches it,
//   the first step included, which happens on the sequence's first step() (in the action manager's
//   update of the frame it was run in, after the touch handlers and timers of that frame). So
//   "run a squash sequence, then setScale(0) in the same frame" grows from 0.
// - A spawn starts all its parts when it starts; a repeat starts its action when it starts and again
//   at the start of every cycle.
//
// Time: interval actions map their elapsed time to update(t) with t in 0..1 (eases may pass values
// outside that range); the last update of an interval action is exactly update(1), so it ends
// exactly at its target. Instant actions have duration 0 and act once, in update(1).
//
// Stacking: position actions (MoveBy/MoveTo, JumpBy/JumpTo, the splines) add only their own change
// since their last update, so several moves on one node add up.
//
// Lifetime: the action manager retains a running action; an action only points at its target and
// never touches it after stop(). stop() clears the target and never touches the node (it is also
// called from a dying node's destructor). Composite actions check after each nested update that
// they are still running on the same target, so a callback that removes the node or stops its
// actions ends the composite's update at once.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  // Begins a run on `target`: resets the run's state and captures the start state.
  virtual void startWithTarget(Node* target);
  // Ends the run: forgets the target. Never touches the node.
  virtual void stop();
  virtual bool isDone() const = 0;
  // dt since the last step.
  virtual void step(float dt) = 0;
  // t in 0..1 (fraction of the duration).
  virtual void update(float t) = 0;

  Node* getTarget() const { return target_; }
  // The node the action was first run on (kept while the action is nested in another).
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // True while the action manager runs this action (an action runs on one node at a time).
  bool isScheduled() const { return scheduled_; }

 protected:
  Action() = default;

  // The factories' form: hands a new action to the autorelease pool.
  template <typename T>
  static T* autoreleased(T* action) {
    action->autorelease();
    return action;
  }

  // Changes with every startWithTarget: a composite compares it before and after a nested update to
  // notice that a callback stopped or restarted it meanwhile.
  unsigned runId() const { return runId_; }
  // Still running the run `run` (not stopped, not restarted)?
  bool stillRunning(unsigned run) const { return target_ != nullptr && runId_ == run; }

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  friend class ActionManager;
  int tag_ = kInvalidTag;
  unsigned runId_ = 0;
  bool scheduled_ = false;
};

// An action with a known duration: the only kind that sequences, spawns, repeats and eases take.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }

 protected:
  float duration_ = 0;
};

}  // namespace engine
