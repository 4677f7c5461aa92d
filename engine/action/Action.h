#pragma once
// Base classes of actions. An action does nothing until it is run on a node; it captures its start
// state in startWithTarget (for a step of a sequence: only when the sequence reaches it).
//
// Interval actions map elapsed time to update(t) with t in 0..1; instant actions have duration 0
// and act in update(1). Position actions are stackable: each update adds its own delta since its
// last update, so several moves on one node add up.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Node* target);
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

 protected:
  Action() = default;
  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }

 protected:
  float duration_ = 0;
};

}  // namespace engine
