#include "toolkit/KOBScene.h"

#include "engine/base/Log.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

engine::Scene* KOBScene::sceneAdd(engine::Layer* layer, const char* screen, const char* what) {
  if (!layer) {
    engine::log("%s: %s could not be built", screen, what);
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}
