/*
 * Starts the game and follows it into and out of the background. Launch depends on its order: the
 * scene table, the language and the stored sound position are in place before the title scene is
 * built, and the music starts only once that scene has been handed to the director.
 */
#include "app/SalonApp.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"
#include "menus/Start_Screen.h"
#include "shared/Globals.h"
#include "shared/LanguageResolution.h"
#include "shared/SoundSwitch.h"
#include "toolkit/KOBSound.h"

bool SalonApp::applicationDidFinishLaunching() {
  scenes::installSceneTable(scenes_);
  resolveLanguageID();
  // Before the title is built: it shows the sound button for the stored position.
  SoundSwitch::restoreStored();

  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolution(designSize(), engine::ResolutionPolicy::NoBorder);
  director->setAnimationInterval(1.0 / 60);

  engine::Scene* first = scenes::startScreen();
  if (!first) {
    engine::warn("SalonApp: there is no title scene to start; the game cannot run");
    return false;
  }
  director->runWithScene(first);

  KOBSound::playMusic(kBackgroundMusic, true);
  // The track is started even with the sound off, then held at volume 0 instead of 0.5.
  KOBSound::applyMusicVolume(SoundSwitch::isOn() ? kBackgroundMusicVolume : 0.0f);
  return true;
}

// An empty code is passed on as -1 in place of a language id, without a lookup.
std::vector<std::string> SalonApp::launchPictures(const std::string& languageCode) const {
  // A stored language choice may still pick another title picture; that one is decoded when asked.
  return Start_Screen::launchPictures(languageCode.empty() ? -1 : languageIdForDeviceCode(languageCode));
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
