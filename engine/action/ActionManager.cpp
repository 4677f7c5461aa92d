#include "engine/action/ActionManager.h"

#include <algorithm>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scheduler/TargetTable.h"

namespace engine {

namespace {

struct Slot {
  RefPtr<Action> action;  // null once removed (swept after the walk)
  // The frame the action was run in: its first step in that frame gets no time, because the frame's
  // dt passed before the action existed.
  unsigned long long bornFrame = 0;
};

struct TargetEntry {
  Node* target = nullptr;
  bool paused = false;
  unsigned long long activeSince = 0;  // frame of the last resume: no time passes for it then
  std::vector<Slot> actions;           // in order of running
  bool dead = false;

  void reuse() {
    target = nullptr;
    paused = false;
    activeSince = 0;
    actions.clear();
    dead = false;
  }
};

}  // namespace

struct ActionManager::Impl : TargetTable<TargetEntry> {
  // Takes `slot`'s action out of the run. The action may be the one being stepped right now: the
  // walk holds its own reference, so it survives until its step returns.
  void clear(Slot& slot) {
    RefPtr<Action> action;
    action.swap(slot.action);
    action->scheduled_ = false;
    action->stop();
    needsSweep = true;
  }

  // Emptied slots and dead entries go at the end of the next walk, so removing many targets (as a
  // scene change does) stays linear; the actions themselves are released at once.
  void dropEntry(TargetEntry& e) {
    markDead(e);
    for (Slot& s : e.actions)
      if (s.action) clear(s);
  }

  void forgetIfEmpty(TargetEntry& e) {
    if (e.paused) return;
    for (const Slot& s : e.actions)
      if (s.action) return;
    markDead(e);
  }

  void sweep() {
    for (auto& e : entries) {
      auto& v = e->actions;
      v.erase(std::remove_if(v.begin(), v.end(), [](const Slot& s) { return !s.action; }), v.end());
    }
    sweepDeadEntries();
  }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() {
  // Running actions forget their targets before the manager lets go of them.
  for (auto& e : impl_->entries)
    for (Slot& s : e->actions)
      if (s.action) {
        s.action->scheduled_ = false;
        s.action->stop();
      }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) {
    log("ActionManager: ignored running %s", action ? "an action without a node" : "a null action");
    return;
  }
  if (action->scheduled_) {
    // One action object animates one node at a time; a second run would steal the first's target.
    log("ActionManager: ignored an action that is already running (tag %d)", action->getTag());
    return;
  }
  TargetEntry& e = impl_->findOrAdd(target, paused);
  RefPtr<Action> keep(action);
  action->scheduled_ = true;
  e.actions.push_back(Slot{keep, impl_->frameNow()});
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action || !action->scheduled_) return;
  TargetEntry* e = impl_->find(action->getOriginalTarget());
  if (!e) return;
  for (Slot& s : e->actions)
    if (s.action.get() == action) {
      impl_->clear(s);
      break;
    }
  impl_->forgetIfEmpty(*e);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  TargetEntry* e = impl_->find(target);
  if (!e) return;
  for (Slot& s : e->actions)
    if (s.action && s.action->getTag() == tag) {
      impl_->clear(s);
      break;
    }
  impl_->forgetIfEmpty(*e);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  TargetEntry* e = impl_->find(target);
  if (!e) return;
  for (Slot& s : e->actions)
    if (s.action && s.action->getTag() == tag) impl_->clear(s);
  impl_->forgetIfEmpty(*e);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (TargetEntry* e = impl_->find(target)) impl_->dropEntry(*e);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (tag == Action::kInvalidTag) return nullptr;
  const TargetEntry* e = impl_->find(target);
  if (!e) return nullptr;
  for (const Slot& s : e->actions)
    if (s.action && s.action->getTag() == tag) return s.action.get();
  return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
  const TargetEntry* e = impl_->find(target);
  if (!e) return 0;
  return static_cast<size_t>(
      std::count_if(e->actions.begin(), e->actions.end(), [](const Slot& s) { return s.action; }));
}

void ActionManager::pauseTarget(Node* target) { impl_->pause(target); }

void ActionManager::resumeTarget(Node* target) {
  if (TargetEntry* e = impl_->resume(target)) impl_->forgetIfEmpty(*e);
}

bool ActionManager::isTargetPaused(const Node* target) const { return impl_->isPaused(target); }

void ActionManager::update(float dt) {
  Impl& im = *impl_;
  const size_t count = im.beginWalk();
  const unsigned long long now = im.frame;
  for (size_t i = 0; i < count; ++i) {
    TargetEntry& e = *im.entries[i];
    // Index walk: an action's callback may run more actions on this node.
    for (size_t k = 0; k < e.actions.size(); ++k) {
      if (e.dead || e.paused) break;
      Action* action = e.actions[k].action.get();
      if (!action) continue;
      const bool fresh = now <= e.actions[k].bornFrame || now <= e.activeSince;
      RefPtr<Action> hold(action);  // survives a callback that stops it or deletes its node
      action->step(fresh ? 0.0f : dt);
      // The step may have removed the action, stopped all actions or deleted the node.
      if (e.dead || !action->scheduled_ || !action->isDone()) continue;
      Slot& slot = e.actions[k];  // re-read: the vector may have grown meanwhile
      if (slot.action.get() == action) im.clear(slot);
    }
    if (!e.dead) {
      bool empty = !e.paused;
      for (const Slot& s : e.actions) empty = empty && !s.action;
      if (empty) im.forgetIfEmpty(e);
    }
  }
  if (im.endWalk() && im.needsSweep) im.sweep();
}

}  // namespace engine
