/*
 * Computes the easing curves as pure functions of t, with no shared state. The Out curves mirror
 * the In ones, and the InOut curves join two half-size pieces at t 0.5. Several curves return
 * their end values directly, because rounded float arithmetic could miss them slightly.
 */
#include "engine/action/EaseCurve.h"

#include <cmath>

namespace engine {
namespace ease {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultPeriod = 0.3f;

// A zero, negative or NaN period fails the test and becomes 0.3, so the elastic curves never
// divide by zero.
float usablePeriod(float period) { return period > 0 ? period : kDefaultPeriod; }
}  // namespace

float sineIn(float t) { return t == 1.0f ? 1.0f : 1.0f - std::cos(t * kPi / 2); }
float sineOut(float t) { return t == 1.0f ? 1.0f : std::sin(t * kPi / 2); }
float sineInOut(float t) { return t == 1.0f ? 1.0f : -0.5f * (std::cos(kPi * t) - 1.0f); }

// The negative term wins while t is small: the lowest value is about -0.1, near t 0.42.
float backIn(float t) {
  const float s = kBackOvershoot;
  return t * t * ((s + 1) * t - s);
}

float backOut(float t) {
  const float s = kBackOvershoot;
  const float u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

float backInOut(float t) {
  // Each half is scaled by 1/2, which would halve the pull back too; the larger factor brings it
  // back to about 10 %.
  const float s = kBackOvershoot * 1.525f;
  float u = t * 2;
  if (u < 1) return u * u * ((s + 1) * u - s) / 2;
  u -= 2;
  return u * u * ((s + 1) * u + s) / 2 + 1;
}

float elasticIn(float t, float period) {
  // The formula does not give exactly 0 at t 0: the oscillation still has an amplitude of 2^-10
  // there.
  if (t == 0.0f || t == 1.0f) return t;
  const float p = usablePeriod(period);
  // A quarter period of shift puts the sine at -1 when u is 0, so the negated product arrives at
  // 1.
  const float s = p / 4;
  const float u = t - 1;
  return -std::pow(2.0f, 10 * u) * std::sin((u - s) * kPi * 2 / p);
}

float elasticOut(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  const float p = usablePeriod(period);
  const float s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / p) + 1;
}

float elasticInOut(float t, float period) {
  if (t == 0.0f || t == 1.0f) return t;
  const float p = usablePeriod(period);
  const float s = p / 4;
  // u runs from -1 to 1, and both branches give 0.5 at u 0, so the halves join without a jump.
  const float u = t * 2 - 1;
  if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * kPi * 2 / p);
  return std::pow(2.0f, -10 * u) * std::sin((u - s) * kPi * 2 / p) * 0.5f + 1;
}

// Four parabolas with the same factor, 2.75 squared, meet at 1; their low points are 0, 0.75,
// 0.9375 and 0.984375, so each rebound is a quarter as high as the one before.
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    const float u = t - 1.5f / 2.75f;
    return 7.5625f * u * u + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    const float u = t - 2.25f / 2.75f;
    return 7.5625f * u * u + 0.9375f;
  }
  if (t >= 1.0f) return 1.0f;
  const float u = t - 2.625f / 2.75f;
  return 7.5625f * u * u + 0.984375f;
}

float bounceIn(float t) { return t == 1.0f ? 1.0f : 1.0f - bounceOut(1.0f - t); }

float bounceInOut(float t) {
  if (t < 0.5f) return (1.0f - bounceOut(1.0f - t * 2)) * 0.5f;
  return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

float powerIn(float t, float rate) { return std::pow(t, rate); }
// Rate 0 would divide by zero. With rate 2, t 0.25 gives 0.5.
float powerOut(float t, float rate) { return rate == 0 ? 1.0f : std::pow(t, 1.0f / rate); }

float powerInOut(float t, float rate) {
  const float u = t * 2;
  if (u < 1) return 0.5f * std::pow(u, rate);
  // The first half turned about the middle: with rate 2, t 0.25 gives 0.125 and t 0.75 gives
  // 0.875.
  return 1.0f - 0.5f * std::pow(2.0f - u, rate);
}

}  // namespace ease
}  // namespace engine
