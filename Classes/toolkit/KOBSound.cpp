#include "toolkit/KOBSound.h"

#include "engine/audio/SoundEngine.h"
#include "engine/services/Services.h"

namespace {
engine::SoundEngine& sound() { return engine::Services::sound(); }

// The name of a sound started by a constant, made with room for any of the game's names when the
// program starts, so not even the first sound of a run builds one. Scenes play sounds on the
// engine thread only.
std::string g_soundName = [] {
  std::string room;
  room.reserve(96);
  return room;
}();
}  // namespace

unsigned int KOBSound::playEffect(const std::string& file) { return sound().playEffect(file, false); }

unsigned int KOBSound::playEffect(const std::string& file, bool loop) {
  return sound().playEffect(file, loop);
}

unsigned int KOBSound::playEffect(const char* file) { return playEffect(file, false); }

unsigned int KOBSound::playEffect(const char* file, bool loop) {
  g_soundName.assign(file ? file : "");
  return sound().playEffect(g_soundName, loop);
}

void KOBSound::stopEffect(unsigned int id) { sound().stopEffect(id); }

void KOBSound::stopAllEffects() { sound().stopAllEffects(); }

void KOBSound::pauseAllEffects() { sound().pauseAllEffects(); }

void KOBSound::resumeAllEffects() { sound().resumeAllEffects(); }

void KOBSound::playMusic(const std::string& file, bool loop) { sound().playMusic(file, loop); }

void KOBSound::pauseMusic() { sound().pauseMusic(); }

void KOBSound::resumeMusic() { sound().resumeMusic(); }

void KOBSound::applyMusicVolume(float volume) { sound().setMusicVolume(volume); }

void KOBSound::applyEffectsVolume(float volume) { sound().setEffectsVolume(volume); }
