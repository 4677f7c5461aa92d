#include "app/SalonApp.h"

#include "app/Globals.h"
#include "app/LanguageResolution.h"
#include "app/SceneFactories.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "toolkit/KOBSound.h"

namespace {

SalonApp::SceneFactory& firstSceneFactory() {
  static SalonApp::SceneFactory factory;
  return factory;
}

engine::Scene* makeFirstScene() {
  const SalonApp::SceneFactory& factory = firstSceneFactory();
  return factory ? factory() : scenes::startScreen();
}

}  // namespace

void SalonApp::setFirstSceneFactory(SceneFactory factory) { firstSceneFactory() = std::move(factory); }

bool SalonApp::applicationDidFinishLaunching() {
  resolveLanguageID();

  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolution(designSize(), engine::ResolutionPolicy::NoBorder);
  director->setAnimationInterval(1.0 / 60);

  engine::Scene* first = makeFirstScene();
  if (!first) {
    engine::warn("SalonApp: there is no title scene to start; the game cannot run");
    return false;
  }
  director->runWithScene(first);

  KOBSound::playMusic(kBackgroundMusic, true);
  KOBSound::applyMusicVolume(kBackgroundMusicVolume);
  return true;
}

void SalonApp::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  if (sound_flag == 1) {
    KOBSound::pauseMusic();
    KOBSound::pauseAllEffects();
  }
}

void SalonApp::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  if (sound_flag == 1) {
    KOBSound::resumeMusic();
    KOBSound::resumeAllEffects();
  }
}
