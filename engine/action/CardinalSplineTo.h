#pragma once
// Moves a node along a cardinal spline through the given points (design points) over a duration.
// `tension` 0 gives a Catmull-Rom curve, 1 straight lines. The node goes to the first point at the
// start and ends exactly on the last. Stackable like MoveBy.
#include <vector>

#include "engine/action/ActionInterval.h"

namespace engine {

class CardinalSplineTo : public ActionInterval {
 public:
  static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension);

  void startWithTarget(Node* target) override;
  void update(float t) override;

  // The curve through `points` at t in 0..1 (exactly the last point at 1).
  static Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float t);

 protected:
  CardinalSplineTo(float duration, std::vector<Vec2> points, float tension);
  // Where the curve's point maps to in the parent: the curve itself here.
  virtual Vec2 place(Vec2 onCurve) const { return onCurve; }

  std::vector<Vec2> points_;
  float tension_;
  Vec2 origin_;  // the position when the run started

 private:
  Vec2 drift_;
  Vec2 previous_;
};

}  // namespace engine
