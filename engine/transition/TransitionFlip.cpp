/*
 * Draws a single picture per frame, the side now facing the viewer, and swaps sides at the middle,
 * when it is edge-on and has no width to show the change. Upright and level axes go through four
 * computed corners, the diagonal one through a transform.
 */
#include "engine/transition/TransitionFlip.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

TransitionFlip* TransitionFlip::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionFlip(style);
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionFlip::compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) {
  const Size size = designSize();
  const Vec2 centre{size.width / 2, size.height / 2};
  // Turned by 0..90 degrees: the outgoing side first, then the incoming side coming back.
  const bool firstHalf = t < 0.5f;
  // Rises from 0 to a quarter turn and falls back: t = 0.25 and t = 0.75 both give about 0.785, or
  // 45 degrees.
  const float turn = (firstHalf ? t : 1 - t) * 2 * 1.5707963f;
  const float squash = std::cos(turn);
  const float lift = 0.15f * std::sin(turn);  // perspective: the near edge grows
  const bool zoom =
      style_ == Style::ZoomAngular || style_ == Style::ZoomHorizontal || style_ == Style::ZoomVertical;
  const float z = zoom ? 1 - 0.5f * std::sin(turn) : 1;
  const Texture& picture = firstHalf ? outgoing : incoming;
  const float hw = size.width / 2 * z, hh = size.height / 2 * z;
  Vec2 corners[4];
  if (style_ == Style::Horizontal || style_ == Style::ZoomHorizontal) {
    // On a picture 800 wide without zoom, t = 0.25 gives x of about 283 instead of 400. The lift
    // is then about 0.106, making one side 1.106 times its height and the other 0.894.
    const float x = hw * squash;
    corners[0] = {centre.x - x, centre.y - hh * (1 - lift)};
    corners[1] = {centre.x + x, centre.y - hh * (1 + lift)};
    corners[2] = {centre.x - x, centre.y + hh * (1 - lift)};
    corners[3] = {centre.x + x, centre.y + hh * (1 + lift)};
  } else if (style_ == Style::Vertical || style_ == Style::ZoomVertical) {
    const float y = hh * squash;
    corners[0] = {centre.x - hw * (1 + lift), centre.y - y};
    corners[1] = {centre.x + hw * (1 + lift), centre.y - y};
    corners[2] = {centre.x - hw * (1 - lift), centre.y + y};
    corners[3] = {centre.x + hw * (1 - lift), centre.y + y};
  } else {
    // About the diagonal: turn 45 degrees, squash across, turn back.
    const AffineTransform toAxis = around(centre, 1, 1, 45);
    // Only the x scale is squashed, while z scales both. The lift is left out, since an affine
    // transform keeps opposite edges parallel.
    const AffineTransform squashed = around(centre, squash * z, z, 0);
    const AffineTransform back = around(centre, 1, 1, -45);
    const AffineTransform m = back.concat(squashed).concat(toAxis);
    drawWhole(renderer, picture, m);
    return;
  }
  drawRegion(renderer, picture, Rect{0, 0, size.width, size.height}, corners);
}

}  // namespace engine
