#pragma once
// The sound on/off switch of the title screen and the two salon scenes. Sound off is only a matter
// of volumes: the music keeps running silently and effects still start, so turning sound back on
// needs nothing restarted. `sound_flag` records the choice for the background and foreground
// handlers and for the screens that show a sound button.
class SoundSwitch {
 public:
  // Effects and music volume 0; sound_flag 0.
  static void turnOff();
  // Effects volume 1.0, music volume 0.5; sound_flag 1.
  static void turnOn();
  // Turns sound off when it is on and on when it is off; returns whether it is on now.
  static bool toggle();
  static bool isOn();

  static constexpr float kMusicVolumeOn = 0.5f;
  static constexpr float kEffectsVolumeOn = 1.0f;
};
