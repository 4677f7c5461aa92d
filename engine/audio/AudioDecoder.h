#pragma once
// Decodes a whole sound file (".ogg", ".m4a", and the other plain audio formats FFmpeg reads) into
// a SoundBuffer at the mixer's rate and channel count, with libavformat, libavcodec and
// libswresample.
//
// Only local files in audio container formats are opened: FFmpeg could otherwise follow a crafted
// file to playlists, other files or the network.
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

  // Decodes the file at `path` into `channels` interleaved float channels at `sampleRate`.
  static Result decodeFile(const std::string& path, int sampleRate, int channels);

  // The demuxers a sound file may use.
  static constexpr const char* kAllowedFormats = "ogg,mov,mp4,m4a,wav,mp3,flac";
  // Longest sound accepted, so a broken header cannot ask for gigabytes.
  static constexpr double kMaxSeconds = 600.0;
};

}  // namespace engine
