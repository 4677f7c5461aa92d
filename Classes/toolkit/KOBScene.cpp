#include "toolkit/KOBScene.h"

#include "engine/base/Log.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

engine::Scene* KOBScene::sceneWith(engine::Layer* layer, const char* what) {
  if (!layer) {
    engine::log("%s could not be built", what ? what : "a screen");
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}
