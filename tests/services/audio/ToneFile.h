#pragma once
// Writes small sound files for the decoder tests with FFmpeg's own encoders (Vorbis in Ogg, AAC in
// an .m4a), so the tests need no binary fixtures in the repository and check the decoder against
// the same encoders that make the game's sounds.
#include <string>

namespace servicestest {

struct ToneSpec {
  const char* encoder;  // "libvorbis" or "aac"
  const char* muxer;    // "ogg" or "ipod"
  int sampleRate = 44100;
  int channels = 2;
  int frames = 22050;  // length of the tone
  double amplitude = 0.5;
};

// Writes a 440 Hz sine of `tone` to `path`. Returns an empty text on success, else why not.
std::string writeTone(const std::string& path, const ToneSpec& tone);

}  // namespace servicestest
