/*
 * Stands in for a playing backend: the hooks run by SoundEngine's public calls each append one
 * SoundEvent to calls_, and the effect hooks also maintain two id sets, active_ and paused_. The
 * base class has picked the id or clamped the volume before a hook runs. No effect ends on its
 * own, so an id stays active until a stop call removes it.
 */
#include "engine/audio/RecordingSoundEngine.h"

#include <algorithm>

namespace engine {

std::vector<std::string> RecordingSoundEngine::playedEffects() const {
  std::vector<std::string> files;
  for (const auto& c : calls_) {
    if (c.op == SoundOp::PlayEffect) files.push_back(c.file);
  }
  return files;
}

size_t RecordingSoundEngine::count(SoundOp op) const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [op](const SoundEvent& c) { return c.op == op; }));
}

void RecordingSoundEngine::startEffect(unsigned int id, const std::string& file, bool loop) {
  active_.insert(id);
  SoundEvent e;
  e.op = SoundOp::PlayEffect;
  e.file = file;
  e.loop = loop;
  e.id = id;
  calls_.push_back(e);
}

void RecordingSoundEngine::endEffect(unsigned int id) {
  active_.erase(id);
  // Erasing from both sets keeps paused_ a subset of active_. An unknown id changes neither, yet
  // the call is still recorded.
  paused_.erase(id);
  SoundEvent e;
  e.op = SoundOp::StopEffect;
  e.id = id;
  calls_.push_back(e);
}

void RecordingSoundEngine::endAllEffects() {
  active_.clear();
  paused_.clear();
  calls_.push_back(SoundEvent(SoundOp::StopAllEffects));
}

void RecordingSoundEngine::holdAllEffects() {
  // Effects started later are not held: with 1 and 2 paused, a new 3 is active but not paused.
  for (unsigned int id : active_) paused_.insert(id);
  calls_.push_back(SoundEvent(SoundOp::PauseAllEffects));
}

void RecordingSoundEngine::continueAllEffects() {
  paused_.clear();
  calls_.push_back(SoundEvent(SoundOp::ResumeAllEffects));
}

void RecordingSoundEngine::startMusic(const std::string& file, bool loop) {
  SoundEvent e;
  e.op = SoundOp::PlayMusic;
  e.file = file;
  e.loop = loop;
  calls_.push_back(e);
}

void RecordingSoundEngine::holdMusic() { calls_.push_back(SoundEvent(SoundOp::PauseMusic)); }

void RecordingSoundEngine::continueMusic() { calls_.push_back(SoundEvent(SoundOp::ResumeMusic)); }

void RecordingSoundEngine::applyMusicVolume(float volume) {
  SoundEvent e;
  e.op = SoundOp::MusicVolume;
  // requestedVolume stays 0, as the hook receives only the clamped value.
  e.volume = volume;
  calls_.push_back(e);
}

void RecordingSoundEngine::applyEffectsVolume(float volume) {
  SoundEvent e;
  e.op = SoundOp::EffectsVolume;
  e.volume = volume;
  calls_.push_back(e);
}

}  // namespace engine
