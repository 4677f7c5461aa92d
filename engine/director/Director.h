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
  static void reset();

  // --- design space --------------------------------------------------------------------------
  // The design area is mapped onto the frame (window pixels) by `policy`; with NoBorder it is
  // scaled uniformly by the larger factor, centred, and what overflows is cropped.
  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolution(Size design, ResolutionPolicy policy);
  Size getWinSize() const { return designSize_; }  // 768 x 1024 for the game
  // Window pixel (origin top-left) -> design point (origin bottom-left), and back.
  Vec2 frameToDesign(Vec2 pixel) const;
  Vec2 designToFrame(Vec2 point) const;
  float designScale() const;  // design point -> frame pixels
  Vec2 designOffset() const;  // frame pixel position of the design origin's top-left mapping

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }

  // --- scene stack ---------------------------------------------------------------------------
  // Every change takes effect at the start of the next frame. Popping the last scene ends the run.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const;
  size_t getSceneDepth() const { return stack_.size(); }
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  // Stopping the frame loop freezes the clock, timers and actions until startAnimation().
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
  void drawFrame();

  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  TouchDispatcher* getTouchDispatcher() const { return touch_.get(); }
  KeypadDispatcher* getKeypadDispatcher() const { return keypad_.get(); }

  // Run at step 2 of every frame, before input; services deliver their answers here.
  using Hook = std::function<void()>;
  int addFrameStartHook(Hook hook);
  void removeFrameStartHook(int id);

  // Observers for the trace: called when a scene change takes effect ("run", "replace", "push", "pop").
  using SceneObserver = std::function<void(const std::string& op, Scene* running, size_t depth)>;
  void setSceneObserver(SceneObserver observer) { sceneObserver_ = std::move(observer); }

  Director();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

 private:
  void applyPendingSceneChange();

  Size frameSize_{768, 1024};
  Size designSize_{768, 1024};
  ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
  double animationInterval_ = 1.0 / 60;
  bool displayStats_ = false;

  std::vector<RefPtr<Scene>> stack_;
  enum class Pending { None, Run, Replace, Push, Pop };
  Pending pending_ = Pending::None;
  RefPtr<Scene> pendingScene_;
  bool ended_ = false;
  bool animating_ = true;
  double totalTime_ = 0;
  uint64_t frames_ = 0;

  Renderer* renderer_ = nullptr;
  bool drawEveryFrame_ = false;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<TouchDispatcher> touch_;
  std::unique_ptr<KeypadDispatcher> keypad_;
  std::vector<std::pair<int, Hook>> hooks_;
  int nextHookId_ = 1;
  SceneObserver sceneObserver_;
};

}  // namespace engine
