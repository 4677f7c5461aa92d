/*
 * Turns the public sound calls into backend work and a trace: a call first updates the state kept
 * here, then runs the backend's hook, then hands a SoundEvent to the observer on the same thread.
 * The observer therefore sees the new state, with the hook already run.
 */
#include "engine/audio/SoundEngine.h"

#include <cmath>

namespace engine {

const char* soundOpName(SoundOp op) {
  switch (op) {
    case SoundOp::PlayEffect:
      return "playEffect";
    case SoundOp::StopEffect:
      return "stopEffect";
    case SoundOp::StopAllEffects:
      return "stopAllEffects";
    case SoundOp::PauseAllEffects:
      return "pauseAllEffects";
    case SoundOp::ResumeAllEffects:
      return "resumeAllEffects";
    case SoundOp::PlayMusic:
      return "playMusic";
    case SoundOp::PauseMusic:
      return "pauseMusic";
    case SoundOp::ResumeMusic:
      return "resumeMusic";
    case SoundOp::MusicVolume:
      return "musicVolume";
    case SoundOp::EffectsVolume:
      return "effectsVolume";
  }
  // The switch has no default, so a compiler can warn when a new operation lacks a name; only a
  // value outside the enum gets here.
  return "unknown";
}

float SoundEngine::clampVolume(float volume) {
  if (std::isnan(volume) || volume < 0.0f) return 0.0f;
  return volume > 1.0f ? 1.0f : volume;
}

void SoundEngine::report(const SoundEvent& event) const {
  if (observer_) observer_(event);
}

unsigned int SoundEngine::playEffect(const std::string& file, bool loop) {
  const unsigned int id = nextId_++;
  // MixerSoundEngine also marks waiting music with id 0, so an effect numbered 0 would be taken
  // for music there.
  if (nextId_ == 0) nextId_ = 1;  // after four billion effects, 0 stays reserved for "none"
  startEffect(id, file, loop);
  // Only built when someone listens: the copy of the name would be the only allocation of a frame
  // that starts a sound.
  if (observer_) {
    SoundEvent e;
    e.op = SoundOp::PlayEffect;
    e.file = file;
    e.loop = loop;
    e.id = id;
    report(e);
  }
  return id;
}

void SoundEngine::stopEffect(unsigned int id) {
  endEffect(id);
  SoundEvent e;
  e.op = SoundOp::StopEffect;
  e.id = id;
  report(e);
}

void SoundEngine::stopAllEffects() {
  endAllEffects();
  report(SoundEvent(SoundOp::StopAllEffects));
}

void SoundEngine::pauseAllEffects() {
  holdAllEffects();
  report(SoundEvent(SoundOp::PauseAllEffects));
}

void SoundEngine::resumeAllEffects() {
  continueAllEffects();
  report(SoundEvent(SoundOp::ResumeAllEffects));
}

void SoundEngine::playMusic(const std::string& file, bool loop) {
  // Set whether or not the file turns out to play, so isMusicPlaying() tells what was asked for,
  // not what is heard.
  musicFile_ = file;
  musicLoop_ = loop;
  musicPaused_ = false;
  startMusic(file, loop);
  SoundEvent e;
  e.op = SoundOp::PlayMusic;
  e.file = file;
  e.loop = loop;
  report(e);
}

void SoundEngine::pauseMusic() {
  // Without music the flag stays as it is, but the hook and the report still run.
  if (!musicFile_.empty()) musicPaused_ = true;
  holdMusic();
  report(SoundEvent(SoundOp::PauseMusic));
}

void SoundEngine::resumeMusic() {
  musicPaused_ = false;
  continueMusic();
  report(SoundEvent(SoundOp::ResumeMusic));
}

void SoundEngine::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  applyMusicVolume(musicVolume_);
  SoundEvent e;
  e.op = SoundOp::MusicVolume;
  e.volume = musicVolume_;
  // Keeps the unclamped value: a request for 10.0 reports volume 1 and requestedVolume 10.
  e.requestedVolume = volume;
  report(e);
}

void SoundEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  applyEffectsVolume(effectsVolume_);
  SoundEvent e;
  e.op = SoundOp::EffectsVolume;
  e.volume = effectsVolume_;
  e.requestedVolume = volume;
  report(e);
}

}  // namespace engine
