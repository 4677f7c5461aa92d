#pragma once
// The director owns the frame loop: the scene stack, the clock, the scheduler, the action manager,
// the input queues and the autorelease pool drain. Time only comes in through step(dt).
//
// Order inside one frame (step):
//   1. a pending scene change takes effect (replace, push, pop requested during the last frame);
//   2. frame-start hooks run (HTTP responses, host messages), then queued input is dispatched
//      (touches, back key);
//   3. the scheduler steps (timers, then actions);
//   4. the autorelease pool drains;
//   5. the frame is drawn, when a renderer is set and drawing is wanted.
// The virtual clock (getTotalTime) advances by dt as the frame starts, so everything that happens
// inside a frame sees that frame's time.
//
// Scene changes are queued: several requested in one frame all apply, in order, at the start of
// the next. Replacing or popping a scene exits and cleans it up (its timers and actions stop for
// good); pushing only exits the one beneath (paused, kept), and popping back enters it again.
// Popping the last scene ends the run (isEnded) and leaves the stack empty. A change an enter hook
// asks for applies in the same frame; a chain of them longer than kMaxChainedSceneChanges (an
// enter hook that asks for another change every time) is cut with a log line and the rest refused.
//
// Transitions are Scene subclasses run through replaceScene like any scene. The protocol, which
// needs no special case here:
//   - when the transition takes over, the outgoing scene is exited and cleaned up as usual; the
//     transition keeps its own reference to it to draw it;
//   - the transition may enter the incoming scene itself (in its onEnter) so that it runs during
//     the effect; when it is done it calls replaceScene(incoming). It holds the incoming scene by
//     reference, not as a child, so its own exit and cleanup leave that scene untouched;
//   - a scene that is already running is not entered again when it reaches the top of the stack,
//     and the observer hears only of changes of the reported scene (Scene::reportedScene): the
//     transition reports its incoming scene, so one presentView makes one "replace" line;
//   - while it runs, the transition is the running scene: input reaches only its own tree, so the
//     player cannot press buttons of a scene that is still sliding in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class KeypadDispatcher;

enum class ResolutionPolicy { NoBorder, ShowAll, ExactFit };

class Director {
 public:
  // The current director (created on first use). Tests call reset() for a fresh one.
  static Director* getInstance();
  // Destroys the current director (exiting its scenes) and drains the autorelease pool, so the
  // next getInstance() starts from nothing: objects nobody retains are gone.
  static void reset();

  static constexpr size_t kMaxChainedSceneChanges = 32;

  // --- design space --------------------------------------------------------------------------
  // The design area is mapped onto the frame (window pixels) by `policy`; with NoBorder it is
  // scaled uniformly by the larger factor, centred, and what overflows is cropped. The application
  // gives the design size at launch and the front end the frame; until both are known the mapping
  // is one to one, and a new director knows neither (both are 0 x 0).
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  Size getWinSize() const { return designSize_; }
  // Window pixel (origin top-left) -> design point (origin bottom-left), and back.
  Vec2 frameToDesign(Vec2 pixel) const;
  Vec2 designToFrame(Vec2 point) const;
  float designScale() const;  // design point -> frame pixels (the x factor under ExactFit)
  Vec2 designOffset() const;  // frame pixel where the design area's top-left corner lands
  // The part of the design area the window shows (all of it unless NoBorder crops).
  Rect getVisibleRect() const;
  Size getVisibleSize() const { return getVisibleRect().size; }
  Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
  // Design points with the origin at the top-left (a view's) <-> bottom-left (the scenes').
  Vec2 convertToGL(Vec2 viewPoint) const { return {viewPoint.x, designSize_.height - viewPoint.y}; }
  Vec2 convertToUI(Vec2 glPoint) const { return {glPoint.x, designSize_.height - glPoint.y}; }

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }

  // --- scene stack ---------------------------------------------------------------------------
  // Every change takes effect at the start of the next frame. Popping the last scene ends the run.
  // runWithScene starts the first scene (with scenes already running it acts as replaceScene).
  // A null scene is refused with a log line.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const;
  size_t getSceneDepth() const { return stack_.size(); }
  bool hasPendingSceneChange() const { return !pending_.empty(); }
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // Stopping the frame loop freezes the clock, timers and actions until startAnimation(): step()
  // then does nothing but drain the autorelease pool, and queued input waits.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // --- the frame -----------------------------------------------------------------------------
  // One frame of dt seconds (the headless driver always passes exactly 1/60).
  void step(float dt);
  double getTotalTime() const { return totalTime_; }
  uint64_t getFrameCount() const { return frames_; }

  // Renderer used by drawFrame (not owned); null draws nothing.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  // Draw in step() every frame (window) or only on request (headless).
  void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  // Clears with the background colour and draws the running scene (nothing without a renderer).
  void drawFrame();
  void setClearColor(Color4B color) { clearColor_ = color; }

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  TouchDispatcher* getTouchDispatcher() const { return touch_.get(); }
  KeypadDispatcher* getKeypadDispatcher() const { return keypad_.get(); }

  // Run at step 2 of every frame, before input; services deliver their answers here.
  using Hook = std::function<void()>;
  int addFrameStartHook(Hook hook);
  void removeFrameStartHook(int id);
  // Runs at the end of a frame in which the scene changed, once the scenes left behind are gone:
  // the place to let go of what only they used (pictures, sounds). One hook; empty removes it.
  void setSceneSettledHook(Hook hook) { sceneSettledHook_ = std::move(hook); }

  // Observers for the trace: called when a scene change takes effect ("run", "replace", "push", "pop"),
  // with the running scene's reportedScene() (nullptr once the last scene is popped) and the depth.
  using SceneObserver = std::function<void(const std::string& op, Scene* running, size_t depth)>;
  void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }

  Director();
  // Exits and releases every scene while its scheduler and action manager still exist.
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  enum class Change { Run, Replace, Push, Pop };
  struct PendingChange {
    Change change;
    RefPtr<Scene> scene;
  };
  void applyPendingSceneChanges();
  void applyChange(const PendingChange& change);
  void enterTop();
  void exitScene(Scene* scene, bool cleanup);
  void notify(const char* op);
  void runFrameStartHooks();
  void purge();

  // Whether both sizes are known, so that one maps onto the other.
  bool mapsDesignToFrame() const;

  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
  double animationInterval_ = 1.0 / 60;

  std::vector<RefPtr<Scene>> stack_;
  std::vector<PendingChange> pending_;
  WeakRef<Scene> lastReported_;
  size_t lastReportedDepth_ = 0;
  bool ended_ = false;
  bool animating_ = true;
  double totalTime_ = 0;
  uint64_t frames_ = 0;

  Renderer* renderer_ = nullptr;
  bool drawEveryFrame_ = false;
  Color4B clearColor_{0, 0, 0, 255};
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<TouchDispatcher> touch_;
  std::unique_ptr<KeypadDispatcher> keypad_;
  std::vector<std::pair<int, std::shared_ptr<Hook>>> hooks_;
  int nextHookId_ = 1;
  Hook sceneSettledHook_;
  int runningHooks_ = 0;
  SceneObserver sceneObserver_;
};

}  // namespace engine
