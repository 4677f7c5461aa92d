/*
 * Switching the sound sets both volumes and the global flag, then writes the choice to the
 * settings store and flushes it. The launch path goes the other way: it reads the stored value and
 * applies it without writing.
 */
#include "shared/SoundSwitch.h"

#include <variant>

#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "shared/Globals.h"

void SoundSwitch::apply(bool on) {
  engine::Services::sound().setEffectsVolume(on ? kEffectsVolumeOn : 0.0f);
  engine::Services::sound().setMusicVolume(on ? kMusicVolumeOn : 0.0f);
  sound_flag = on ? 1 : 0;
}

void SoundSwitch::store(bool on) {
  engine::KeyValueStore& settings = engine::Services::store();
  settings.setBoolForKey(kStoredKey, on);
  settings.flush();
}

void SoundSwitch::turnOff() {
  apply(false);
  store(false);
}

void SoundSwitch::turnOn() {
  apply(true);
  store(true);
}

bool SoundSwitch::toggle() {
  if (isOn()) {
    turnOff();
  } else {
    turnOn();
  }
  return isOn();
}

// Exactly 1 counts as on, so toggle() turns the sound on from any other value.
bool SoundSwitch::isOn() { return sound_flag == 1; }

void SoundSwitch::restoreStored() {
  const engine::KeyValueStore::Values& values = engine::Services::store().values();
  const auto stored = values.find(kStoredKey);
  if (stored == values.end()) return;
  const bool* on = std::get_if<bool>(&stored->second);
  if (!on) {
    engine::warn("stored %s is not true or false; sound stays on", kStoredKey);
    return;
  }
  // A stored true applies nothing: volumes and flag stay as they were before the call.
  if (!*on) apply(false);
}
