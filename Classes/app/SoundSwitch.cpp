/*
 * Sets the effects and music volumes together and records the result in sound_flag, which toggle()
 * reads through isOn() to pick the direction.
 */
#include "app/SoundSwitch.h"

#include "app/Globals.h"
#include "toolkit/KOBSound.h"

void SoundSwitch::turnOff() {
  KOBSound::applyEffectsVolume(0.0f);
  KOBSound::applyMusicVolume(0.0f);
  sound_flag = 0;
}

void SoundSwitch::turnOn() {
  KOBSound::applyEffectsVolume(kEffectsVolumeOn);
  KOBSound::applyMusicVolume(kMusicVolumeOn);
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
