/*
 * Moves a node along a smooth curve through a list of points. Each update evaluates the curve at
 * t, maps the result through the virtual place(), adds drift_ and sets the position. previous_
 * remembers what was set, so the next update can tell movement made by others from its own.
 */
#include "engine/action/CardinalSplineTo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/node/Node.h"

namespace engine {

CardinalSplineTo* CardinalSplineTo::create(float duration, std::vector<Vec2> points, float tension) {
  return autoreleased(new CardinalSplineTo(duration, std::move(points), tension));
}

CardinalSplineTo::CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
    : ActionInterval(duration), points_(std::move(points)), tension_(tension) {
  if (points_.empty()) log("CardinalSplineTo: created without points; it does not move the node");
}

// Progress outside 0..1 is held at the first or last point, so an overshooting ease does not leave
// the curve.
Vec2 CardinalSplineTo::pointOnSpline(const std::vector<Vec2>& points, float tension, float t) {
  if (points.empty()) return {};
  const size_t n = points.size();
  if (n == 1) return points[0];
  const size_t last = n - 1;
  const float segment = 1.0f / static_cast<float>(last);
  size_t p = 0;
  float u = 0;
  if (t >= 1.0f) {
    p = last - 1;
    u = 1.0f;
  } else if (t > 0.0f) {
    // Every segment gets equal time: with 5 points, t = 0.625 gives segment 2 at u = 0.5. The min
    // keeps rounding near 1 from selecting a segment past the end.
    p = std::min(static_cast<size_t>(t / segment), last - 1);
    u = (t - segment * static_cast<float>(p)) / segment;
  }
  // The end points stand in for the missing neighbours at both ends.
  const Vec2 p0 = points[p == 0 ? 0 : p - 1];
  const Vec2 p1 = points[p];
  const Vec2 p2 = points[std::min(p + 1, last)];
  const Vec2 p3 = points[std::min(p + 2, last)];
  if (u == 1.0f) return p2;

  // Hermite blend with tangents s (p[i+1] - p[i-1]).
  const float s = (1.0f - tension) / 2.0f;
  const float u2 = u * u, u3 = u2 * u;
  const float b1 = s * (-u3 + 2 * u2 - u);
  const float b2 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
  const float b3 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
  const float b4 = s * (u3 - u2);
  return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

void CardinalSplineTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  origin_ = previous_ = target->getPosition();
  drift_ = {};
}

void CardinalSplineTo::update(float t) {
  if (!target_ || points_.empty()) return;
  // If the last update set x = 10 and the node is now at 13, drift_.x grows by 3 and stays in
  // later positions.
  drift_ += target_->getPosition() - previous_;
  const Vec2 p = place(pointOnSpline(points_, tension_, t)) + drift_;
  target_->setPosition(p);
  previous_ = p;
}

}  // namespace engine
