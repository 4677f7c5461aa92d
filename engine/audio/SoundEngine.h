#pragma once
// The sound engine the scenes talk to: effects with ids, one background music, two volumes.
//
// The public calls are the same for every backend: this base class clamps volumes to 0..1 (the
// title screen asks for 10.0), hands out effect ids (1, 2, 3, ... whether or not the file plays),
// keeps the music state and reports every call to the observer, in the order the calls happen,
// so the trace reads the same with a real device, without one, and with the recording fake.
// Backends only implement the protected hooks, which run for every call (also one that changes
// nothing, such as resuming music that is not paused). All calls come from the engine thread.
#include <functional>
#include <string>

namespace engine {

enum class SoundOp {
  PlayEffect,
  StopEffect,
  StopAllEffects,
  PauseAllEffects,
  ResumeAllEffects,
  PlayMusic,
  PauseMusic,
  ResumeMusic,
  MusicVolume,
  EffectsVolume,
};

// The name the trace uses for `op` ("playEffect", "musicVolume", ...).
const char* soundOpName(SoundOp op);

// One sound-engine call as the observer sees it. Only the fields that apply to `op` are set:
// file and loop for the two plays, id for playEffect (the new id) and stopEffect, volume for the
// two volume calls (the value applied, after clamping; requestedVolume is what the caller asked).
struct SoundEvent {
  SoundEvent() = default;
  explicit SoundEvent(SoundOp o) : op(o) {}

  SoundOp op = SoundOp::PlayEffect;
  std::string file;
  bool loop = false;
  unsigned int id = 0;
  float volume = 0;
  float requestedVolume = 0;
};

class SoundEngine {
 public:
  using Observer = std::function<void(const SoundEvent&)>;

  virtual ~SoundEngine() = default;
  SoundEngine(const SoundEngine&) = delete;
  SoundEngine& operator=(const SoundEngine&) = delete;

  // Starts `file` (an asset name) once or looping; returns its id, also when the file is missing.
  unsigned int playEffect(const std::string& file, bool loop = false);
  // Stops one effect; an unknown or finished id is ignored.
  void stopEffect(unsigned int id);
  void stopAllEffects();
  // Pauses the effects that are playing; resume continues exactly those.
  void pauseAllEffects();
  void resumeAllEffects();

  // Replaces the background music with `file`.
  void playMusic(const std::string& file, bool loop = true);
  void pauseMusic();
  // Continues paused music; does nothing when the music is not paused.
  void resumeMusic();

  // 0 is silent, 1 full; values outside are clamped (NaN counts as 0).
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectsVolume() const { return effectsVolume_; }

  const std::string& musicFile() const { return musicFile_; }
  bool musicLoops() const { return musicLoop_; }
  bool isMusicPlaying() const { return !musicFile_.empty() && !musicPaused_; }
  bool isMusicPaused() const { return !musicFile_.empty() && musicPaused_; }
  // True while effect `id` is started and neither stopped nor (for a device backend) finished.
  virtual bool isEffectActive(unsigned int id) const = 0;
  // Forgets decoded sounds that nothing plays now (after a scene change); the next play decodes
  // again. Backends without a cache have nothing to forget.
  virtual void releaseUnused() {}
  // Called at the start of every frame, on the engine thread (what a backend finds out on its own
  // threads is said here, at a frame fixed by the calls, not by the machine's speed).
  virtual void frameStarted() {}
  // True while sounds are being decoded off the engine thread (a benchmark paces its frames as a
  // window does while they are).
  virtual bool decoding() const { return false; }
  // The id the next playEffect will return.
  unsigned int nextEffectId() const { return nextId_; }

  void setObserver(Observer observer) { observer_ = std::move(observer); }

  static float clampVolume(float volume);

 protected:
  SoundEngine() = default;

  virtual void startEffect(unsigned int id, const std::string& file, bool loop) = 0;
  virtual void endEffect(unsigned int id) = 0;
  virtual void endAllEffects() = 0;
  virtual void holdAllEffects() = 0;
  virtual void continueAllEffects() = 0;
  virtual void startMusic(const std::string& file, bool loop) = 0;
  virtual void holdMusic() = 0;
  virtual void continueMusic() = 0;
  virtual void applyMusicVolume(float volume) = 0;
  virtual void applyEffectsVolume(float volume) = 0;

 private:
  void report(const SoundEvent& event) const;

  Observer observer_;
  unsigned int nextId_ = 1;
  std::string musicFile_;
  bool musicLoop_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
};

}  // namespace engine
