#pragma once
// Registers one sound asset with the generator: the family's render function makes the clip, the
// job finishes it the same way for every sound (edge fades, a common peak level) and encodes it in
// the container its file name asks for.
#include <functional>
#include <string>

#include "AudioClip.h"

namespace assetgen {

struct SoundFinish {
  float peak = 0.89f;     // about -1 dBFS: loud enough, never clipping after encoding
  double fadeIn = 0.002;  // seconds; 0 for loops that must start at full level
  double fadeOut = 0.01;
  // Loudness ceiling: a long, dense sound (a hum, a buzz) reaching the peak would stand out far
  // above the short ones, so its level is lowered until its RMS is at most this.
  float maxRms = 0.2f;
  // When below 0, the clip is levelled by loudness instead: brought to this many LUFS with its
  // peaks kept under `peak`, and its loudness before and after is printed (the voice lines).
  double loudness = 0.0;
};

// `render` fills the clip; returning false (after printing why) fails the job.
void addSound(const std::string& family, const std::string& recipe, const std::string& file,
              std::function<bool(AudioClip&)> render, SoundFinish finish = {});

}  // namespace assetgen
