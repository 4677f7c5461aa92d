#pragma once
// The sound engine of the page: Web Audio. Each file is decoded once by the browser
// (decodeAudioData, off the page's thread, so no frame waits for it) and kept until a scene
// change lets go of what nothing plays; effects and music asked for before their sound is
// decoded start when it is (held if paused meanwhile, not at all if stopped). Browsers keep a
// page's sound shut until the player first touches it: everything asked for before that (the
// title's music) starts then, nothing is lost. Pausing remembers where each sound was, since
// Web Audio's sources cannot pause.
//
// The base class keeps the ids, the music's state, the volumes and the trace, so the trace reads
// as the desktop's. A file that is not among the assets is logged at the call, as there.
#include <string>

#include "engine/audio/SoundEngine.h"

namespace engine {

class WebSoundEngine : public SoundEngine {
 public:
  WebSoundEngine();
  ~WebSoundEngine() override;

  bool isEffectActive(unsigned int id) const override;
  void releaseUnused() override;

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
  // The file's path among the assets, or "" (logged) when it is not there.
  std::string pathOf(const std::string& file) const;
};

}  // namespace engine
