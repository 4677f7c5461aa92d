#pragma once
// Speaks a line with Festival's HTS voice and hands it back as a clip at the generator's sample
// rate. Festival runs as a child process with an argument vector (no shell ever sees the text);
// the words go in through a private temporary text file, the voice settings through a second one
// written only from numbers, and the WAV comes back through a third; all three are removed.
#include <cstdint>
#include <string>
#include <vector>

#include "AudioClip.h"

namespace assetgen {

// How a speaker sounds: the one warm female HTS voice, raised and brightened towards a child's.
// `halfTones` lifts the pitch, `allPass` (the voice's own is 0.45) shortens the vocal tract the
// way a child's is shorter, and `speed` above 1 speaks faster.
struct VoiceStyle {
  double halfTones = 0.0;
  double allPass = 0.45;
  double speed = 1.0;
};

class AudioSpeech {
 public:
  // False, after printing why, when Festival or its voice is missing, fails, or says nothing.
  static bool speak(const std::string& text, const VoiceStyle& style, AudioClip& out);
  // The Festival settings that give `style`, as the Scheme file passed to text2wave.
  static std::string voiceSettings(const VoiceStyle& style);
  // Reads a 16-bit PCM WAV (mono or the first channel of several); false if it is not one.
  static bool readWav(const std::vector<uint8_t>& bytes, std::vector<float>& samples, int& rate);
  // Converts samples at `fromRate` to the generator's rate.
  static bool resample(const std::vector<float>& in, int fromRate, AudioClip& out);
};

}  // namespace assetgen
