#pragma once
// A decoded sound: interleaved 16-bit samples at one rate, ready to mix. Sixteen bits are what
// the game's files hold and half the memory of floats: the title music alone is megabytes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SoundBuffer {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // frames * channels values

  static constexpr float kFullScale = 32768.0f;
  static float toFloat(int16_t sample) { return static_cast<float>(sample) / kFullScale; }
  // -1..1 to a sample (rounded; outside the range clipped).
  static int16_t fromFloat(float value) {
    const float scaled = std::round(value * kFullScale);
    return static_cast<int16_t>(std::clamp(scaled, -kFullScale, kFullScale - 1.0f));
  }

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

}  // namespace engine
