#pragma once
// Delivers touches to the running scene. The window front end and the headless driver queue touch
// events (already in design points); the director dispatches the queue at the start of the next
// frame, one event at a time, in the order they came.
//
// Who gets a touch:
//   1. Menus first. When a touch begins, menus are asked from the topmost (drawn last) down; the
//      first with an enabled, visible item under the touch claims it. A claimed touch is swallowed:
//      its moves and end go to that menu alone, and no layer ever sees it.
//   2. Layers with touches enabled get every touch no menu claimed, topmost (drawn last) first,
//      each event as a one-touch set: began, moved, ended, cancelled.
// Only nodes in the running scene whose whole ancestry is visible take part. The candidates are
// collected (and retained) before any handler runs, and each is checked again right before its
// turn, so a handler may remove nodes (itself included) or change scene safely: a node that left
// the running scene meanwhile is skipped.
//
// Finger ids: a "down" for a finger that is already down ends the old touch as cancelled first; a
// move or "up" for a finger that is not down is logged and dropped.
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"

namespace engine {

class Node;
class Scene;

class TouchDispatcher {
 public:
  enum class Phase { Began, Moved, Ended, Cancelled };

  void queueTouchDown(int id, Vec2 location) { queue_.push_back({Phase::Began, id, location}); }
  void queueTouchMove(int id, Vec2 location) { queue_.push_back({Phase::Moved, id, location}); }
  void queueTouchUp(int id, Vec2 location) { queue_.push_back({Phase::Ended, id, location}); }
  void queueTouchCancel(int id, Vec2 location) { queue_.push_back({Phase::Cancelled, id, location}); }
  size_t pendingCount() const { return queue_.size(); }

  // Dispatches every queued event to `scene` (the running scene; nullptr drops them).
  void dispatchQueued(Scene* scene);
  // Dispatches one event now (the queue's worker; tests may call it directly).
  void dispatch(Scene* scene, Phase phase, int id, Vec2 location);
  // Ends every touch still down as cancelled, and forgets queued events (the application went to
  // the background).
  void cancelAll(Scene* scene);

  size_t activeTouchCount() const { return active_.size(); }

 private:
  struct Event {
    Phase phase;
    int id;
    Vec2 location;
  };
  struct ActiveTouch {
    RefPtr<Touch> touch;
    RefPtr<Menu> claimedBy;  // null: the touch goes to layers
    bool swallowed = false;  // its menu went away: the rest of the touch reaches no one
  };
  struct Candidates {
    std::vector<RefPtr<Menu>> menus;    // topmost first
    std::vector<RefPtr<Layer>> layers;  // topmost first
    std::vector<Touch*> touches;        // the one-touch set the layers are handed
  };
  // Candidate lists lent to one dispatch and given back, emptied, when it returns (which releases
  // the nodes at the same moment as lists of its own would). A finger moves every frame, and lists
  // made afresh each time would be that frame's allocations; a handler that re-enters the
  // dispatcher borrows another set.
  class BorrowedCandidates {
   public:
    explicit BorrowedCandidates(std::vector<Candidates>& spare);
    ~BorrowedCandidates();
    BorrowedCandidates(const BorrowedCandidates&) = delete;
    BorrowedCandidates& operator=(const BorrowedCandidates&) = delete;
    Candidates& operator*() { return lists_; }

   private:
    std::vector<Candidates>& spare_;
    Candidates lists_;
  };

  static void collect(Node* node, Candidates& out);
  static bool stillTakesPart(const Node* node, const Scene* scene);
  void deliverToLayers(Scene* scene, Phase phase, Touch* touch, Candidates& candidates);
  // A touch for a finger going down: one an ended finger left, when no one holds it any more.
  RefPtr<Touch> freshTouch(int id, Vec2 location);
  void addActive(int id, ActiveTouch entry);
  void removeActive(int id);

  std::vector<Event> queue_;
  // The events being dispatched, swapped with queue_ each frame so both keep their storage.
  std::vector<Event> dispatching_;
  bool isDispatchingQueue_ = false;
  std::vector<Candidates> spareCandidates_;
  using ActiveTouches = std::unordered_map<int, ActiveTouch>;
  ActiveTouches active_;
  // The slots of fingers that went up, each with its touch, for the next fingers going down: a tap
  // every few frames would otherwise make a touch and a slot each time.
  static constexpr size_t kSpareSlots = 10;
  std::vector<ActiveTouches::node_type> spareSlots_;
};

}  // namespace engine
