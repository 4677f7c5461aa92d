#pragma once
// The real sound engine: decodes each file once (FFmpeg, cached for the life of the engine, and
// failures too, so a missing file logs one line however often it is played), mixes effects and
// music in AudioMixer and plays them through SdlAudioOutput.
//
// Without a device (Output::None: headless runs and tests; or when none can be opened) it keeps
// the same ids and state and still decodes, so the log reads the same with and without sound;
// nothing consumes the voices then, so an effect stays active until it is stopped.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundEngine.h"

namespace engine {

class MixerSoundEngine : public SoundEngine {
 public:
  enum class Output { Device, None };

  explicit MixerSoundEngine(Output output);
  ~MixerSoundEngine() override;

  bool hasDevice() const { return output_ && output_->isOpen(); }
  bool isEffectActive(unsigned int id) const override { return mixer_.isVoiceActive(id); }
  int sampleRate() const { return rate_; }
  // The decoded sound of asset `file` (decoding it now if needed), or null when it does not play.
  const SoundBuffer* bufferFor(const std::string& file);
  const AudioMixer& mixer() const { return mixer_; }
  // Keeps the files that failed to decode, so a missing sound still logs once.
  void releaseUnused() override;
  size_t cachedSounds() const { return cache_.size(); }
  // Bytes of decoded samples held (memory reports).
  size_t cachedBytes() const;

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
  int rate_ = SdlAudioOutput::kPreferredRate;
  // Declared before the mixer and the output: buffers outlive every voice that plays them.
  std::map<std::string, std::unique_ptr<SoundBuffer>> cache_;
  AudioMixer mixer_{2};
  std::unique_ptr<SdlAudioOutput> output_;
};

}  // namespace engine
