#pragma once
// Moves a node to a position over a duration. The offset is fixed when the run starts (end minus the
// position then) and the move stacks like MoveBy: a move-to combined with another move ends at its
// target plus the other move's offset.
#include "engine/action/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Vec2 position);

  void startWithTarget(Node* target) override;
  // Where the next run ends: a move kept to be run again (a camera stepping every frame) goes
  // somewhere new each time. Refused (a log line) while the move runs: its end is its last step.
  void setEnd(Vec2 position);
  Vec2 getEnd() const { return end_; }

 protected:
  MoveTo(float duration, Vec2 position);
  Vec2 positionAt(float t) const override;

 private:
  Vec2 end_;
};

}  // namespace engine
