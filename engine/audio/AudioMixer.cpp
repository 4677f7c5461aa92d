/*
 * Adds the playing voices and the music into a block of float output and clamps the sum. Each
 * voice keeps its own position, so a block continues where the last one ended, and it goes back to
 * an empty Voice when it stops or runs out. The mutex guards the voices, the music and the
 * volumes, and addVoice relies on mix() holding it. Sample rates are not compared or converted:
 * one buffer frame becomes one output frame.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

// The id must not be 0, since a voice stored under 0 would count as a free slot.
void AudioMixer::startVoice(unsigned int id, const SoundBuffer* buffer, bool loop, bool paused) {
  // addVoice steps through the samples by channels_, so a buffer with another count would be read
  // out of step. It also needs at least one frame for a loop to return to.
  if (!buffer || buffer->frames() == 0 || buffer->channels != channels_) return;
  std::lock_guard<std::mutex> lock(mutex_);
  Voice* slot = nullptr;
  for (auto& v : voices_) {
    if (v.id == 0) {
      slot = &v;
      break;
    }
  }
  // Paused voices count as busy. If the one-shots started 3rd and 5th and loops 1st and 2nd, the
  // 3rd gives way, though the loops are older.
  if (!slot) {
    for (auto& v : voices_) {
      if (!v.loop && (!slot || v.started < slot->started)) slot = &v;
    }
  }
  if (!slot) {
    slot = &*std::min_element(voices_.begin(), voices_.end(),
                              [](const Voice& a, const Voice& b) { return a.started < b.started; });
  }
  *slot = Voice{id, buffer, 0, loop, paused, ++starts_};
}

void AudioMixer::stopVoice(unsigned int id) {
  // Free slots have id 0, so it names no voice.
  if (id == 0) return;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (v.id == id) v = Voice{};
  }
}

void AudioMixer::stopAllVoices() {
  std::lock_guard<std::mutex> lock(mutex_);
  voices_.fill(Voice{});
}

void AudioMixer::pauseAllVoices() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (v.id) v.paused = true;
  }
}

void AudioMixer::resumeAllVoices() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) v.paused = false;
}

bool AudioMixer::isVoiceActive(unsigned int id) const {
  if (id == 0) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::isBufferInUse(const SoundBuffer* buffer) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (music_.buffer == buffer) return true;
  return std::any_of(voices_.begin(), voices_.end(),
                     [buffer](const Voice& v) { return v.id != 0 && v.buffer == buffer; });
}

int AudioMixer::activeVoiceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

void AudioMixer::setMusic(const SoundBuffer* buffer, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!buffer || buffer->frames() == 0 || buffer->channels != channels_) {
    music_ = Voice{};
    return;
  }
  // The id 1 only marks the music as present. The music starts at its first frame and unpaused, so
  // a pause has to be set after this call.
  music_ = Voice{1, buffer, 0, loop, false, 0};
}

void AudioMixer::setMusicPaused(bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  music_.paused = paused;
}

bool AudioMixer::isMusicAudible() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return music_.id != 0 && !music_.paused && musicVolume_ > 0.0f;
}

void AudioMixer::setMusicVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  musicVolume_ = volume;
}

void AudioMixer::setEffectsVolume(float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  effectsVolume_ = volume;
}

// Position counts frames, so it is multiplied by the channel count to find a sample. A one-shot of
// 100 frames at position 90, asked for 64, adds 10 and returns false; the rest of the block keeps
// what other voices put there.
bool AudioMixer::addVoice(Voice& voice, float gain, float* out, int frames) const {
  const size_t total = voice.buffer->frames();
  const int16_t* samples = voice.buffer->samples.data();
  const size_t ch = static_cast<size_t>(channels_);
  const float scale = gain / SoundBuffer::kFullScale;
  for (int f = 0; f < frames; ++f) {
    if (voice.position >= total) {
      if (!voice.loop) return false;
      voice.position = 0;
    }
    const int16_t* in = samples + voice.position * ch;
    float* o = out + static_cast<size_t>(f) * ch;
    for (size_t c = 0; c < ch; ++c) o[c] += static_cast<float>(in[c]) * scale;
    ++voice.position;
  }
  // A one-shot that ends exactly with the block is reported now, so its slot is free before the
  // next one.
  return voice.loop || voice.position < total;
}

void AudioMixer::mix(float* out, int frames) {
  // Needed because addVoice only adds to what is there; with nothing playing, this is the silence.
  std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels_), 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (v.id == 0 || v.paused) continue;
    if (!addVoice(v, effectsVolume_, out, frames)) v = Voice{};
  }
  if (music_.id != 0 && !music_.paused) {
    if (!addVoice(music_, musicVolume_, out, frames)) music_ = Voice{};
  }
  // Clamped only after everything is added, because the sum is what can pass full scale: 0.7 and
  // 0.6 make 1.3, which becomes 1.0.
  for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(channels_); i < n; ++i) {
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
}

}  // namespace engine
