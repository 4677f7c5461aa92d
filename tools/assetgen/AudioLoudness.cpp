/*
 * Measures a clip with libebur128 and scales it towards a target by measuring again after each
 * try. Gain and limiter work together: the gain sets the level, the limiter holds the peaks under
 * the ceiling, and the next measurement shows what the limiter took away.
 */
#include "AudioLoudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Peaks above the knee bend smoothly towards the ceiling; below it the clip passes unchanged.
void softLimit(std::vector<float>& samples, float ceiling) {
  const float knee = 0.7f * ceiling;
  const float room = ceiling - knee;
  for (float& s : samples) {
    // With a ceiling of 1 the knee is 0.7, and a sample of 1.0 becomes about 0.93; the curve
    // leaves the knee at slope 1, so there is no kink.
    const float a = std::fabs(s);
    if (a <= knee) continue;
    s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
  }
}

}  // namespace

double AudioLoudness::integrated(const AudioClip& clip) {
  ebur128_state* state = ebur128_init(1, AudioClip::kRate, EBUR128_MODE_I);
  if (!state) return -HUGE_VAL;
  double lufs = -HUGE_VAL;
  const size_t block = AudioClip::kRate * 4 / 10;
  const std::vector<float> padding(clip.size() < block ? block - clip.size() : 0, 0.0f);
  if (ebur128_add_frames_float(state, clip.samples().data(), clip.size()) != EBUR128_SUCCESS ||
      ebur128_add_frames_float(state, padding.data(), padding.size()) != EBUR128_SUCCESS ||
      ebur128_loudness_global(state, &lufs) != EBUR128_SUCCESS)
    lufs = -HUGE_VAL;
  ebur128_destroy(&state);
  return std::isfinite(lufs) ? lufs : -HUGE_VAL;
}

bool AudioLoudness::normalise(AudioClip& clip, double targetLufs, float ceiling) {
  const double measured = integrated(clip);
  if (!std::isfinite(measured)) return false;
  // Each round starts from this copy, so the limiter never works on its own output.
  const std::vector<float> original = clip.samples();
  double gainDb = targetLufs - measured;
  // The limiter takes a little loudness off the loudest lines; a few rounds win it back.
  for (int round = 0; round < 6; ++round) {
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    auto& s = clip.samples();
    for (size_t i = 0; i < s.size(); ++i) s[i] = original[i] * gain;
    softLimit(s, ceiling);
    const double now = integrated(clip);
    if (!std::isfinite(now)) break;
    if (std::fabs(now - targetLufs) < 0.1) break;
    // For a target of -16, a result of -16.5 adds 0.5 dB to the next round's gain.
    gainDb += targetLufs - now;
  }
  return true;
}

}  // namespace assetgen
