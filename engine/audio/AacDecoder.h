#pragma once
// Decodes AAC in an MP4 file (".m4a") with libavcodec alone: the file's few boxes are read here,
// so libavformat and the network, disc and archive libraries it brings (ten megabytes of the
// process) are never loaded for the game's sounds.
//
// It makes FFmpeg's samples of the same file: the same packets through the same decoder, the
// encoder's priming (the edit list's start) skipped as FFmpeg's demuxer skips it, and the
// conversion both decoders share (VorbisDecoder::toSample). A file it does not read plainly (not
// one audio track of AAC, an edit list of more than its start, a rate other than the mixer's,
// other channel layouts, or anything out of bounds) it declines, and FFmpeg decodes it whole.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBuffer.h"

namespace engine {

class AacDecoder {
 public:
  enum class Outcome {
    Done,      // decode() made the sound
    Failed,    // decode() found the stream broken (error() says why)
    Declined,  // not for this decoder after all: FFmpeg's turn
  };

  AacDecoder(int sampleRate, int channels);
  ~AacDecoder();
  AacDecoder(const AacDecoder&) = delete;
  AacDecoder& operator=(const AacDecoder&) = delete;

  // Reads the file's boxes; false: declined (FFmpeg's turn).
  bool open(const std::string& path);
  // After open(); any thread, one at a time.
  Outcome decode(SoundBuffer& out, double maxSeconds, const std::atomic<bool>* cancel);
  const std::string& error() const { return error_; }

  // Largest file read whole here; larger ones are FFmpeg's, which streams.
  static constexpr size_t kMaxFileBytes = size_t{32} << 20;

 private:
  struct Sample {
    size_t offset, size;
  };
  int rate_;
  int channels_;
  std::vector<uint8_t> file_;
  std::vector<uint8_t> config_;  // the AudioSpecificConfig
  std::vector<Sample> samples_;
  int64_t skip_ = 0;  // frames of priming at the start
  int fileChannels_ = 0;
  std::string error_;
};

}  // namespace engine
