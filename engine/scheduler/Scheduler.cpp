#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "engine/scheduler/TargetTable.h"

namespace engine {

namespace {

// Due times are compared with this slack: float frame times summed over many frames drift by far
// less, and a frame is far longer, so a call due at 1.1 s fires in the frame that reaches 1.1 s.
constexpr double kDueSlack = 1e-4;
// A frame never makes more catch-up calls than this (a stalled process, a tiny interval): the rest
// of the backlog is dropped rather than freezing the game.
constexpr int kMaxCallsPerFrame = 1000;
// Ended timers kept for reuse: a scene that schedules a one-shot timer again and again (a sound
// stopped a moment after the last rub) then builds nothing in steady play. A scene has a handful of
// timers at a time, so a few dozen spares cover every scene without holding much.
constexpr size_t kSpareTimers = 64;

struct Timer {
  std::string key;
  Scheduler::Callback callback;
  double interval = 0;  // 0: every frame
  double delay = 0;
  bool firstAfterInterval = false;  // no delay was given: the first call is one interval in
  unsigned int repeat = Scheduler::kRepeatForever;
  double elapsed = 0;   // time the timer has run (paused time excluded)
  double lastCall = 0;  // `elapsed` at the last call (or 0)
  double nextDue = 0;   // `elapsed` at which the next call is due (interval timers)
  unsigned int calls = 0;
  // The frame the timer was scheduled in: that frame's dt happened before it existed.
  unsigned long long bornFrame = 0;
  bool cancelled = false;

  bool forever() const { return repeat == Scheduler::kRepeatForever; }
  // Marks the call about to be made; cancels the timer when it is the last one, before the callback
  // runs, so the callback may schedule the same key afresh.
  void countCall() {
    ++calls;
    if (!forever() && calls > repeat) cancelled = true;
  }
};

struct TargetEntry {
  Node* target = nullptr;
  bool paused = false;
  // The frame the target was last resumed in: its timers do not advance in that frame.
  unsigned long long activeSince = 0;
  bool wantsUpdate = false;
  std::vector<std::unique_ptr<Timer>> timers;  // in order of scheduling
  bool dead = false;                           // unscheduled while the scheduler walked it

  // A dead entry's timers were retired when it was swept, so only the flags are left to reset.
  void reuse() {
    target = nullptr;
    paused = false;
    activeSince = 0;
    wantsUpdate = false;
    timers.clear();
    dead = false;
  }
};

}  // namespace

struct Scheduler::Impl : TargetTable<TargetEntry> {
  std::vector<std::unique_ptr<Timer>> spare;  // ended timers, their callbacks already released

  Impl() { spare.reserve(kSpareTimers); }

  // Releases what the callback holds now, as destroying the timer would, and keeps the timer (and
  // the storage of its key) for the next schedule.
  void retire(std::unique_ptr<Timer> t) {
    if (!t) return;
    t->callback = nullptr;
    if (spare.size() < kSpareTimers) spare.push_back(std::move(t));
  }

  std::unique_ptr<Timer> freshTimer(const std::string& key) {
    if (spare.empty()) {
      auto t = std::make_unique<Timer>();
      t->key = key;
      return t;
    }
    std::unique_ptr<Timer> t = std::move(spare.back());
    spare.pop_back();
    std::string storage = std::move(t->key);
    *t = Timer{};
    storage = key;  // reuses the old key's storage when it is long enough
    t->key = std::move(storage);
    return t;
  }

  void retireAll(std::vector<std::unique_ptr<Timer>>& timers) {
    for (auto& t : timers) retire(std::move(t));
    timers.clear();
  }

  static Timer* liveTimer(const TargetEntry& e, const std::string& key) {
    for (const auto& t : e.timers)
      if (!t->cancelled && t->key == key) return t.get();
    return nullptr;
  }

  // The entry itself goes at the end of the next walk (so removing many targets, as a scene change
  // does, stays linear); its timers and their callbacks go now unless a walk may be inside one.
  void dropEntry(TargetEntry& e) {
    markDead(e);
    e.wantsUpdate = false;
    for (auto& t : e.timers) t->cancelled = true;
    if (walking == 0) retireAll(e.timers);
  }

  void forgetIfEmpty(TargetEntry& e) {
    if (e.paused || e.wantsUpdate) return;
    for (const auto& t : e.timers)
      if (!t->cancelled) return;
    dropEntry(e);
  }

  void sweep() {
    for (auto& e : entries) {
      // In order, by hand: remove_if would overwrite (and so destroy) the ended timers we keep.
      auto& timers = e->timers;
      size_t kept = 0;
      for (size_t i = 0; i < timers.size(); ++i) {
        if (timers[i]->cancelled)
          retire(std::move(timers[i]));
        else if (kept++ != i)
          timers[kept - 1] = std::move(timers[i]);
      }
      timers.resize(kept);
    }
    sweepDeadEntries();
  }

  // Calls what falls due in the time `dt` that has just passed for timer `t`.
  static void advance(Timer& t, TargetEntry& e, float dt) {
    t.elapsed += dt;
    if (t.interval <= 0) {
      // Every frame, the first call waiting for the delay.
      if (t.calls == 0 && t.delay > 0 && t.elapsed + kDueSlack < t.delay) return;
      const double sinceLast = t.elapsed - t.lastCall;
      t.lastCall = t.elapsed;
      t.countCall();
      // Timers are only freed after the walk, so the callback may unschedule itself meanwhile.
      t.callback(static_cast<float>(sinceLast));
      return;
    }
    // One call per due time passed: a long frame catches up on every call it covered.
    for (int made = 0; !t.cancelled && !e.dead && t.elapsed + kDueSlack >= t.nextDue; ++made) {
      if (made == kMaxCallsPerFrame) {
        log("Scheduler: timer \"%s\" fell more than %d calls behind in one frame; skipped the rest",
            t.key.c_str(), kMaxCallsPerFrame);
        t.lastCall = t.elapsed;
        t.nextDue = t.elapsed + t.interval;
        break;
      }
      const double sinceLast = t.nextDue - t.lastCall;
      t.lastCall = t.nextDue;
      t.nextDue += t.interval;
      t.countCall();
      t.callback(static_cast<float>(sinceLast));
    }
  }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback cb, Node* target, const std::string& key, float interval,
                         unsigned int repeat, std::optional<float> delay, bool paused) {
  if (!target || !cb) {
    log("Scheduler: ignored a timer \"%s\" without %s", key.c_str(), target ? "callback" : "target");
    return;
  }
  if (interval < 0) interval = 0;
  if (delay && *delay < 0) delay = 0.0f;
  TargetEntry& e = impl_->findOrAdd(target, paused);
  if (Timer* existing = Impl::liveTimer(e, key)) {
    // As documented: a second schedule of the same key only changes how often it comes.
    // The next call comes one new interval after the last one, or at once if that time has passed
    // (never a burst of catch-up calls); a timer still in its delay keeps its first due time.
    existing->interval = interval;
    if (existing->calls > 0 || existing->firstAfterInterval)
      existing->nextDue = std::max(existing->lastCall + interval, existing->elapsed);
    return;
  }
  std::unique_ptr<Timer> t = impl_->freshTimer(key);
  t->callback = std::move(cb);
  t->interval = interval;
  t->delay = delay.value_or(0.0f);
  t->firstAfterInterval = !delay;
  t->repeat = repeat;
  t->nextDue = delay ? *delay : interval;
  t->bornFrame = impl_->frameNow();
  e.timers.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, Node* target) {
  TargetEntry* e = impl_->find(target);
  if (!e) return;
  Timer* t = Impl::liveTimer(*e, key);
  if (!t) return;
  t->cancelled = true;
  if (impl_->walking > 0) {
    impl_->needsSweep = true;  // the walk may be inside this very callback
  } else {
    auto& timers = e->timers;
    auto it = std::find_if(timers.begin(), timers.end(), [t](const auto& p) { return p.get() == t; });
    impl_->retire(std::move(*it));
    timers.erase(it);
  }
  impl_->forgetIfEmpty(*e);
}

void Scheduler::unscheduleAllForTarget(Node* target) {
  if (TargetEntry* e = impl_->find(target)) impl_->dropEntry(*e);
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
  const TargetEntry* e = impl_->find(target);
  return e && Impl::liveTimer(*e, key) != nullptr;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
  if (!target) return;
  TargetEntry& e = impl_->findOrAdd(target, paused);
  if (e.wantsUpdate) return;
  e.wantsUpdate = true;
}

void Scheduler::unscheduleUpdate(Node* target) {
  TargetEntry* e = impl_->find(target);
  if (!e) return;
  e->wantsUpdate = false;
  impl_->forgetIfEmpty(*e);
}

void Scheduler::pauseTarget(Node* target) { impl_->pause(target); }

void Scheduler::resumeTarget(Node* target) {
  if (TargetEntry* e = impl_->resume(target)) impl_->forgetIfEmpty(*e);
}

bool Scheduler::isTargetPaused(const Node* target) const { return impl_->isPaused(target); }

void Scheduler::update(float dt) {
  Impl& im = *impl_;
  // Entries added meanwhile were born in this frame and wait for the next one anyway.
  const size_t count = im.beginWalk();
  const unsigned long long now = im.frame;

  // Per-frame updates first. Unlike timers they are called in the frame they were asked for: they
  // drive per-frame motion, and the scene's first frame should already move.
  for (size_t i = 0; i < count; ++i) {
    TargetEntry& e = *im.entries[i];
    if (e.dead || e.paused || !e.wantsUpdate) continue;
    e.target->update(dt);
  }

  for (size_t i = 0; i < count; ++i) {
    TargetEntry& e = *im.entries[i];
    // Index walk: callbacks may append timers to this very entry.
    for (size_t k = 0; k < e.timers.size(); ++k) {
      if (e.dead || e.paused) break;
      Timer& t = *e.timers[k];
      if (t.cancelled || now <= t.bornFrame || now <= e.activeSince) continue;
      Impl::advance(t, e, dt);
    }
  }

  if (im.endWalk()) {
    // Entries whose last timer ended during the walk are forgotten now.
    for (auto& e : im.entries)
      if (!e->dead) {
        bool empty = !e->paused && !e->wantsUpdate;
        for (const auto& t : e->timers) empty = empty && t->cancelled;
        if (empty) {
          im.markDead(*e);
        } else if (!im.needsSweep) {
          for (const auto& t : e->timers) im.needsSweep = im.needsSweep || t->cancelled;
        }
      }
    if (im.needsSweep) im.sweep();
  }
}

}  // namespace engine
