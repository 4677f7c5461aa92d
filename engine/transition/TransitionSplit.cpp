/*
 * Cuts the picture into three strips and slides neighbouring strips in opposite directions, first
 * to carry the outgoing scene off the screen, then to bring the incoming one on.
 */
#include "engine/transition/TransitionSplit.h"

#include "engine/render/Renderer.h"

namespace engine {

TransitionSplit* TransitionSplit::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionSplit(style);
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionSplit::compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) {
  const Size size = designSize();
  constexpr int kParts = 3;
  // First half: the outgoing parts slide away; second half: the incoming parts slide back.
  const bool firstHalf = t < 0.5f;
  const Texture& picture = firstHalf ? outgoing : incoming;
  // Runs from 0 to 1 and back to 0, so t = 0.25 and t = 0.75 both give f = 0.5 and a shift of a
  // quarter of the screen. At t = 0.5 the shift is a whole screen, which hides the change of
  // picture.
  const float f = firstHalf ? t * 2 : 1 - (t - 0.5f) * 2;
  const float away = f * f;  // accelerates off, decelerates back
  for (int i = 0; i < kParts; ++i) {
    // Strips 0 and 2 go up or right, strip 1 down or left.
    const float sign = i % 2 == 0 ? 1.0f : -1.0f;
    Rect region;
    Vec2 shift;
    if (style_ == Style::Columns) {
      const float w = size.width / kParts;
      region = Rect{i * w, 0, w, size.height};
      shift = {0, sign * away * size.height};
    } else {
      const float h = size.height / kParts;
      region = Rect{0, i * h, size.width, h};
      shift = {sign * away * size.width, 0};
    }
    const Vec2 corners[4] = {{region.minX() + shift.x, region.minY() + shift.y},
                             {region.maxX() + shift.x, region.minY() + shift.y},
                             {region.minX() + shift.x, region.maxY() + shift.y},
                             {region.maxX() + shift.x, region.maxY() + shift.y}};
    drawRegion(renderer, picture, region, corners);
  }
}

}  // namespace engine
