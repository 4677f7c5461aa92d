#pragma once
// Decodes a whole sound file (".ogg", ".m4a", and the other plain audio formats FFmpeg reads) into
// a SoundBuffer at the mixer's rate and channel count. Ogg Vorbis at the mixer's rate goes through
// libvorbisfile (VorbisDecoder, the same samples); everything else through libavformat,
// libavcodec and libswresample, whose hundred libraries are opened only when such a file is first
// decoded.
//
// Only local files in audio container formats are opened: FFmpeg could otherwise follow a crafted
// file to playlists, other files or the network.
#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/AacDecoder.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/VorbisDecoder.h"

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

  // Which decoder a file may go to: the best one for it, or FFmpeg whatever the file (what every
  // file went through before libvorbisfile; the tests hold the two to the same samples).
  enum class Route { Best, FfmpegOnly };

  // The same in two steps, so the long one can run on another thread: open() reads the header
  // (where a missing, foreign or broken file fails, with the reason decodeFile gives), decode()
  // the samples. FFmpeg is opened by the first file that needs it, on whichever thread.
  AudioDecoder(int sampleRate, int channels, Route route = Route::Best);
  ~AudioDecoder();
  AudioDecoder(const AudioDecoder&) = delete;
  AudioDecoder& operator=(const AudioDecoder&) = delete;
  bool open(const std::string& path);
  const std::string& error() const { return error_; }
  // After a successful open(); any thread, but one at a time.
  Result decode(const std::atomic<bool>* cancel = nullptr);

  bool isOpen() const { return decoding_ != nullptr || vorbis_ != nullptr || aac_ != nullptr; }
  // After a successful open(): which library decodes the file ("libvorbisfile", "libavcodec"
  // alone, or "FFmpeg" with its demuxers and resampler).
  const char* decoderName() const { return vorbis_ ? "libvorbisfile" : aac_ ? "libavcodec" : "FFmpeg"; }

  // Opens the Ogg Vorbis decoder's library now, if no decoder has yet (FFmpeg waits for a file
  // that needs it).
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
  bool openWithFfmpeg(const std::string& path);
  int rate_;
  int channels_;
  Route route_;
  std::unique_ptr<Decoding> decoding_;
  std::unique_ptr<VorbisDecoder> vorbis_;
  std::unique_ptr<AacDecoder> aac_;
  std::string path_;  // of the file aac_ reads, should it decline
  std::string error_;
};

}  // namespace engine
