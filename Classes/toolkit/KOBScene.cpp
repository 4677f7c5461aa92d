/*
 * Wraps a layer in a new scene, or warns and returns null, which callers have to check for.
 */
#include "toolkit/KOBScene.h"

#include "engine/base/Log.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

engine::Scene* KOBScene::sceneWith(engine::Layer* layer, const char* name) {
  if (!layer) {
    engine::warn("%s: the screen could not be built", name);
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}
