#pragma once
// How scenes change scene. The game's flow rests on which engine operation each one means:
// presenting replaces the running scene (the stack keeps its depth), pushing puts a scene on top
// (only mini-games are pushed, so back in one returns to the screen that opened the chooser), and
// popping returns to the scene beneath. Every change takes effect at the start of the next frame.
#include "toolkit/KOBTransition.h"

namespace engine {
class Scene;
}  // namespace engine

class KOBNavigation {
 public:
  // Replaces the running scene with `scene` at once.
  static void presentView(engine::Scene* scene);
  // Replaces the running scene through a transition of kind `transition` lasting `duration`
  // seconds. A kind outside 0..33 changes nothing.
  static void presentView(engine::Scene* scene, KOBTransition transition, float duration);
  // Puts `scene` on top; the running one waits beneath, paused.
  static void pushView(engine::Scene* scene);
  // Removes the running scene; the one beneath resumes. Popping the last scene ends the game.
  static void popView();
};
