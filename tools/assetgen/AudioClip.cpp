/*
 * Sums layers into one growing float buffer, then cuts, folds, fades or scales that buffer as a
 * whole. Times arrive in seconds and become sample indexes through kRate, so 0.5 s is index 22050.
 * Sums may pass 1.0 on the way because nothing here clamps them; normalise sets the level, so a
 * mix made after it changes the peak again.
 */
#include "AudioClip.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

AudioClip::AudioClip(double seconds)
    : samples_(static_cast<size_t>(std::max(0.0, std::round(seconds * kRate))), 0.0f) {}

void AudioClip::mix(const AudioClip& other, double atSeconds, float gain) {
  const size_t offset = static_cast<size_t>(std::max(0.0, std::round(atSeconds * kRate)));
  if (samples_.size() < offset + other.size()) samples_.resize(offset + other.size(), 0.0f);
  for (size_t i = 0; i < other.size(); ++i) samples_[offset + i] += gain * other.samples_[i];
}

// seconds() divides the sample count by kRate and mix multiplies it back; the rounding there
// recovers the exact count, so the join has no gap or overlap.
void AudioClip::append(const AudioClip& other) { mix(other, seconds()); }

void AudioClip::fadeEdges(double inSeconds, double outSeconds) {
  const size_t n = samples_.size();
  const size_t in = std::min(n, static_cast<size_t>(inSeconds * kRate));
  const size_t out = std::min(n, static_cast<size_t>(outSeconds * kRate));
  // The outermost sample is scaled to exactly 0. A zero length skips the loop, so it never divides
  // by zero.
  for (size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples_[n - 1 - i] *= static_cast<float>(i) / out;
}

float AudioClip::peak() const {
  float p = 0.0f;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

float AudioClip::rms() const {
  if (samples_.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / samples_.size()));
}

void AudioClip::normalise(float target) {
  const float p = peak();
  if (p < 1e-9f) return;
  const float k = target / p;
  for (float& s : samples_) s *= k;
}

void AudioClip::trimSilence(float threshold, double padSeconds) {
  const size_t n = samples_.size();
  size_t first = 0;
  while (first < n && std::fabs(samples_[first]) < threshold) ++first;
  if (first == n) return;  // all quiet: leave it for the caller to notice
  size_t last = n - 1;
  while (last > first && std::fabs(samples_[last]) < threshold) --last;
  const size_t pad = static_cast<size_t>(padSeconds * kRate);
  const size_t begin = first > pad ? first - pad : 0;
  const size_t end = std::min(n, last + 1 + pad);
  samples_ = std::vector<float>(samples_.begin() + begin, samples_.begin() + end);
}

void AudioClip::wrapToLoop(double loopSeconds) {
  const size_t loop = static_cast<size_t>(std::round(loopSeconds * kRate));
  if (loop == 0) return;
  // Sources lie at or past `loop` and targets before it, so no sample is folded twice. With loop =
  // 4, samples 4 and 8 both land on 0.
  for (size_t i = loop; i < samples_.size(); ++i) samples_[i % loop] += samples_[i];
  samples_.resize(loop, 0.0f);
}

void AudioClip::keepRange(double fromSeconds, double seconds) {
  const size_t begin = std::min(samples_.size(), static_cast<size_t>(std::round(fromSeconds * kRate)));
  const size_t end = std::min(samples_.size(), begin + static_cast<size_t>(std::round(seconds * kRate)));
  samples_ = std::vector<float>(samples_.begin() + begin, samples_.begin() + end);
}

}  // namespace assetgen
