#pragma once
// The per-node bookkeeping that the scheduler and the action manager share: one entry per node in
// order of first use (so a run repeats exactly), O(1) lookup, the frame counter that tells work
// started "now" from work of earlier frames, and pause / resume.
//
// Walks are safe: entries are held by pointer and only appended while a walk runs; a removed entry
// is only marked dead and swept once no walk is inside it.
//
// Entries and lookup slots let go of are kept for the next target (a few hundred at most, some
// kilobytes): a node leaving the tree is paused, which makes an entry just to say so, and
// forgotten a moment later, and a burst that removes itself every few seconds would otherwise
// allocate each time; a scene left behind leaves enough for the next one's first moves.
//
// Entry must have: `Node* target`, `bool paused`, `unsigned long long activeSince`, `bool dead`,
// and `void reuse()`, which makes it as new while keeping the storage of its lists.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

template <typename Entry>
struct TargetTable {
  using Lookup = std::unordered_map<const Node*, Entry*>;
  static constexpr size_t kSpare = 256;

  std::vector<std::unique_ptr<Entry>> entries;
  Lookup byTarget;
  unsigned long long frame = 0;  // walks begun so far
  int walking = 0;               // nesting depth of the current walk
  bool needsSweep = false;
  std::vector<std::unique_ptr<Entry>> spareEntries;
  std::vector<typename Lookup::node_type> spareSlots;

  TargetTable() {
    spareEntries.reserve(kSpare);
    spareSlots.reserve(kSpare);
  }

  // The frame that work done now belongs to: inside a walk the current one, otherwise the next
  // (the director's order is scene change, input, then the scheduler, all in one frame).
  unsigned long long frameNow() const { return walking > 0 ? frame : frame + 1; }

  Entry* find(const Node* target) const {
    auto it = byTarget.find(target);
    return it == byTarget.end() ? nullptr : it->second;
  }

  Entry& findOrAdd(Node* target, bool paused) {
    if (Entry* e = find(target)) return *e;
    std::unique_ptr<Entry> entry;
    if (spareEntries.empty()) {
      entry = std::make_unique<Entry>();
    } else {
      entry = std::move(spareEntries.back());
      spareEntries.pop_back();
      entry->reuse();
    }
    entry->target = target;
    entry->paused = paused;
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    if (spareSlots.empty()) {
      byTarget[target] = &ref;
    } else {
      typename Lookup::node_type slot = std::move(spareSlots.back());
      spareSlots.pop_back();
      slot.key() = target;
      slot.mapped() = &ref;
      byTarget.insert(std::move(slot));
    }
    return ref;
  }

  // Forgets the entry now; the walk's end frees it.
  void markDead(Entry& e) {
    typename Lookup::node_type slot = byTarget.extract(e.target);
    if (slot && spareSlots.size() < kSpare) spareSlots.push_back(std::move(slot));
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
    // In order, by hand: remove_if would destroy the dead entries that are kept for reuse.
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]->dead) {
        if (spareEntries.size() < kSpare) spareEntries.push_back(std::move(entries[i]));
      } else if (kept++ != i) {
        entries[kept - 1] = std::move(entries[i]);
      }
    }
    entries.resize(kept);
  }
};

}  // namespace engine
