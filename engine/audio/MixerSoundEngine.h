#pragma once
// The real sound engine: decodes each file once (FFmpeg, cached for the life of the engine, and
// failures too, so a bad file logs one line however often it is played), mixes effects and music
// in AudioMixer and plays them through an AudioOutput (SdlAudioOutput, the SDL device, in play).
//
// Decoding runs on a worker thread, so the title's music (decoded whole, tens of ms, after FFmpeg's
// hundred libraries are loaded) never holds up the first frame: a sound starts in the mixer when
// its samples are ready, held if it was paused meanwhile and not at all if it was stopped or
// replaced. A file that is missing, or does not even start like a sound file, is found out at the
// call and logged there, as it always was. One that starts like one but does not decode (a damaged
// or truncated sound) is found out on the worker and logged on the engine thread, once: the next
// time the engine needs that file (another play, bufferFor), or else at the frame
// kFailureReportFrames after it was first asked for, whichever comes first. Either waits for the
// decode if it still runs, so whatever the machine's speed the line comes at the same point of a
// run; a second later, the decode has long ended in a window, so the wait costs nothing there.
//
// Without a device (Output::None: headless runs and tests; or when none can be opened) it keeps
// the same ids and state and still decodes, so the log reads the same with and without sound;
// nothing consumes the voices then, so an effect stays active until it is stopped.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundEngine.h"

namespace engine {

class MixerSoundEngine : public SoundEngine {
 public:
  enum class Output { Device, None };
  // Decoding::Held: the worker waits for allowDecoding() (or for anything that waits for a
  // decode) before it loads FFmpeg or decodes a thing, so that the start-up steps that need the
  // loader and the processor more (the GL driver, the first frame) go first.
  enum class Decoding { Now, Held };

  // Makes the output for the engine's mixer (null: none).
  using OutputMaker = std::function<std::unique_ptr<AudioOutput>(AudioMixer& mixer)>;

  explicit MixerSoundEngine(Output output, Decoding decoding = Decoding::Now);
  // Plays through the output `makeOutput` makes (opened here; one that does not open is dropped,
  // as a missing device is).
  explicit MixerSoundEngine(const OutputMaker& makeOutput, Decoding decoding = Decoding::Now);
  // Lets a held worker start; any thread.
  void allowDecoding();
  // Cancels the decodes still running and waits for the worker.
  ~MixerSoundEngine() override;

  static constexpr unsigned kFailureReportFrames = 60;

  bool hasDevice() const { return output_ && output_->isOpen(); }
  // Waits for the effect's decode when it still runs.
  bool isEffectActive(unsigned int id) const override;
  int sampleRate() const { return rate_; }
  // The decoded sound of asset `file` (decoding it now, or waiting for its decode), or null when it
  // does not play.
  const SoundBuffer* bufferFor(const std::string& file);
  // The mixer, once every decode asked for so far has ended (so it shows what was asked for).
  const AudioMixer& mixer() const;
  // Forgets the sounds nothing plays or waits for; keeps the files whose failure was logged, so a
  // bad sound logs once.
  void releaseUnused() override;
  // Logs the failures of decodes asked for kFailureReportFrames frames ago.
  void frameStarted() override;
  bool decoding() const override;
  size_t cachedSounds() const;
  // Bytes of decoded samples held (memory reports); decodes still running count as nothing yet.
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
  // One file's sound. The worker fills it once; `done` (under mutex_) says it has.
  struct Sound {
    std::string file;
    std::string path;
    std::unique_ptr<AudioDecoder> decoder;  // until the worker takes it
    bool done = false;
    std::unique_ptr<SoundBuffer> buffer;  // null when it does not play
    std::string error;                    // why not, when the decode failed
    bool reported = false;                // the failure is logged
    uint64_t askedAtFrame = 0;            // frameStarted() calls before it was first asked for
  };
  // An effect or the music asked for before its sound was decoded.
  struct Waiting {
    unsigned int id = 0;  // 0: the music
    std::shared_ptr<Sound> sound;
    bool loop = false;
    bool paused = false;
  };

  // The cache entry of `file`, made (and its decode queued) when new; logs a failure found since.
  std::shared_ptr<Sound> soundFor(const std::string& file, std::unique_lock<std::mutex>& lock);
  void awaitDecoded(const Sound& sound, std::unique_lock<std::mutex>& lock) const;
  void reportFailure(Sound& sound);
  void runWorker();

  int rate_ = SdlAudioOutput::kPreferredRate;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  // Declared before the mixer and the output: buffers outlive every voice that plays them.
  std::map<std::string, std::shared_ptr<Sound>> cache_;
  std::deque<std::shared_ptr<Sound>> queue_;  // waiting for the worker
  std::vector<Waiting> waiting_;              // effects and music to start when decoded
  size_t unfinished_ = 0;                     // decodes queued or running
  // Decodes whose outcome is yet to be looked at by frameStarted(), oldest first (a scene change
  // may forget them from the cache before then).
  std::deque<std::shared_ptr<Sound>> unchecked_;
  uint64_t frames_ = 0;
  std::set<std::string> failedFiles_;  // whose failure to decode was logged
  bool stopping_ = false;
  mutable bool decodingAllowed_ = true;  // a wait for a held decode lets it go
  std::atomic<bool> cancel_{false};
  AudioMixer mixer_{2};
  std::unique_ptr<AudioOutput> output_;
  std::thread worker_;
};

}  // namespace engine
