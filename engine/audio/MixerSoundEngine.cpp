#include "engine/audio/MixerSoundEngine.h"

#include <algorithm>
#include <new>

#include "engine/audio/AudioDecoder.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

MixerSoundEngine::MixerSoundEngine(Output output, Decoding decoding)
    : MixerSoundEngine(output == Output::Device ? OutputMaker([](AudioMixer& mixer) {
                         return std::make_unique<SdlAudioOutput>(mixer);
                       })
                                                : OutputMaker(),
                       decoding) {}

MixerSoundEngine::MixerSoundEngine(const OutputMaker& makeOutput, Decoding decoding)
    : decodingAllowed_(decoding == Decoding::Now) {
  if (makeOutput) {
    output_ = makeOutput(mixer_);
    std::string error = "no output was made";
    if (output_ && output_->open(&error)) {
      rate_ = output_->sampleRate();
    } else {
      warn("sound: no audio device (%s); playing silently", error.c_str());
      output_.reset();
    }
  }
  worker_ = std::thread([this] { runWorker(); });
}

void MixerSoundEngine::allowDecoding() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    decodingAllowed_ = true;
  }
  changed_.notify_all();
}

MixerSoundEngine::~MixerSoundEngine() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    cancel_ = true;
  }
  changed_.notify_all();
  worker_.join();
  output_.reset();  // stops the callback before the mixer and the buffers go
}

void MixerSoundEngine::runWorker() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || decodingAllowed_; });
  if (stopping_) return;
  // FFmpeg's hundred libraries load now, while the game launches: the loader's lock is held
  // meanwhile, which whatever else loads a library (the GL driver, the resolver of the first HTTP
  // request) waits for, so the sooner the better.
  lock.unlock();
  AudioDecoder::preload();
  lock.lock();
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Sound> sound = queue_.front();
    queue_.pop_front();
    std::unique_ptr<AudioDecoder> decoder = std::move(sound->decoder);
    lock.unlock();
    AudioDecoder::Result decoded;
    try {
      if (decoder->isOpen() || decoder->open(sound->path)) {
        decoded = decoder->decode(&cancel_);
      } else {
        decoded.error = decoder->error();
      }
    } catch (const std::bad_alloc&) {
      // Out of memory for one sound: it does not play, said like any other that does not decode.
      decoded = AudioDecoder::Result();
      decoded.error = "out of memory while decoding it";
    }
    decoder.reset();
    lock.lock();
    --unfinished_;
    if (decoded.ok) {
      sound->buffer = std::make_unique<SoundBuffer>(std::move(decoded.buffer));
    } else {
      sound->error = decoded.error;
    }
    sound->done = true;
    // What was asked for meanwhile starts now, as it stands now.
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      if (it->sound != sound) {
        ++it;
        continue;
      }
      if (it->id == 0) {
        mixer_.setMusic(sound->buffer.get(), it->loop);
        mixer_.setMusicPaused(it->paused);
      } else if (sound->buffer) {
        mixer_.startVoice(it->id, sound->buffer.get(), it->loop, it->paused);
      }
      it = waiting_.erase(it);
    }
    changed_.notify_all();
  }
}

std::shared_ptr<MixerSoundEngine::Sound> MixerSoundEngine::soundFor(const std::string& file,
                                                                    std::unique_lock<std::mutex>& lock) {
  auto it = cache_.find(file);
  if (it != cache_.end()) {
    std::shared_ptr<Sound> sound = it->second;
    awaitDecoded(*sound, lock);
    reportFailure(*sound);
    return sound;
  }
  auto sound = std::make_shared<Sound>();
  sound->file = file;
  cache_.emplace(file, sound);
  // Logging happens on this thread only; the path lookup may log too (a name outside the assets).
  lock.unlock();
  auto decoder = std::make_unique<AudioDecoder>(rate_, mixer_.channels());
  std::optional<std::string> path = FileUtils::instance().fullPathFor(file);
  bool failed = !path;
  if (!path) {
    warn("sound missing, not played: %s", file.c_str());
  } else if (!AudioDecoder::looksLikeSound(*path) && !decoder->open(*path)) {
    // Not even the start of a sound file: FFmpeg says why here and now, where the line always
    // came. A file that starts like one (the game's own always do) is opened on the worker, and
    // the engine thread never waits for FFmpeg's hundred libraries to load.
    warn("sound unreadable, not played: %s (%s)", file.c_str(), decoder->error().c_str());
    failed = true;
  }
  lock.lock();
  if (failed) {
    sound->done = true;
    sound->reported = true;
  } else {
    sound->path = *path;
    sound->decoder = std::move(decoder);
    sound->askedAtFrame = frames_;
    ++unfinished_;
    queue_.push_back(sound);
    unchecked_.push_back(sound);
    changed_.notify_all();
  }
  return sound;
}

void MixerSoundEngine::awaitDecoded(const Sound& sound, std::unique_lock<std::mutex>& lock) const {
  if (!sound.done && !decodingAllowed_) {
    decodingAllowed_ = true;  // needed now: a hold never outlasts a wait for what it holds
    changed_.notify_all();
  }
  changed_.wait(lock, [&] { return sound.done; });
}

void MixerSoundEngine::reportFailure(Sound& sound) {
  if (sound.reported || !sound.done || sound.buffer) return;
  sound.reported = true;
  // A scene change may have forgotten an entry before its failure was looked at, and a new one
  // been made since: the file is still said once.
  if (!failedFiles_.insert(sound.file).second) return;
  warn("sound unreadable, not played: %s (%s)", sound.file.c_str(), sound.error.c_str());
}

bool MixerSoundEngine::decoding() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unfinished_ > 0;
}

void MixerSoundEngine::frameStarted() {
  std::unique_lock<std::mutex> lock(mutex_);
  ++frames_;
  while (!unchecked_.empty() && frames_ >= unchecked_.front()->askedAtFrame + kFailureReportFrames) {
    std::shared_ptr<Sound> sound = std::move(unchecked_.front());
    unchecked_.pop_front();
    awaitDecoded(*sound, lock);
    reportFailure(*sound);
  }
}

const SoundBuffer* MixerSoundEngine::bufferFor(const std::string& file) {
  std::unique_lock<std::mutex> lock(mutex_);
  std::shared_ptr<Sound> sound = soundFor(file, lock);
  awaitDecoded(*sound, lock);
  reportFailure(*sound);
  return sound->buffer.get();
}

bool MixerSoundEngine::isEffectActive(unsigned int id) const {
  std::unique_lock<std::mutex> lock(mutex_);
  for (const Waiting& w : waiting_) {
    if (w.id == id && id != 0) {
      // Hold a reference: the worker erases the waiting entry when the decode ends.
      std::shared_ptr<Sound> sound = w.sound;
      awaitDecoded(*sound, lock);
      break;
    }
  }
  return mixer_.isVoiceActive(id);
}

size_t MixerSoundEngine::cachedBytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t bytes = 0;
  for (const auto& entry : cache_)
    if (entry.second->done && entry.second->buffer)
      bytes += entry.second->buffer->samples.size() * sizeof(int16_t);
  return bytes;
}

void MixerSoundEngine::releaseUnused() {
  // Never waits: a scene change comes right after launch, while the title's music still decodes.
  // What stays must not depend on how far the decodes are, so a sound still decoding goes as if
  // it were done, unless a voice or the music waits for it.
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Sound& sound = *it->second;
    const bool awaited = std::any_of(waiting_.begin(), waiting_.end(),
                                     [&](const Waiting& w) { return w.sound == it->second; });
    const bool playing = sound.done && sound.buffer && mixer_.isBufferInUse(sound.buffer.get());
    // A failure already logged stays, so it is logged once.
    const bool failed = sound.done && !sound.buffer && sound.reported;
    if (awaited || playing || failed) {
      ++it;
    } else {
      it = cache_.erase(it);  // a decode still running finishes into nothing
    }
  }
}

const AudioMixer& MixerSoundEngine::mixer() const {
  std::unique_lock<std::mutex> lock(mutex_);
  if (unfinished_ > 0 && !decodingAllowed_) {
    decodingAllowed_ = true;
    changed_.notify_all();
  }
  changed_.wait(lock, [this] { return unfinished_ == 0; });
  return mixer_;
}

size_t MixerSoundEngine::cachedSounds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cache_.size();
}

void MixerSoundEngine::startEffect(unsigned int id, const std::string& file, bool loop) {
  std::unique_lock<std::mutex> lock(mutex_);
  std::shared_ptr<Sound> sound = soundFor(file, lock);
  if (!sound->done) {
    waiting_.push_back(Waiting{id, sound, loop, false});
  } else if (sound->buffer) {
    mixer_.startVoice(id, sound->buffer.get(), loop);
  }
}

void MixerSoundEngine::endEffect(unsigned int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (id != 0) {
    waiting_.erase(
        std::remove_if(waiting_.begin(), waiting_.end(), [id](const Waiting& w) { return w.id == id; }),
        waiting_.end());
  }
  mixer_.stopVoice(id);
}

void MixerSoundEngine::endAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return w.id != 0; }),
                 waiting_.end());
  mixer_.stopAllVoices();
}

void MixerSoundEngine::holdAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Waiting& w : waiting_) {
    if (w.id != 0) w.paused = true;
  }
  mixer_.pauseAllVoices();
}

void MixerSoundEngine::continueAllEffects() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Waiting& w : waiting_) {
    if (w.id != 0) w.paused = false;
  }
  mixer_.resumeAllVoices();
}

void MixerSoundEngine::startMusic(const std::string& file, bool loop) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The music asked for last is the one that plays, however the decodes end.
  waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return w.id == 0; }),
                 waiting_.end());
  std::shared_ptr<Sound> sound = soundFor(file, lock);
  if (!sound->done) {
    mixer_.setMusic(nullptr, loop);  // the old music stops now, as it would have
    waiting_.push_back(Waiting{0, sound, loop, false});
  } else {
    mixer_.setMusic(sound->buffer.get(), loop);
  }
  mixer_.setMusicPaused(false);
}

void MixerSoundEngine::holdMusic() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Waiting& w : waiting_) {
    if (w.id == 0) w.paused = true;
  }
  mixer_.setMusicPaused(true);
}

void MixerSoundEngine::continueMusic() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Waiting& w : waiting_) {
    if (w.id == 0) w.paused = false;
  }
  mixer_.setMusicPaused(false);
}

void MixerSoundEngine::applyMusicVolume(float volume) { mixer_.setMusicVolume(volume); }
void MixerSoundEngine::applyEffectsVolume(float volume) { mixer_.setEffectsVolume(volume); }

}  // namespace engine
