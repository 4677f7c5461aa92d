/*
 * Blends the two scene pictures by opacity alone, with progress t setting the alpha.
 */
#include "engine/transition/TransitionFade.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionFade(style);
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionFade::compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) {
  const AffineTransform still;
  if (style_ == Style::CrossFade) {
    drawWhole(renderer, outgoing, still);
    drawWhole(renderer, incoming, still, withAlpha(t));
    return;
  }
  // Over the black the frame was cleared to.
  if (t < 0.5f) {
    // At t = 0.25 alpha is 0.5. Both branches reach 0 at t = 0.5, so the pictures swap on a fully
    // black frame.
    drawWhole(renderer, outgoing, still, withAlpha(1 - 2 * t));
  } else {
    drawWhole(renderer, incoming, still, withAlpha(2 * t - 1));
  }
}

}  // namespace engine
