#pragma once
// Runs per-node timed callbacks: every frame, every interval (with repeat and delay), or once.
// Owned by the director and stepped once a frame with the frame's dt; time only comes in through
// update(dt). A target's callbacks are paused while the target is not in the running scene.
//
// Targets are held as plain pointers: a node unschedules everything in its destructor and cleanup,
// so no entry outlives its node. Scheduling or unscheduling from inside a callback is safe, and so
// is deleting the callback's own node.
//
// Timing: a timer counts the time its node spends scheduled and unpaused. The frame it is scheduled
// in (or its node resumed in) gives it no time, because that frame's dt passed before: so a timer
// with delay 1.0 scheduled when a scene starts first fires exactly 60 frames later at 60 fps. Due
// times are kept in double precision with a small slack, so float frame times never push a call
// into the following frame. Targets are walked in order of first scheduling, timers of a target in
// order of scheduling, so a run is repeatable. Per-frame update(dt) callbacks run first, from the
// frame they are asked for on.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned int kRepeatForever = 0xffffffffu;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // First call after `delay` seconds, then every `interval` (0: every frame); repeat + 1 calls in
  // all, or kRepeatForever. A delay of 0 makes the first call at the first frame the timer lives
  // through (where an every-frame timer makes its first); no delay at all makes it one interval in.
  // Re-scheduling an existing (target, key) only updates its interval.
  void schedule(Callback cb, Node* target, const std::string& key, float interval, unsigned int repeat,
                std::optional<float> delay, bool paused);
  void unschedule(const std::string& key, Node* target);
  void unscheduleAllForTarget(Node* target);
  bool isScheduled(const std::string& key, const Node* target) const;

  // target->update(dt) once a frame, before interval timers.
  void scheduleUpdate(Node* target, bool paused);
  void unscheduleUpdate(Node* target);

  // Pausing is remembered even for a target with nothing scheduled yet (a paused node that schedules
  // later stays paused); unscheduleAllForTarget forgets the target altogether.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Advances every unpaused timer by dt, calling what falls due (an interval timer that falls due
  // several times in one long frame is called for each).
  void update(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
