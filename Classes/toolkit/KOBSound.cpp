#include "toolkit/KOBSound.h"

#include "engine/audio/SoundEngine.h"
#include "engine/services/Services.h"

namespace {
engine::SoundEngine& sound() { return engine::Services::sound(); }
}  // namespace

unsigned int KOBSound::playEffect(const std::string& file) { return sound().playEffect(file, false); }

unsigned int KOBSound::playEffect(const std::string& file, bool loop) {
  return sound().playEffect(file, loop);
}

unsigned int KOBSound::playEffect(const char* file) { return playEffect(file, false); }

unsigned int KOBSound::playEffect(const char* file, bool loop) {
  thread_local std::string name;
  name.assign(file ? file : "");
  return sound().playEffect(name, loop);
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
