#pragma once
// Moves a node by a fixed offset over a duration. Stackable: each update adds only this action's own
// progress since its last update, so moves by other actions (or by game code) at the same time add
// up instead of being overwritten.
#include "engine/action/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta);

  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy(float duration, Vec2 delta);
  // Where this action alone puts the node at t (before the others' moves are added).
  virtual Vec2 positionAt(float t) const;

  Vec2 delta_;
  Vec2 origin_;  // the position when the run started

 private:
  Vec2 drift_;     // what everybody else has moved the node by since the run started
  Vec2 previous_;  // the position this action set last
};

}  // namespace engine
