#pragma once
// The services a steady-frame test plays with: the desktop host the game ships with and a sound
// engine that keeps no record, in place of the fixtures' recording ones (which keep a copy of
// every call, and so allocate for every "hideMore" and every sound), for as long as it lives.
// Make it once the fixture has installed its own services.
#include <string>

#include "engine/audio/SoundEngine.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/services/Services.h"
#include "shared/BuildSettings.h"

namespace testsupport {

class QuietSound : public engine::SoundEngine {
 public:
  bool isEffectActive(unsigned int) const override { return false; }
  int started = 0;  // effects started

 protected:
  void startEffect(unsigned int, const std::string&, bool) override { ++started; }
  void endEffect(unsigned int) override {}
  void endAllEffects() override {}
  void holdAllEffects() override {}
  void continueAllEffects() override {}
  void startMusic(const std::string&, bool) override {}
  void holdMusic() override {}
  void continueMusic() override {}
  void applyMusicVolume(float) override {}
  void applyEffectsVolume(float) override {}
};

class SteadyServices {
 public:
  SteadyServices()
      : previousHost_(engine::Services::setHost(&desktop_)),
        previousSound_(engine::Services::setSound(&sound)) {}
  ~SteadyServices() {
    engine::Services::setSound(previousSound_);
    engine::Services::setHost(previousHost_);
  }
  SteadyServices(const SteadyServices&) = delete;
  SteadyServices& operator=(const SteadyServices&) = delete;

  QuietSound sound;

 private:
  engine::HeadlessExitPrompt prompt_{false};
  engine::DesktopHost desktop_{settings::HostActivityClass, prompt_};
  engine::HostBridge* previousHost_;
  engine::SoundEngine* previousSound_;
};

}  // namespace testsupport
