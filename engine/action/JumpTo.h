#pragma once
// Jumps a node to a position in `jumps` hops of `height`; the offset is fixed when the run starts.
// Stackable like MoveBy.
#include "engine/action/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, Vec2 position, float height, int jumps);

  void startWithTarget(Node* target) override;

 protected:
  JumpTo(float duration, Vec2 position, float height, int jumps);
  Vec2 positionAt(float t) const override;

 private:
  Vec2 end_;
};

}  // namespace engine
