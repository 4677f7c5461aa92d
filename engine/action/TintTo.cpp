/*
 * Interpolates each colour channel in floating point and converts to bytes only when writing, so
 * rounding does not build up between updates.
 */
#include "engine/action/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/node/Node.h"

namespace engine {

namespace {
// Clamping comes before the narrowing cast, so an overshoot to 260 gives 255 instead of wrapping
// to 4.
uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

TintTo* TintTo::create(float duration, Color3B color) { return autoreleased(new TintTo(duration, color)); }

TintTo::TintTo(float duration, Color3B color)
    : ActionInterval(duration), endR_(color.r), endG_(color.g), endB_(color.b) {}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B{channel(lerp(start_.r, endR_, t)), channel(lerp(start_.g, endG_, t)),
                            channel(lerp(start_.b, endB_, t))});
}

}  // namespace engine
