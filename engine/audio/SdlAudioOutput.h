#pragma once
// The audio device of the window build, through SDL: float stereo, its callback pulling from the
// mixer. When no device can be opened the sound engine runs without output (and says so once).
#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kPreferredRate = 44100;

  explicit SdlAudioOutput(AudioMixer& mixer) : mixer_(mixer) {}
  ~SdlAudioOutput() override { close(); }
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens and starts the default device; false (with `error` set) when there is none.
  bool open(std::string* error) override;
  void close();
  bool isOpen() const override { return device_ != 0; }
  int sampleRate() const override { return rate_; }

 private:
  static void callback(void* self, uint8_t* stream, int bytes);

  AudioMixer& mixer_;
  uint32_t device_ = 0;
  int rate_ = kPreferredRate;
  bool initialisedSubsystem_ = false;
};

}  // namespace engine
