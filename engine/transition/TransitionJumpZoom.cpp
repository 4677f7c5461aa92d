#include "engine/transition/TransitionJumpZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* incoming) {
  auto* transition = new TransitionJumpZoom();
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionJumpZoom::compose(Renderer& renderer, float t, const Texture& outgoing,
                                 const Texture& incoming) {
  const Size size = designSize();
  const Vec2 centre{size.width / 2, size.height / 2};
  auto phase = [t](float from, float to) { return std::clamp((t - from) / (to - from), 0.0f, 1.0f); };
  auto arc = [](float f) { return std::sin(f * 3.14159265f) * 0.25f; };  // jump height, a share of the height
  // Outgoing: shrink to half (0..0.3), then jump off to the left (0.3..0.6).
  if (t < 0.6f) {
    const float shrink = 1 - 0.5f * phase(0, 0.3f);
    const float jump = phase(0.3f, 0.6f);
    drawWhole(renderer, outgoing,
              around(centre, shrink, shrink, 0, {-jump * size.width, arc(jump) * size.height}));
  }
  // Incoming: jump in from the right at half size (0.4..0.7), then grow to full size (0.7..1).
  if (t > 0.4f) {
    const float jump = phase(0.4f, 0.7f);
    const float grow = 0.5f + 0.5f * phase(0.7f, 1);
    drawWhole(renderer, incoming,
              around(centre, grow, grow, 0, {(1 - jump) * size.width, arc(jump) * size.height}));
  }
}

}  // namespace engine
