#include "engine/audio/MixerSoundEngine.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

MixerSoundEngine::MixerSoundEngine(Output output) {
  if (output == Output::Device) {
    output_ = std::make_unique<SdlAudioOutput>(mixer_);
    std::string error;
    if (output_->open(&error)) {
      rate_ = output_->sampleRate();
    } else {
      log("sound: no audio device (%s); playing silently", error.c_str());
      output_.reset();
    }
  }
}

MixerSoundEngine::~MixerSoundEngine() {
  output_.reset();  // stops the callback before the mixer and the buffers go
}

const SoundBuffer* MixerSoundEngine::bufferFor(const std::string& file) {
  auto it = cache_.find(file);
  if (it != cache_.end()) return it->second.get();
  std::unique_ptr<SoundBuffer> buffer;
  if (auto path = FileUtils::instance().fullPathFor(file)) {
    AudioDecoder::Result decoded = AudioDecoder::decodeFile(*path, rate_, mixer_.channels());
    if (decoded.ok) {
      buffer = std::make_unique<SoundBuffer>(std::move(decoded.buffer));
    } else {
      log("sound unreadable, not played: %s (%s)", file.c_str(), decoded.error.c_str());
    }
  } else {
    log("sound missing, not played: %s", file.c_str());
  }
  return cache_.emplace(file, std::move(buffer)).first->second.get();
}

size_t MixerSoundEngine::cachedBytes() const {
  size_t bytes = 0;
  for (const auto& entry : cache_)
    if (entry.second) bytes += entry.second->samples.size() * sizeof(float);
  return bytes;
}

void MixerSoundEngine::releaseUnused() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second && !mixer_.isBufferInUse(it->second.get())) {
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void MixerSoundEngine::startEffect(unsigned int id, const std::string& file, bool loop) {
  if (const SoundBuffer* buffer = bufferFor(file)) mixer_.startVoice(id, buffer, loop);
}

void MixerSoundEngine::endEffect(unsigned int id) { mixer_.stopVoice(id); }
void MixerSoundEngine::endAllEffects() { mixer_.stopAllVoices(); }
void MixerSoundEngine::holdAllEffects() { mixer_.pauseAllVoices(); }
void MixerSoundEngine::continueAllEffects() { mixer_.resumeAllVoices(); }

void MixerSoundEngine::startMusic(const std::string& file, bool loop) {
  mixer_.setMusic(bufferFor(file), loop);
  mixer_.setMusicPaused(false);
}

void MixerSoundEngine::holdMusic() { mixer_.setMusicPaused(true); }
void MixerSoundEngine::continueMusic() { mixer_.setMusicPaused(false); }
void MixerSoundEngine::applyMusicVolume(float volume) { mixer_.setMusicVolume(volume); }
void MixerSoundEngine::applyEffectsVolume(float volume) { mixer_.setEffectsVolume(volume); }

}  // namespace engine
