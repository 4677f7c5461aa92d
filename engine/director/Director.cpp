/*
 * Keeps one lazily made director and drives it a frame at a time. Scene requests merely join a
 * queue, which the step function empties at the start of the next frame; after that come hooks,
 * input, timers, actions, the pool drain and drawing. Applying a change runs the exit hooks of the
 * scene that leaves, then the enter hooks of the new top, then the observer. User code runs inside
 * many of these calls and may call back in, so scenes, hooks and queue entries are held by local
 * handles while they are in use.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/DrawWalkGuard.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}

// Creates a director whenever none is current, so a call after reset() starts a new one with an
// empty stack and unknown sizes.
Director* Director::getInstance() {
  if (!g_director) g_director = new Director();
  return g_director;
}

void Director::reset() {
  if (!g_director) return;
  // Scenes die while this director (and its scheduler) is still the current one: their nodes
  // unschedule themselves from it on the way out.
  g_director->purge();
  // The purge dropped the director's own references; draining now lets autoreleased objects die
  // while getInstance() still answers with this director.
  AutoreleasePool::current().drain();
  Director* old = g_director;
  // Cleared before the delete, so no caller can fetch a director that is half destroyed. The
  // destructor purges again, which finds the stack already empty.
  g_director = nullptr;
  delete old;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touch_(std::make_unique<TouchDispatcher>()),
      keypad_(std::make_unique<KeypadDispatcher>()) {}

Director::~Director() { purge(); }

// Leaves the scheduler and action manager in place, because the scenes' exit and cleanup hooks may
// still need them. Running it twice is harmless: the second pass finds nothing on the stack.
void Director::purge() {
  pending_.clear();
  // Top first, as a pop would.
  while (!stack_.empty()) {
    // This reference keeps the scene alive after it leaves the stack, until its hooks have run.
    // Scenes paused beneath the top are not running, so they skip the exit hooks but still get
    // cleanup().
    RefPtr<Scene> scene = stack_.back();
    stack_.pop_back();
    if (scene->isRunning()) {
      scene->onExitTransitionDidStart();
      scene->onExit();
    }
    scene->cleanup();
  }
  touch_ = std::make_unique<TouchDispatcher>();
  keypad_->clear();
  hooks_.clear();
}

// --- design space --------------------------------------------------------------------------------

void Director::setFrameSize(Size pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) {
    log("Director: ignoring a frame size of %gx%g", pixels.width, pixels.height);
    return;
  }
  frameSize_ = pixels;
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
  if (design.width <= 0 || design.height <= 0) {
    log("Director: ignoring a design resolution of %gx%g", design.width, design.height);
    return;
  }
  designSize_ = design;
  policy_ = policy;
}

bool Director::mapsDesignToFrame() const {
  return designSize_.width > 0 && designSize_.height > 0 && frameSize_.width > 0 && frameSize_.height > 0;
}

// Example: a 480x320 design on a 960x720 frame gives sx = 2 and sy = 2.25. NoBorder takes 2.25 and
// crops the sides, ShowAll takes 2 and leaves bands above and below, ExactFit returns the x factor
// 2 and its callers work out y themselves.
float Director::designScale() const {
  if (!mapsDesignToFrame()) return 1;
  const float sx = frameSize_.width / designSize_.width;
  const float sy = frameSize_.height / designSize_.height;
  switch (policy_) {
    case ResolutionPolicy::NoBorder:
      return std::max(sx, sy);
    case ResolutionPolicy::ShowAll:
      return std::min(sx, sy);
    case ResolutionPolicy::ExactFit:
      return sx;
  }
  return sx;
}

// Half of what the scaled design leaves over on each axis. For 480x320 on 960x720, ShowAll gives
// (0, 40) and NoBorder gives (-60, 0); negative means the design starts outside the frame.
Vec2 Director::designOffset() const {
  if (policy_ == ResolutionPolicy::ExactFit || !mapsDesignToFrame()) return {0, 0};
  const float scale = designScale();
  return {(frameSize_.width - designSize_.width * scale) / 2,
          (frameSize_.height - designSize_.height * scale) / 2};
}

// Undoes the offset and scale, then flips y. With ShowAll and 480x320 on 960x720, pixel (0, 40) is
// the top-left of the design area and becomes (0, 320). designToFrame is the exact inverse, so
// change the two together.
Vec2 Director::frameToDesign(Vec2 pixel) const {
  float sx = designScale();
  float sy = sx;
  if (policy_ == ResolutionPolicy::ExactFit && mapsDesignToFrame())
    sy = frameSize_.height / designSize_.height;
  const Vec2 offset = designOffset();
  const float fromTop = (pixel.y - offset.y) / sy;
  return {(pixel.x - offset.x) / sx, designSize_.height - fromTop};
}

Vec2 Director::designToFrame(Vec2 point) const {
  float sx = designScale();
  float sy = sx;
  if (policy_ == ResolutionPolicy::ExactFit && mapsDesignToFrame())
    sy = frameSize_.height / designSize_.height;
  const Vec2 offset = designOffset();
  return {offset.x + point.x * sx, offset.y + (designSize_.height - point.y) * sy};
}

Rect Director::getVisibleRect() const {
  if (policy_ != ResolutionPolicy::NoBorder || !mapsDesignToFrame())
    return {0, 0, designSize_.width, designSize_.height};
  const float scale = designScale();
  const float width = std::min(designSize_.width, frameSize_.width / scale);
  const float height = std::min(designSize_.height, frameSize_.height / scale);
  return {(designSize_.width - width) / 2, (designSize_.height - height) / 2, width, height};
}

// --- scene stack ---------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) {
    log("Director::runWithScene: no scene given");
    return;
  }
  // The queue entry holds a reference, so the scene stays alive until its change is applied or
  // dropped.
  pending_.push_back({Change::Run, scene});
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    log("Director::replaceScene: no scene given");
    return;
  }
  pending_.push_back({Change::Replace, scene});
}

void Director::pushScene(Scene* scene) {
  if (!scene) {
    log("Director::pushScene: no scene given");
    return;
  }
  pending_.push_back({Change::Push, scene});
}

void Director::popScene() { pending_.push_back({Change::Pop, nullptr}); }

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::applyPendingSceneChanges() {
  // A scene's enter hook may request another change: it joins the queue and applies now too, up to
  // a bound, so a hook that always asks for one cannot hold the frame for ever.
  const size_t queued = pending_.size();
  // The bound counts from the changes waiting at entry: with 2 queued, at most 34 are applied in
  // this frame. Once ended_ is set, the loop stops as well.
  for (size_t applied = 0; !pending_.empty() && !ended_; ++applied) {
    if (applied == queued + kMaxChainedSceneChanges) {
      log("Director: scene changes kept asking for more (%zu in one frame); refused the %zu still queued",
          applied, pending_.size());
      pending_.clear();
      return;
    }
    // Taken out of the queue before it is applied, since an enter or exit hook may append to
    // pending_ and move its elements.
    PendingChange change = std::move(pending_.front());
    pending_.erase(pending_.begin());
    applyChange(change);
  }
}

// Exits a running scene, and with `cleanup` set also stops it for good. Push passes false, because
// that scene will be entered again when the one above is popped.
void Director::exitScene(Scene* scene, bool cleanup) {
  RefPtr<Scene> keep(scene);
  if (scene->isRunning()) {
    scene->onExitTransitionDidStart();
    scene->onExit();
  }
  if (cleanup) scene->cleanup();
}

void Director::enterTop() {
  Scene* top = getRunningScene();
  if (!top) return;
  RefPtr<Scene> keep(top);
  // A transition may already have entered the scene it leads to.
  if (!top->isRunning()) top->onEnter();
  // Also sent to a scene that was already running, so one entered early by a transition still
  // hears that the transition is over.
  top->onEnterTransitionDidFinish();
}

void Director::applyChange(const PendingChange& change) {
  switch (change.change) {
    case Change::Run:
    case Change::Replace: {
      const bool first = stack_.empty();
      if (!first) {
        RefPtr<Scene> old = stack_.back();
        if (old.get() == change.scene.get()) {
          log("Director: the running scene replaces itself; nothing changes");
          return;
        }
        // Off the stack before its exit hooks run, so getRunningScene() called from them gives the
        // scene beneath or null. A push differs: there the scene being covered is still on top
        // while it exits.
        stack_.pop_back();
        exitScene(old.get(), true);
      }
      stack_.push_back(change.scene);
      enterTop();
      notify(first ? "run" : "replace");
      return;
    }
    case Change::Push: {
      if (Scene* below = getRunningScene()) exitScene(below, false);
      stack_.push_back(change.scene);
      enterTop();
      notify(stack_.size() == 1 ? "run" : "push");
      return;
    }
    case Change::Pop: {
      if (stack_.empty()) {
        log("Director::popScene: no scene to pop");
        return;
      }
      RefPtr<Scene> old = stack_.back();
      stack_.pop_back();
      exitScene(old.get(), true);
      if (stack_.empty()) {
        // The last scene is gone: the run is over.
        ended_ = true;
        // Changes queued behind the last pop are discarded, so nothing can refill the stack of an
        // ended run.
        pending_.clear();
      } else {
        enterTop();
      }
      notify("pop");
      return;
    }
  }
}

// Example: a transition to B is reported as a "replace" with B. When it later replaces itself with
// B, the reported scene and the depth are both unchanged, so that second call stays silent. The
// filter applies to "replace" alone; run, push and pop are always passed on.
void Director::notify(const char* op) {
  Scene* running = getRunningScene();
  Scene* reported = running ? running->reportedScene() : nullptr;
  // A transition handing over to the scene it showed is no change the player sees.
  if (std::string(op) == "replace" && reported && reported == lastReported_.get() &&
      stack_.size() == lastReportedDepth_) {
    return;
  }
  lastReported_ = reported;
  lastReportedDepth_ = stack_.size();
  if (sceneObserver_) sceneObserver_(op, reported, stack_.size());
}

// --- the frame -----------------------------------------------------------------------------------

void Director::step(float dt) {
  if (!animating_ || ended_) {
    AutoreleasePool::current().drain();
    return;
  }
  totalTime_ += dt;
  ++frames_;

  // Read before the queue is applied, because applying empties it.
  const bool sceneChanges = !pending_.empty();
  applyPendingSceneChanges();

  runFrameStartHooks();

  touch_->dispatchQueued(getRunningScene());
  keypad_->dispatchQueued(getRunningScene());

  scheduler_->update(dt);
  actionManager_->update(dt);

  // The drain comes before the settled hook: scenes left behind may be held by the pool until now,
  // and the hook expects them gone.
  AutoreleasePool::current().drain();
  if (sceneChanges && sceneSettledHook_) sceneSettledHook_();

  if (drawEveryFrame_ && renderer_) drawFrame();
}

// May also be called outside step(). With no scene on the stack the frame is still begun and
// ended, which gives a cleared picture.
void Director::drawFrame() {
  if (!renderer_) return;
  renderer_->beginFrame(clearColor_);
  if (Scene* scene = getRunningScene()) {
    const DrawWalkGuard walking;  // the whole frame, a transition's own drawing included
    DrawContext ctx;
    ctx.renderer = renderer_;
    scene->visit(ctx);
  }
  renderer_->endFrame();
}

void Director::runFrameStartHooks() {
  // Hooks added meanwhile wait for the next frame; removed ones are emptied now and swept after,
  // so the walk needs no copy of the list.
  const size_t count = hooks_.size();
  // A counter rather than a flag: if a hook starts another walk, the inner one must not sweep the
  // list while the outer one still indexes it.
  ++runningHooks_;
  for (size_t i = 0; i < count && i < hooks_.size(); ++i) {
    // A hook that adds hooks may move the list: hold this one by its own handle while it runs.
    std::shared_ptr<Hook> hook = hooks_[i].second;
    if (hook) (*hook)();
  }
  if (--runningHooks_ == 0) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const auto& h) { return !h.second; }),
                 hooks_.end());
  }
}

int Director::addFrameStartHook(Hook hook) {
  // Ids only count up, so the id of a removed hook does not match one added later.
  const int id = nextHookId_++;
  hooks_.emplace_back(id, std::make_shared<Hook>(std::move(hook)));
  return id;
}

void Director::removeFrameStartHook(int id) {
  // During a walk, erasing would shift the entries and make the loop skip one, so the handle is
  // emptied instead. A hook may remove itself: the walk's own handle keeps it alive until it
  // returns.
  if (runningHooks_ > 0) {
    for (auto& hook : hooks_) {
      if (hook.first == id) hook.second.reset();
    }
    return;
  }
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const auto& h) { return h.first == id; }),
               hooks_.end());
}

}  // namespace engine
