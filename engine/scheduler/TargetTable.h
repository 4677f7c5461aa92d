#pragma once
// The per-node bookkeeping that the scheduler and the action manager share: one entry per node in
// order of first use (so a run repeats exactly), O(1) lookup, the frame counter that tells work
// started "now" from work of earlier frames, and pause / resume.
//
// Walks are safe: entries are held by pointer and only appended while a walk runs; a removed entry
// is only marked dead and swept once no walk is inside it.
//
// Entry must have: `Node* target`, `bool paused`, `unsigned long long activeSince`, `bool dead`.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

template <typename Entry>
struct TargetTable {
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<const Node*, Entry*> byTarget;
  unsigned long long frame = 0;  // walks begun so far
  int walking = 0;               // nesting depth of the current walk
  bool needsSweep = false;

  // The frame that work done now belongs to: inside a walk the current one, otherwise the next
  // (the director's order is scene change, input, then the scheduler, all in one frame).
  unsigned long long frameNow() const { return walking > 0 ? frame : frame + 1; }

  Entry* find(const Node* target) const {
    auto it = byTarget.find(target);
    return it == byTarget.end() ? nullptr : it->second;
  }

  Entry& findOrAdd(Node* target, bool paused) {
    if (Entry* e = find(target)) return *e;
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->paused = paused;
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    byTarget[target] = &ref;
    return ref;
  }

  // Forgets the entry now; the walk's end frees it.
  void markDead(Entry& e) {
    byTarget.erase(e.target);
    e.dead = true;
    needsSweep = true;
  }

  void pause(Node* target) {
    if (target) findOrAdd(target, true).paused = true;
  }
  // Returns the entry that was resumed, or nullptr when the target was not paused.
  Entry* resume(const Node* target) {
    Entry* e = find(target);
    if (!e || !e->paused) return nullptr;
    e->paused = false;
    e->activeSince = frameNow();  // no time passes for it in the frame it comes back
    return e;
  }
  bool isPaused(const Node* target) const {
    const Entry* e = find(target);
    return e && e->paused;
  }

  // Starts a walk; the returned count is how many entries it visits (those added meanwhile wait).
  size_t beginWalk() {
    ++frame;
    ++walking;
    return entries.size();
  }
  // True when the outermost walk has ended.
  bool endWalk() { return --walking == 0; }

  void sweepDeadEntries() {
    needsSweep = false;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->dead; }),
                  entries.end());
  }
};

}  // namespace engine
