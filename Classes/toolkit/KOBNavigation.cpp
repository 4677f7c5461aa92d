/*
 * Changes scenes through the director: replacing the current one, directly or through a
 * transition, or pushing and popping.
 */
#include "toolkit/KOBNavigation.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "engine/transition/TransitionFactory.h"
#include "engine/transition/TransitionScene.h"

void KOBNavigation::presentView(engine::Scene* scene) {
  engine::Director::getInstance()->replaceScene(scene);
}

void KOBNavigation::presentView(engine::Scene* scene, KOBTransition transition, float duration) {
  const int kind = static_cast<int>(transition);
  // Checked before the scene, so a bad kind leaves the current scene up even when a valid scene is
  // given. The highest kind accepted is kKOBTransitionCount - 1.
  if (kind < 0 || kind >= kKOBTransitionCount) {
    engine::log("KOBNavigation: transition kind %d does not exist; the scene stays", kind);
    return;
  }
  if (!scene) {
    engine::log("KOBNavigation: no scene to present");
    return;
  }
  engine::TransitionScene* through = engine::createTransition(kind, duration, scene);
  // Without a transition object the scene is still presented, just with no effect.
  if (!through) {
    engine::log("KOBNavigation: transition %d could not be made; presenting directly", kind);
    engine::Director::getInstance()->replaceScene(scene);
    return;
  }
  // The director receives the transition, which was built around the new scene, and not the scene
  // itself.
  engine::Director::getInstance()->replaceScene(through);
}

void KOBNavigation::pushView(engine::Scene* scene) { engine::Director::getInstance()->pushScene(scene); }

void KOBNavigation::popView() { engine::Director::getInstance()->popScene(); }
