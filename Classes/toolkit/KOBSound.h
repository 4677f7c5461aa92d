#pragma once
// Sound as the scenes ask for it, forwarded to the engine's sound engine. Nothing here looks at
// the sound switch: sound off is only a matter of the volumes (SoundSwitch), so effects still start
// and the music keeps running silently.
#include <string>

class KOBSound {
 public:
  // Plays `file` once; returns its effect id.
  static unsigned int playEffect(const std::string& file);
  // Plays `file`, looping while `loop` is true; returns its effect id.
  static unsigned int playEffect(const std::string& file, bool loop);
  // The same for a name the scene keeps as a constant: it is copied into storage kept from call to
  // call, so a sound started in play (most names are longer than a short string) allocates nothing.
  static unsigned int playEffect(const char* file);
  static unsigned int playEffect(const char* file, bool loop);
  static void stopEffect(unsigned int id);
  static void stopAllEffects();
  static void pauseAllEffects();
  static void resumeAllEffects();

  // Starts the background music.
  static void playMusic(const std::string& file, bool loop);
  static void pauseMusic();
  // Continues paused music; nothing happens when it is not paused.
  static void resumeMusic();

  // 0.0 silent, 1.0 full (the engine clamps what lies outside).
  static void applyMusicVolume(float volume);
  static void applyEffectsVolume(float volume);
};
