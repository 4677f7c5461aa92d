#pragma once
// The sound on/off switch of the title screen and the two salon scenes. Sound off is only a matter
// of volumes: the music keeps running silently and effects still start, so turning sound back on
// needs nothing restarted. `sound_flag` records the choice for the background and foreground
// handlers and for the screens that show a sound button.
//
// A parent who turned the sound off expects it to stay off the next time the game starts, so the
// switch stores its position (kStoredKey, flushed at once) and the launch reads it back.
class SoundSwitch {
 public:
  // Effects and music volume 0; sound_flag 0; stored.
  static void turnOff();
  // Effects volume 1.0, music volume 0.5; sound_flag 1; stored.
  static void turnOn();
  // Turns sound off when it is on and on when it is off; returns whether it is on now.
  static bool toggle();
  static bool isOn();
  // At launch: takes the stored position without writing it again. Sound is on when nothing is
  // stored or the stored value is not a yes/no (a hand-edited settings file keeps its value).
  static void restoreStored();

  static constexpr float kMusicVolumeOn = 0.5f;
  static constexpr float kEffectsVolumeOn = 1.0f;
  static constexpr const char* kStoredKey = "SoundOn";

 private:
  static void apply(bool on);
  static void store(bool on);
};
