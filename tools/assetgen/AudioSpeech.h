#pragma once
// Speaks a line with espeak-ng and hands it back as a clip at the generator's sample rate.
// espeak-ng runs as a child process with an argument vector (no shell ever sees the text), and
// writes a WAV file into a private temporary file that is read back and removed.
#include <cstdint>
#include <string>
#include <vector>

#include "AudioClip.h"

namespace assetgen {

// How a speaker sounds: an espeak-ng voice with variant ("en-us+f4"), pitch 0..99, words a minute.
struct VoiceStyle {
  std::string voice;
  int pitch = 50;
  int wordsPerMinute = 160;
};

class AudioSpeech {
 public:
  // False, after printing why, when espeak-ng is missing, fails, or says nothing.
  static bool speak(const std::string& text, const VoiceStyle& style, AudioClip& out);
  // Reads a 16-bit PCM WAV (mono or the first channel of several); false if it is not one.
  static bool readWav(const std::vector<uint8_t>& bytes, std::vector<float>& samples, int& rate);
  // Converts samples at `fromRate` to the generator's rate.
  static bool resample(const std::vector<float>& in, int fromRate, AudioClip& out);
};

}  // namespace assetgen
