#pragma once
// The sound engine of the game's tests: plays nothing, keeps the state a real engine would keep
// (active and paused effects, music, volumes) and records every call in order, so a test can say
// "this tap played that sound with this id".
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"

namespace engine {

class RecordingSoundEngine : public SoundEngine {
 public:
  bool isEffectActive(unsigned int id) const override { return active_.count(id) != 0; }
  bool isEffectPaused(unsigned int id) const { return paused_.count(id) != 0; }
  size_t activeEffectCount() const { return active_.size(); }

  // Every call so far (volumes as applied, after clamping).
  const std::vector<SoundEvent>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The files of every playEffect so far, in order.
  std::vector<std::string> playedEffects() const;
  // How many calls of `op` were made.
  size_t count(SoundOp op) const;

 protected:
  void startEffect(unsigned int id, const std::string& file, bool loop) override;
  void endEffect(unsigned int id) override;
  void endAllEffects() override;
  void holdAllEffects() override;
  void continueAllEffects() override;
  void startMusic(const std::string& file, bool loop) override;
  void holdMusic() override;
  void continueMusic() override;
  void applyMusicVolume(float volume) override;
  void applyEffectsVolume(float volume) override;

 private:
  std::vector<SoundEvent> calls_;
  std::set<unsigned int> active_;
  std::set<unsigned int> paused_;
};

}  // namespace engine
