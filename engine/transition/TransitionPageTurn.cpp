#include "engine/transition/TransitionPageTurn.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* incoming) {
  auto* transition = new TransitionPageTurn();
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionPageTurn::compose(Renderer& renderer, float t, const Texture& outgoing,
                                 const Texture& incoming) {
  const Size size = designSize();
  const float w = size.width, h = size.height;
  drawWhole(renderer, incoming, AffineTransform{});
  // The fold runs from the right edge to the left; the page right of it lies folded over to the
  // left of it, mirrored, so the flap is as wide as the part already turned.
  const float fold = w * (1 - t);
  if (fold <= 0) return;
  const Vec2 flat[4] = {{0, 0}, {fold, 0}, {0, h}, {fold, h}};
  drawRegion(renderer, outgoing, Rect{0, 0, fold, h}, flat);
  const float flapWidth = std::min(w - fold, fold);
  if (flapWidth <= 0) return;
  // The back of the page: the part next to the fold, mirrored, greyed like paper seen from behind.
  const Rect back{fold, 0, flapWidth, h};
  const Vec2 flap[4] = {{fold, 0}, {fold - flapWidth, 0}, {fold, h}, {fold - flapWidth, h}};
  drawRegion(renderer, outgoing, back, flap, Color4B{150, 150, 150, 255});
}

}  // namespace engine
