#pragma once
// Moves a node by an offset in `jumps` parabolic hops of `height` (negative: dips). Stackable like
// MoveBy.
#include "engine/action/MoveBy.h"

namespace engine {

class JumpBy : public MoveBy {
 public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps);

 protected:
  JumpBy(float duration, Vec2 delta, float height, int jumps);
  Vec2 positionAt(float t) const override;
  // The hop's height above the straight line at t.
  float hopAt(float t) const;

 private:
  float height_;
  int jumps_;
};

}  // namespace engine
