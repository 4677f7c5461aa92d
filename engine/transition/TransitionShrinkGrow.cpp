/*
 * Shrinks the outgoing scene about a point two thirds across while growing the incoming one, drawn
 * on top, about a point one third across.
 */
#include "engine/transition/TransitionShrinkGrow.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionShrinkGrow* TransitionShrinkGrow::create(float duration, Scene* incoming) {
  auto* transition = new TransitionShrinkGrow();
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionShrinkGrow::compose(Renderer& renderer, float t, const Texture& outgoing,
                                   const Texture& incoming) {
  const Size size = designSize();
  // Fast at first, then slowing: t = 0.5 gives 0.75, so the outgoing scene is already at a quarter
  // of its size.
  const float eased = 1 - (1 - t) * (1 - t);
  drawWhole(renderer, outgoing, around({size.width * 2 / 3, size.height / 2}, 1 - eased, 1 - eased, 0));
  drawWhole(renderer, incoming, around({size.width / 3, size.height / 2}, eased, eased, 0));
}

}  // namespace engine
