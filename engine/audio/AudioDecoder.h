#pragma once
// Decodes a whole sound file (".ogg", ".m4a", and the other plain audio formats FFmpeg reads) into
// a SoundBuffer at the mixer's rate and channel count, with libavformat, libavcodec and
// libswresample.
//
// Only local files in audio container formats are opened: FFmpeg could otherwise follow a crafted
// file to playlists, other files or the network.
#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/SoundBuffer.h"

namespace engine {

class AudioDecoder {
 public:
  struct Result {
    bool ok = false;
    SoundBuffer buffer;
    std::string error;  // why not, when not ok
  };

  // Decodes the file at `path` into `channels` interleaved float channels at `sampleRate`. A set
  // `cancel` stops it early (failing with "cancelled").
  static Result decodeFile(const std::string& path, int sampleRate, int channels,
                           const std::atomic<bool>* cancel = nullptr);

  // The same in two steps, so the long one can run on another thread: open() reads the header
  // (where a missing, foreign or broken file fails, with the reason decodeFile gives), decode()
  // the samples. FFmpeg is opened by the first use in the process, on whichever thread.
  AudioDecoder(int sampleRate, int channels);
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;
  bool open(const std::string& path);
  const std::string& error() const { return error_; }
  // After a successful open(); any thread, but one at a time.
  Result decode(const std::atomic<bool>* cancel = nullptr);

  bool isOpen() const { return decoding_ != nullptr; }

  // Opens FFmpeg now, if no decoder has yet.
  static void preload();

  // From the first bytes only, without FFmpeg: whether `path` starts like a file of one of the
  // allowed containers. Decoding may still fail; a false answer almost surely means it will.
  static bool looksLikeSound(const std::string& path);

  // The demuxers a sound file may use.
  static constexpr const char* kAllowedFormats = "ogg,mov,mp4,m4a,wav,mp3,flac";
  // Longest sound accepted, so a broken header cannot ask for gigabytes.
  static constexpr double kMaxSeconds = 600.0;

 private:
  class Decoding;
  int rate_;
  int channels_;
  std::unique_ptr<Decoding> decoding_;
  std::string error_;
};

}  // namespace engine
