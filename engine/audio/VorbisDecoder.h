#pragma once
// Decodes an Ogg Vorbis file with libvorbisfile, opened at run time (engine/dynload): three small
// libraries where FFmpeg brings a hundred, and every sound of the game but a few is Ogg Vorbis.
//
// It makes the samples FFmpeg's path makes of the same stream at the same rate, converted the way
// libswresample converts (float to 16 bits rounded to nearest, clipped; one channel to two at
// -3 dB each), so the two paths are interchangeable. What it does not convert (another rate than
// the mixer's, other channel layouts, another codec in Ogg, a file it cannot open at all, or no
// libvorbisfile on the machine) it declines, and FFmpeg decodes it as before, resampling included.
#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/SoundBuffer.h"

namespace engine {

class VorbisDecoder {
 public:
  enum class Opened {
    Yes,       // decode() may run
    Declined,  // not for this decoder: FFmpeg's turn
  };

  VorbisDecoder(int sampleRate, int channels);
  ~VorbisDecoder();
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;

  Opened open(const std::string& path);
  // After open() said Yes; any thread, one at a time. False with error() set: a stream damaged past
  // what a player skips, nothing decoded, longer than `maxSeconds`, or a set `cancel` ("cancelled").
  bool decode(SoundBuffer& out, double maxSeconds, const std::atomic<bool>* cancel);
  const std::string& error() const { return error_; }

  // Opens libvorbisfile now, if no decoder has yet.
  static void preload();

  // The float-to-sample conversion both paths share (libswresample's).
  static int16_t toSample(float value);
  // The gain of one channel spread to two (libswresample's centre-to-front mix).
  static constexpr float kMonoToStereoGain = 0.70710678118654752440f;

 private:
  struct File;
  int rate_;
  int channels_;
  std::unique_ptr<File> file_;
  std::string error_;
};

}  // namespace engine
