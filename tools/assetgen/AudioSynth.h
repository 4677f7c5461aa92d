#pragma once
// The building blocks the game's sound effects and music are made of: oscillators with pitch
// glides and vibrato, seeded noise, struck bells and plucked strings, and sweeping filters.
// Everything is deterministic (noise takes a seed), so a rebuild writes the same sounds.
#include <cstdint>

#include "AudioClip.h"

namespace assetgen {

enum class Wave { Sine, Triangle, Square, Saw };

// Loudness over a sound's life: a linear rise, an exponential fall towards a held level, and a
// linear fade over the last `release` seconds so that every clip ends at silence.
struct Envelope {
  double attack = 0.005;  // seconds from silence to full level
  double decay = 0.15;    // time constant (seconds) of the fall towards `sustain`
  double sustain = 0.0;   // level held after the fall; 0 makes a struck sound
  double release = 0.02;  // seconds of fade at the very end

  double gain(double t, double length) const;
  static Envelope struck(double attack, double decay) { return {attack, decay, 0.0, 0.01}; }
  static Envelope held(double attack, double release) { return {attack, 1.0, 1.0, release}; }
};

class AudioSynth {
 public:
  // Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
  static double noteHz(double midi);
  // A tone gliding exponentially from `fromHz` to `toHz`; `vibratoDepth` is in semitones.
  static AudioClip tone(double seconds, double fromHz, double toHz, Wave wave, const Envelope& env,
                        double vibratoHz = 0.0, double vibratoDepth = 0.0);
  // White noise shaped by `env`.
  static AudioClip noise(double seconds, const Envelope& env, uint32_t seed);
  // A struck metal or glass body: inharmonic partials, the higher ones dying sooner.
  static AudioClip bell(double seconds, double hz, double decay, double brightness = 1.0);
  // A plucked string (Karplus-Strong): warm and round, used for the music's chords.
  static AudioClip pluck(double seconds, double hz, double damping, uint32_t seed);

  // Filters, in place. The cut-off glides exponentially from the first to the second frequency.
  static void lowpass(AudioClip& clip, double fromHz, double toHz, double q = 0.707);
  static void highpass(AudioClip& clip, double fromHz, double toHz, double q = 0.707);
  static void bandpass(AudioClip& clip, double fromHz, double toHz, double q);
  // Repeats of the clip `delay` seconds apart, each `feedback` times the one before.
  static void echo(AudioClip& clip, double delay, double feedback, int repeats);
  // Multiplies the clip by a tremolo of `hz` (depth 0..1).
  static void tremolo(AudioClip& clip, double hz, double depth);
};

}  // namespace assetgen
