/*
 * Sets TintTo's end colour from the start colour plus the deltas, afresh at each start.
 */
#include "engine/action/TintBy.h"

namespace engine {

TintBy* TintBy::create(float duration, int deltaR, int deltaG, int deltaB) {
  return autoreleased(new TintBy(duration, deltaR, deltaG, deltaB));
}

TintBy::TintBy(float duration, int deltaR, int deltaG, int deltaB)
    : TintTo(duration, Color3B{}), deltaR_(deltaR), deltaG_(deltaG), deltaB_(deltaB) {}

void TintBy::startWithTarget(Node* target) {
  TintTo::startWithTarget(target);
  // Left unclamped: red 200 plus 100 aims at 300, so it reaches 255 a little past halfway.
  endR_ = static_cast<float>(start_.r + deltaR_);
  endG_ = static_cast<float>(start_.g + deltaG_);
  endB_ = static_cast<float>(start_.b + deltaB_);
}

}  // namespace engine
