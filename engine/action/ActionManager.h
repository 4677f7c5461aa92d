#pragma once
// Steps running actions once a frame. Owned by the director. Actions are retained while they run;
// their targets are plain pointers because a node removes its actions in cleanup and destructor.
// Adding or removing actions (even the one being stepped) from inside an action is safe, and so is
// deleting the node from inside one of its actions.
//
// Timing: an action run during a frame (from a touch handler, a timer or another action) gets a
// first step of 0 s in that frame's update, then the full dt of each later frame, so its duration
// counts from the frame it was run in. A target resumed during a frame likewise gets no time for it.
// Removing an action calls its stop(), which forgets the target.
#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts `action` on `target` now (it captures its start state here).
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  // The first running action of `target` with `tag`.
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  Action* getActionByTag(int tag, const Node* target) const;
  size_t numberOfRunningActionsInTarget(const Node* target) const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Steps every unpaused action by dt; finished actions are stopped and dropped.
  void update(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
