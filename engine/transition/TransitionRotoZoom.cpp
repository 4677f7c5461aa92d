/*
 * Spins one scene at a time about the middle of the screen, the outgoing one in the first half and
 * the incoming one in the second.
 */
#include "engine/transition/TransitionRotoZoom.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* incoming) {
  auto* transition = new TransitionRotoZoom();
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionRotoZoom::compose(Renderer& renderer, float t, const Texture& outgoing,
                                 const Texture& incoming) {
  const Size size = designSize();
  const Vec2 centre{size.width / 2, size.height / 2};
  if (t < 0.5f) {
    const float f = t * 2;
    drawWhole(renderer, outgoing, around(centre, 1 - f, 1 - f, 720 * f));
  } else {
    // Scale and angle run backwards from the first half: t = 0.75 gives f = 0.5, half size at 360
    // degrees, and t = 1 ends upright at full size.
    const float f = (t - 0.5f) * 2;
    drawWhole(renderer, incoming, around(centre, f, f, 720 * (1 - f)));
  }
}

}  // namespace engine
