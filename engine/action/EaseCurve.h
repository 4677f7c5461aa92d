#pragma once
// The easing curves: each maps progress t in 0..1 to eased progress, 0 at 0 and 1 at 1 (back and
// elastic overshoot in between). The named ease actions apply them; tests check them directly.
namespace engine {
namespace ease {

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// Overshoots by the classic 1.70158 (about 10 %).
float backIn(float t);
float backOut(float t);
float backInOut(float t);

// `period` is the oscillation period in units of the duration (0.3 is the usual default).
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

// t^rate, and its mirror images.
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

}  // namespace ease
}  // namespace engine
