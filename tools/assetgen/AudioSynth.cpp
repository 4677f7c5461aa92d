/*
 * Computes clips sample by sample from oscillators, noise, decaying partials and a delay line, and
 * filters, repeats or modulates existing clips in place. tone and noise shape their samples with
 * Envelope::gain, while bell and pluck decay by their own arithmetic and end with fadeEdges. The
 * three filters share runBiquad. Phase, filter memory and random state are locals, so nothing
 * carries over from one call to the next.
 */
#include "AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = AudioClip::kRate;

// Smooths the corner of a hard-edged wave where it jumps, which removes most of the aliasing
// that would otherwise make square and saw tones sound harsh (poly-BLEP).
double polyBlep(double phase, double step) {
  // Within one step of the wrap the correction bends both sides to meet: at phase 0 it returns -1,
  // so a saw starting at -1 becomes 0, and just before 1 it nears +1, pulling the saw's +1 to 0 as
  // well.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double waveSample(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * kPi * phase);
    case Wave::Triangle:
      return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::Square: {
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += polyBlep(phase, step);
      v -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
      return v * 0.7;
    }
    case Wave::Saw:
      return (2.0 * phase - 1.0 - polyBlep(phase, step)) * 0.7;
  }
  return 0.0;
}

// Small, seedable generator: the same seed gives the same noise on every machine.
struct XorShift {
  uint32_t state;
  // Xorshift can't leave a state of zero, so seed 0 is swapped for a fixed nonzero value.
  explicit XorShift(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

enum class FilterKind { Low, High, Band };

// One biquad section (the well-known cookbook forms), its coefficients refreshed every few
// samples while the cut-off glides.
void runBiquad(AudioClip& clip, FilterKind kind, double fromHz, double toHz, double q) {
  auto& s = clip.samples();
  const size_t n = s.size();
  if (n == 0) return;
  double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const double nyquistGuard = kRate * 0.45;
  for (size_t i = 0; i < n; ++i) {
    // True at sample 0, so the coefficients are set before their first use. The x and y history
    // carries over each refresh, so the filter does not restart.
    if (i % 16 == 0) {
      const double frac = static_cast<double>(i) / n;
      // Equal time gives equal ratios: 400 to 1600 Hz passes 800 Hz halfway. Both frequencies must
      // be above zero, and the cap keeps the cut-off below half the sample rate.
      const double hz = std::min(nyquistGuard, fromHz * std::pow(toHz / fromHz, frac));
      const double w = 2.0 * kPi * hz / kRate;
      const double alpha = std::sin(w) / (2.0 * q);
      const double cw = std::cos(w);
      const double a0 = 1.0 + alpha;
      switch (kind) {
        case FilterKind::Low:
          b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = (1.0 - cw) / 2.0;
          break;
        case FilterKind::High:
          b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = (1.0 + cw) / 2.0;
          break;
        case FilterKind::Band:
          b0 = alpha, b1 = 0.0, b2 = -alpha;
          break;
      }
      b0 /= a0, b1 /= a0, b2 /= a0;
      a1 = -2.0 * cw / a0;
      a2 = (1.0 - alpha) / a0;
    }
    const double x = s[i];
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    s[i] = static_cast<float>(y);
  }
}

}  // namespace

double Envelope::gain(double t, double length) const {
  double g;
  if (t < attack) {
    g = t / attack;
  } else {
    // Equals 1 when t reaches attack, so it joins the rise without a jump. With attack 0, t from 0
    // up comes straight here and nothing divides by zero.
    g = sustain + (1.0 - sustain) * std::exp(-(t - attack) / std::max(1e-6, decay));
  }
  const double left = length - t;
  if (release > 0.0 && left < release) g *= std::max(0.0, left / release);
  return g;
}

double AudioSynth::noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

AudioClip AudioSynth::tone(double seconds, double fromHz, double toHz, Wave wave, const Envelope& env,
                           double vibratoHz, double vibratoDepth) {
  AudioClip clip(seconds);
  auto& s = clip.samples();
  double phase = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = i / kRate;
    // A glide from 130 to 45 Hz passes about 76.5 Hz at half time, the geometric mean; equal
    // frequencies give a ratio of 1 and a steady pitch.
    double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    if (vibratoDepth != 0.0) hz *= std::pow(2.0, vibratoDepth / 12.0 * std::sin(2.0 * kPi * vibratoHz * t));
    const double step = hz / kRate;
    s[i] = static_cast<float>(waveSample(wave, phase, step) * env.gain(t, seconds));
    // Phase is accumulated because hz changes: deriving it from t and the current hz would make it
    // jump. The wrap keeps it within the one cycle waveSample expects.
    phase += step;
    phase -= std::floor(phase);
  }
  return clip;
}

AudioClip AudioSynth::noise(double seconds, const Envelope& env, uint32_t seed) {
  AudioClip clip(seconds);
  XorShift rng(seed);
  auto& s = clip.samples();
  for (size_t i = 0; i < s.size(); ++i) s[i] = rng.next() * static_cast<float>(env.gain(i / kRate, seconds));
  return clip;
}

AudioClip AudioSynth::bell(double seconds, double hz, double decay, double brightness) {
  // Partial ratios of a small bell; each partial rings shorter the higher it sits.
  static const double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.40};
  static const double levels[] = {1.0, 0.45, 0.35, 0.2, 0.12};
  AudioClip clip(seconds);
  auto& s = clip.samples();
  for (int p = 0; p < 5; ++p) {
    const double f = hz * ratios[p];
    if (f > kRate * 0.45) continue;
    const double level = levels[p] * (p == 0 ? 1.0 : brightness);
    const double tau = decay / (1.0 + p * 0.8);
    for (size_t i = 0; i < s.size(); ++i) {
      const double t = i / kRate;
      const double attack = std::min(1.0, t / 0.002);
      s[i] += static_cast<float>(level * attack * std::exp(-t / tau) * std::sin(2.0 * kPi * f * t));
    }
  }
  clip.fadeEdges(0.0, std::min(0.02, seconds / 4));
  return clip;
}

AudioClip AudioSynth::pluck(double seconds, double hz, double damping, uint32_t seed) {
  AudioClip clip(seconds);
  // The delay line's length sets the pitch, rounded to a whole number of samples, so high notes
  // are tuned more coarsely.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(std::round(kRate / hz)));
  std::vector<float> line(period);
  XorShift rng(seed);
  for (float& v : line) v = rng.next();
  // Soften the first burst so the attack is a pluck, not a scratch.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 1; i < period; ++i) line[i] = 0.5f * (line[i] + line[i - 1]);
  auto& s = clip.samples();
  const float keep = static_cast<float>(0.5 * damping);
  size_t pos = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t nextPos = (pos + 1) % period;
    const float out = line[pos];
    // Averaging neighbours wears away high frequencies on each trip round the line, so the tone
    // mellows as it fades; damping below 1 adds loss at all pitches.
    line[pos] = keep * (line[pos] + line[nextPos]);
    s[i] = out;
    pos = nextPos;
  }
  clip.fadeEdges(0.001, std::min(0.05, seconds / 4));
  return clip;
}

void AudioSynth::lowpass(AudioClip& clip, double fromHz, double toHz, double q) {
  runBiquad(clip, FilterKind::Low, fromHz, toHz, q);
}

void AudioSynth::highpass(AudioClip& clip, double fromHz, double toHz, double q) {
  runBiquad(clip, FilterKind::High, fromHz, toHz, q);
}

void AudioSynth::bandpass(AudioClip& clip, double fromHz, double toHz, double q) {
  runBiquad(clip, FilterKind::Band, fromHz, toHz, q);
}

void AudioSynth::echo(AudioClip& clip, double delay, double feedback, int repeats) {
  // Each repeat is mixed from this copy, since mixing clip into itself would echo the echoes.
  // Feedback 0.22 with two repeats gives gains 0.22 and 0.0484.
  const AudioClip dry = clip;
  double gain = 1.0;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    clip.mix(dry, delay * r, static_cast<float>(gain));
  }
}

void AudioSynth::tremolo(AudioClip& clip, double hz, double depth) {
  auto& s = clip.samples();
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = i / kRate;
    // Gain swings between 1 and 1 - depth, starting at 1: depth 0.4 dips to 0.6.
    s[i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 - std::cos(2.0 * kPi * hz * t)));
  }
}

}  // namespace assetgen
