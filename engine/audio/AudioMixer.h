#pragma once
// Mixes the playing effects and the music into the output: the part of the sound engine that runs
// in the audio device's callback. Voices live in a fixed table, so mixing never allocates; a mutex
// keeps the engine thread's changes and the callback apart. Buffers are not owned: the sound
// engine's cache keeps every buffer alive for longer than the mixer.
#include <array>
#include <mutex>

#include "engine/audio/SoundBuffer.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int kMaxVoices = 32;

  // Output channels (the buffers given must have as many).
  explicit AudioMixer(int channels = 2) : channels_(channels) {}

  // Starts effect `id` (held from the start when `paused`). When every voice is busy, the oldest
  // one that does not loop makes room (or the oldest of all, when all loop).
  void startVoice(unsigned int id, const SoundBuffer* buffer, bool loop, bool paused = false);
  void stopVoice(unsigned int id);
  void stopAllVoices();
  void pauseAllVoices();
  void resumeAllVoices();
  // True while effect `id` is playing or paused (not stopped, not run out).
  bool isVoiceActive(unsigned int id) const;
  // True while an effect or the music plays (or holds) `buffer`.
  bool isBufferInUse(const SoundBuffer* buffer) const;
  int activeVoiceCount() const;

  // Replaces the music (null: none).
  void setMusic(const SoundBuffer* buffer, bool loop);
  void setMusicPaused(bool paused);
  bool isMusicAudible() const;

  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);

  // Writes `frames` frames of interleaved float output (channels() values each). Audio thread.
  void mix(float* out, int frames);
  int channels() const { return channels_; }

 private:
  struct Voice {
    unsigned int id = 0;  // 0: free
    const SoundBuffer* buffer = nullptr;
    size_t position = 0;  // next frame
    bool loop = false;
    bool paused = false;
    unsigned long long started = 0;  // order of starting, to find the oldest
  };
  // Adds `voice` scaled by `gain` into `out`; false once a voice without loop has run out.
  bool addVoice(Voice& voice, float gain, float* out, int frames) const;

  const int channels_;
  mutable std::mutex mutex_;
  std::array<Voice, kMaxVoices> voices_{};
  Voice music_{};
  unsigned long long starts_ = 0;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
