#pragma once
// Timed callbacks of a node, written the way scenes name them: a member function of the node that
// takes the elapsed seconds. They run on the engine thread between frames, only while the node is in
// the running scene, and pause with it.
//
// Each member function gets a scheduler key of its own, derived from the member pointer itself, so
// the same function always maps to the same key (unscheduling finds it, scheduling it twice only
// updates its interval) and two functions never share one. The key is made the first time a
// function is scheduled and kept for the run: scenes schedule some callbacks again every frame (a
// sound kept going while a finger rubs), and such a frame should build nothing.
#include <deque>
#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/node/Node.h"

class KOBTimer {
 public:
  // Every frame.
  template <typename Target, typename Owner>
  static void KOBSchedule(Target* node, void (Owner::*callback)(float)) {
    KOBSchedule(node, callback, 0.0f);
  }
  // Every `interval` seconds, the first call one interval in.
  template <typename Target, typename Owner>
  static void KOBSchedule(Target* node, void (Owner::*callback)(float), float interval) {
    if (!checkNode(node, "KOBSchedule")) return;
    node->schedule(bind(node, callback), keyOf(callback), interval);
  }
  // First call after `delay` seconds (0: at the next frame, as a countdown wants its first beat at
  // once), then `repeat` more calls every `interval` seconds.
  template <typename Target, typename Owner>
  static void KOBSchedule(Target* node, void (Owner::*callback)(float), float interval, unsigned int repeat,
                          float delay) {
    if (!checkNode(node, "KOBSchedule")) return;
    node->schedule(bind(node, callback), keyOf(callback), interval, repeat, delay);
  }
  // One call after `delay` seconds.
  template <typename Target, typename Owner>
  static void KOBScheduleOnce(Target* node, void (Owner::*callback)(float), float delay) {
    if (!checkNode(node, "KOBScheduleOnce")) return;
    node->scheduleOnce(bind(node, callback), keyOf(callback), delay);
  }
  // Cancels one callback; nothing happens when it is not scheduled.
  template <typename Target, typename Owner>
  static void KOBUnschedule(Target* node, void (Owner::*callback)(float)) {
    if (!checkNode(node, "KOBUnschedule")) return;
    node->unschedule(keyOf(callback));
  }
  // Cancels every timed callback of the node.
  static void KOBUnscheduleAllSelectors(engine::Node* node);

  // The scheduler key a member function is known by.
  template <typename Owner>
  static const std::string& keyOf(void (Owner::*callback)(float)) {
    return named(callback).key;
  }

 private:
  // A member function and its key, made once and kept for the whole run.
  template <typename Owner>
  struct NamedCallback {
    void (Owner::*function)(float);
    std::string key;
  };

  template <typename Owner>
  static const NamedCallback<Owner>& named(void (Owner::*callback)(float)) {
    // Never destroyed (a node may unschedule while statics are torn down at exit), and a deque, so
    // an entry never moves while bound callbacks point at it. A class has a handful of timed
    // functions: a linear search is enough.
    static auto* known = new std::deque<NamedCallback<Owner>>();
    for (const NamedCallback<Owner>& n : *known)
      if (n.function == callback) return n;
    known->push_back({callback, keyFromBytes(&callback, sizeof callback)});
    return known->back();
  }

  template <typename Target, typename Owner>
  static engine::Node::TimerCallback bind(Target* node, void (Owner::*callback)(float)) {
    static_assert(std::is_base_of<engine::Node, Target>::value, "timed callbacks belong to nodes");
    static_assert(std::is_base_of<Owner, Target>::value, "the callback must be a member of the node");
    // The scheduler drops a node's timers when the node dies, so the node outlives every call.
    // Two pointers fit in the function object itself (a member pointer and a node would not), so
    // binding allocates nothing even when the scheduler only updates an existing timer with it.
    const NamedCallback<Owner>* function = &named(callback);
    return [node, function](float dt) { (static_cast<Owner*>(node)->*(function->function))(dt); };
  }

  // Inline, so the compiler sees that the calls after it never run on a null node.
  static bool checkNode(const engine::Node* node, const char* operation) {
    if (node) return true;
    logNoNode(operation);
    return false;
  }
  static void logNoNode(const char* operation);
  static std::string keyFromBytes(const void* bytes, std::size_t size);
};
