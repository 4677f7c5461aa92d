/*
 * Slides the incoming picture from one full screen away to its resting place, with or without
 * moving the outgoing one along.
 */
#include "engine/transition/TransitionMoveIn.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* incoming, Style style, Motion motion) {
  auto* transition = new TransitionMoveIn(style, motion);
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionMoveIn::compose(Renderer& renderer, float t, const Texture& outgoing,
                               const Texture& incoming) {
  const Size size = designSize();
  // Fast at first, slowing to a stop: t = 0.5 already gives 0.75.
  const float eased = 1 - (1 - t) * (1 - t);  // arrives gently
  Vec2 start;
  switch (style_) {
    case Style::FromBottom:
      start = {0, -size.height};
      break;
    case Style::FromLeft:
      start = {-size.width, 0};
      break;
    case Style::FromRight:
      start = {size.width, 0};
      break;
    case Style::FromTop:
      start = {0, size.height};
      break;
  }
  if (motion_ == Motion::Over) {
    drawWhole(renderer, outgoing, AffineTransform{});
    // The remaining offset: from the left on a width of 800, start is -800 and t = 0.5 leaves
    // -200.
    drawWhole(renderer, incoming, around({0, 0}, 1, 1, 0, start * (1 - eased)));
    return;
  }
  // Both move together: the incoming scene pushes the outgoing one out of the opposite side.
  const Vec2 shift = start * (-eased);
  drawWhole(renderer, outgoing, around({0, 0}, 1, 1, 0, shift));
  // The two offsets differ by exactly start, one screen, so the pictures stay edge to edge
  // throughout.
  drawWhole(renderer, incoming, around({0, 0}, 1, 1, 0, start + shift));
}

}  // namespace engine
