/*
 * Turns queued finger events into calls on menus and layers. dispatchQueued() feeds them one by
 * one to dispatch(), which keeps an entry in active_ for each finger that is down; that entry
 * decides who hears the later events. A touch begins by offering itself to the menus and, if none
 * claims it, goes to the layers, which are collected afresh for each event. Handlers may call back
 * into the dispatcher, so entries are copied and candidates retained before they run. Ended
 * entries and used candidate lists are kept for reuse.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/Scene.h"

namespace engine {

void TouchDispatcher::dispatchQueued(Scene* scene) {
  // Handlers may queue more input (a test helper, say): that waits for the next frame.
  if (isDispatchingQueue_) {
    // Asked again from inside a handler: what has been queued meanwhile goes now.
    std::vector<Event> events;
    // A local list is needed here because the outer call is still iterating over dispatching_.
    events.swap(queue_);
    for (const Event& e : events) dispatch(scene, e.phase, e.id, e.location);
    return;
  }
  isDispatchingQueue_ = true;
  // dispatching_ is empty at this point, so the swap leaves queue_ empty and handlers can append
  // to it without disturbing the loop.
  dispatching_.swap(queue_);
  for (const Event& e : dispatching_) dispatch(scene, e.phase, e.id, e.location);
  dispatching_.clear();
  isDispatchingQueue_ = false;
}

// With nothing spare, lists_ starts out empty and joins the spares when it is given back, so the
// pool grows to the deepest nesting of dispatches seen.
TouchDispatcher::BorrowedCandidates::BorrowedCandidates(std::vector<Candidates>& spare) : spare_(spare) {
  if (spare_.empty()) return;
  lists_ = std::move(spare_.back());
  spare_.pop_back();
}

TouchDispatcher::BorrowedCandidates::~BorrowedCandidates() {
  // In the order the lists' own destruction would release them.
  lists_.touches.clear();
  lists_.layers.clear();
  lists_.menus.clear();
  spare_.push_back(std::move(lists_));
}

// An invisible node hides its whole subtree from touches. The walk relies on children being sorted
// by local z-order: with children at -1, 0 and 2 the order is -1, the node, 0, 2, and reading it
// backwards gives the topmost first. A menu goes to the menu list alone, so it is not also served
// as a layer.
void TouchDispatcher::collect(Node* node, Candidates& out) {
  if (!node->isVisible()) return;
  // Drawing order: children below zero, the node, the rest. Collected bottom first, reversed later.
  const std::vector<Node*>& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], out);
  if (Layer* layer = node->asLayer()) {
    if (Menu* menu = layer->asMenu()) {
      out.menus.emplace_back(menu);
    } else if (layer->isTouchEnabled()) {
      out.layers.emplace_back(layer);
    }
  }
  for (; i < children.size(); ++i) collect(children[i], out);
}

// Asked right before each delivery, since an earlier handler may have removed or hidden the node
// or moved it to another scene.
bool TouchDispatcher::stillTakesPart(const Node* node, const Scene* scene) {
  return node->isRunning() && node->getScene() == scene && node->isVisibleInTree();
}

void TouchDispatcher::dispatch(Scene* scene, Phase phase, int id, Vec2 location) {
  RefPtr<Scene> keepScene(scene);
  auto found = active_.find(id);

  if (phase == Phase::Began) {
    if (found != active_.end()) {
      log("TouchDispatcher: finger %d went down again without going up; the old touch is cancelled", id);
      // This call takes the old entry out of active_, so `found` must not be used after it.
      dispatch(scene, Phase::Cancelled, id, found->second.touch->getLocation());
    }
    ActiveTouch entry;
    entry.touch = freshTouch(id, location);
    BorrowedCandidates borrowed(spareCandidates_);
    Candidates& candidates = *borrowed;
    if (scene) {
      collect(scene, candidates);
      for (auto it = candidates.menus.rbegin(); it != candidates.menus.rend(); ++it) {
        Menu* menu = it->get();
        if (stillTakesPart(menu, scene) && menu->onTouchBegan(entry.touch.get())) {
          entry.claimedBy = menu;
          break;
        }
      }
    }
    // Touch and claim are read before the entry is moved away. The extra reference keeps the touch
    // alive even if a layer's handler ends this same finger.
    RefPtr<Touch> touch = entry.touch;
    const bool claimed = static_cast<bool>(entry.claimedBy);
    // Registered before the layers hear of it, so a handler that dispatches a move for this finger
    // finds it down.
    addActive(id, std::move(entry));
    if (!claimed) deliverToLayers(scene, phase, touch.get(), candidates);
    return;
  }

  if (found == active_.end()) {
    log("TouchDispatcher: finger %d is not down; event dropped", id);
    return;
  }
  ActiveTouch entry = found->second;  // retained copies: handlers may re-enter the dispatcher
  entry.touch->moveTo(location);
  // An ended or cancelled finger leaves active_ before its handlers run, so they already see it as
  // up; the copy above keeps the touch and menu alive for them.
  if (phase != Phase::Moved) removeActive(id);
  if (entry.swallowed) return;

  if (Menu* menu = entry.claimedBy.get()) {
    if (!stillTakesPart(menu, scene)) {
      // The menu left the screen under the finger: it only forgets the touch, which stays
      // swallowed to its end.
      menu->onTouchCancelled(entry.touch.get());
      // After a move the entry is still there and is marked, so later moves stop at the swallowed
      // check above and the final event just removes it.
      auto still = active_.find(id);
      if (still != active_.end()) {
        still->second.claimedBy.reset();
        still->second.swallowed = true;
      }
      return;
    }
    switch (phase) {
      case Phase::Moved:
        menu->onTouchMoved(entry.touch.get());
        break;
      case Phase::Ended:
        menu->onTouchEnded(entry.touch.get());
        break;
      default:
        menu->onTouchCancelled(entry.touch.get());
        break;
    }
    return;
  }
  if (!scene) return;
  BorrowedCandidates borrowed(spareCandidates_);
  collect(scene, *borrowed);
  deliverToLayers(scene, phase, entry.touch.get(), *borrowed);
}

RefPtr<Touch> TouchDispatcher::freshTouch(int id, Vec2 location) {
  if (!spareSlots_.empty()) {
    RefPtr<Touch>& kept = spareSlots_.back().mapped().touch;
    // A count of one means the slot holds the sole reference. A touch that a handler retained is
    // left alone, as restarting it would change it under its holder.
    if (kept && kept->referenceCount() == 1) {
      kept->restart(id, location);
      RefPtr<Touch> touch;
      // The swap takes the touch out of the slot without changing its reference count.
      touch.swap(kept);
      return touch;
    }
  }
  return RefPtr<Touch>(Touch::create(id, location));
}

void TouchDispatcher::addActive(int id, ActiveTouch entry) {
  if (spareSlots_.empty()) {
    active_[id] = std::move(entry);
    return;
  }
  // Re-keying an extracted map node and inserting it again saves allocating a new one.
  ActiveTouches::node_type slot = std::move(spareSlots_.back());
  spareSlots_.pop_back();
  slot.key() = id;
  slot.mapped() = std::move(entry);
  active_.insert(std::move(slot));
}

void TouchDispatcher::removeActive(int id) {
  ActiveTouches::node_type slot = active_.extract(id);
  if (!slot) return;
  // The menu is let go of now, as erasing the slot would; the touch stays for reuse.
  slot.mapped().claimedBy.reset();
  slot.mapped().swallowed = false;
  // Beyond kSpareSlots the node is simply destroyed, along with its reference to the touch.
  if (spareSlots_.size() < kSpareSlots) {
    if (spareSlots_.capacity() == 0) spareSlots_.reserve(kSpareSlots);
    spareSlots_.push_back(std::move(slot));
  }
}

// Unlike a menu, a layer cannot stop the touch: each one still taking part hears the event.
// Touches are checked again as well, since an earlier handler may have switched them off.
void TouchDispatcher::deliverToLayers(Scene* scene, Phase phase, Touch* touch, Candidates& candidates) {
  if (!scene) return;
  const std::vector<RefPtr<Layer>>& layers = candidates.layers;
  candidates.touches.assign(1, touch);
  const std::vector<Touch*>& touches = candidates.touches;
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    Layer* layer = it->get();
    if (!stillTakesPart(layer, scene) || !layer->isTouchEnabled()) continue;
    switch (phase) {
      case Phase::Began:
        layer->onTouchesBegan(touches);
        break;
      case Phase::Moved:
        layer->onTouchesMoved(touches);
        break;
      case Phase::Ended:
        layer->onTouchesEnded(touches);
        break;
      case Phase::Cancelled:
        layer->onTouchesCancelled(touches);
        break;
    }
  }
}

void TouchDispatcher::cancelAll(Scene* scene) {
  queue_.clear();
  // The ids are copied because each dispatch changes active_, and sorted so the order does not
  // depend on hashing: fingers 3 and 1 are cancelled as 1, then 3.
  std::vector<int> ids;
  for (const auto& entry : active_) ids.push_back(entry.first);
  std::sort(ids.begin(), ids.end());
  for (int id : ids) {
    auto found = active_.find(id);
    // Looked up again because an earlier cancel handler may have ended this finger too.
    if (found != active_.end()) dispatch(scene, Phase::Cancelled, id, found->second.touch->getLocation());
  }
}

}  // namespace engine
