#pragma once
// Writes a finished clip in the form its asset name asks for: ".ogg" as Ogg Vorbis (libvorbis and
// libogg), ".m4a" as AAC in an MP4 container (FFmpeg's native encoder and muxer).
#include <string>

#include "AudioClip.h"

namespace assetgen {

class AudioEncoder {
 public:
  enum class Container { OggVorbis, Mp4Aac };

  // The container an asset name calls for; false (nothing set) for a name that is neither.
  static bool containerFor(const std::string& assetName, Container& out);
  // Encodes `clip` to `path`; prints why and returns false on any failure.
  static bool write(const AudioClip& clip, const std::string& path, Container container);
};

}  // namespace assetgen
