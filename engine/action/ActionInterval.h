#pragma once
// An action that takes time: it accumulates the dt of its steps and maps the elapsed time to
// update(t), t from 0 to 1. The step that reaches the duration passes exactly t = 1, so every
// interval action ends exactly on its target value.
#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }

  // Times within this of the duration count as reached, so summed float frame times never push the
  // end into a later frame.
  static constexpr double kTimeSlack = 1e-5;

 protected:
  explicit ActionInterval(float duration);

  // a + (b - a) t, and exactly b at t = 1.
  static float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

 private:
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace engine
