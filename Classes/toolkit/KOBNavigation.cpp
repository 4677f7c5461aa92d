#include "toolkit/KOBNavigation.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"

void KOBNavigation::presentView(engine::Scene* scene) {
  engine::Director::getInstance()->replaceScene(scene);
}

void KOBNavigation::presentView(engine::Scene* scene, KOBTransition transition, float duration) {
  const int kind = static_cast<int>(transition);
  if (kind < 0 || kind >= kKOBTransitionCount) {
    engine::log("KOBNavigation: transition kind %d does not exist; the scene stays", kind);
    return;
  }
  if (!scene) {
    engine::log("KOBNavigation: no scene to present");
    return;
  }
  // Until the engine's transitions are part of the build the change happens without the effect.
  engine::log("KOBNavigation: transition %d of %.2f s not available, presenting directly", kind,
              static_cast<double>(duration));
  engine::Director::getInstance()->replaceScene(scene);
}

void KOBNavigation::pushView(engine::Scene* scene) { engine::Director::getInstance()->pushScene(scene); }

void KOBNavigation::popView() { engine::Director::getInstance()->popScene(); }
