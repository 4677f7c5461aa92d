#pragma once
// A decoded sound: interleaved 32-bit float samples at one rate, ready to mix.
#include <cstddef>
#include <vector>

namespace engine {

struct SoundBuffer {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // frames * channels values

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace engine
