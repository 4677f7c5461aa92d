#include "shared/SoundSwitch.h"

#include "engine/audio/SoundEngine.h"
#include "engine/services/Services.h"
#include "shared/Globals.h"

void SoundSwitch::turnOff() {
  engine::Services::sound().setEffectsVolume(0.0f);
  engine::Services::sound().setMusicVolume(0.0f);
  sound_flag = 0;
}

void SoundSwitch::turnOn() {
  engine::Services::sound().setEffectsVolume(kEffectsVolumeOn);
  engine::Services::sound().setMusicVolume(kMusicVolumeOn);
  sound_flag = 1;
}

bool SoundSwitch::toggle() {
  if (isOn()) {
    turnOff();
  } else {
    turnOn();
  }
  return isOn();
}

bool SoundSwitch::isOn() { return sound_flag == 1; }
