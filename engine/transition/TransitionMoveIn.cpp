#include "engine/transition/TransitionMoveIn.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionMoveIn* TransitionMoveIn::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionMoveIn(style);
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
  drawWhole(renderer, outgoing, AffineTransform{});
  drawWhole(renderer, incoming, around({0, 0}, 1, 1, 0, start * (1 - eased)));
}

}  // namespace engine
