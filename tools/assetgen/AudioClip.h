#pragma once
// A mono sound being built: float samples at one fixed rate, plus the few whole-clip operations
// every sound of the game goes through (mixing layers at a time offset, edge fades, loudness).
// Kept as plain floats so layers can be summed freely and only the last step decides the level.
#include <cstddef>
#include <vector>

namespace assetgen {

class AudioClip {
 public:
  static constexpr int kRate = 44100;

  AudioClip() = default;
  explicit AudioClip(double seconds);

  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

  // Adds `other` scaled by `gain`, starting `atSeconds` into this clip; grows this clip if needed.
  void mix(const AudioClip& other, double atSeconds, float gain = 1.0f);
  // Appends `other` after the end of this clip.
  void append(const AudioClip& other);
  // Short linear ramps at both ends, so no clip starts or stops with a click.
  void fadeEdges(double inSeconds, double outSeconds);
  // Scales the clip so its highest peak is `peak` (a silent clip is left alone).
  void normalise(float peak);
  // Root-mean-square level of the whole clip.
  float rms() const;
  float peak() const;
  // Cuts leading and trailing stretches quieter than `threshold` (keeps `padSeconds` around them).
  void trimSilence(float threshold, double padSeconds);
  // Folds everything past `loopSeconds` back onto the start and cuts there, so a clip whose
  // notes ring past its end still loops without a seam.
  void wrapToLoop(double loopSeconds);
  // Keeps only `seconds` starting `fromSeconds` in (used to drop a filter's settling time).
  void keepRange(double fromSeconds, double seconds);

 private:
  std::vector<float> samples_;
};

}  // namespace assetgen
