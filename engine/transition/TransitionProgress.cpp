/*
 * Wipes by laying one picture whole and drawing the other over it through a progress timer. The
 * style decides which picture is cut to shape and whether the shape grows or shrinks; t then sets
 * the percentage. Sprite and timer are made anew on each call, so nothing carries over between
 * frames except the style.
 */
#include "engine/transition/TransitionProgress.h"

#include "engine/effects/ProgressTimer.h"
#include "engine/node/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

TransitionProgress* TransitionProgress::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionProgress(style);
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionProgress::compose(Renderer& renderer, float t, const Texture& outgoing,
                                 const Texture& incoming) {
  // Which picture is the shape, and whether it grows (the incoming one over the outgoing) or
  // shrinks (the outgoing one over the incoming).
  bool grows = false;
  bool radial = false, reverse = false;
  Vec2 midpoint{0.5f, 0.5f}, rate{1, 1};
  switch (style_) {
    case Style::Corner:
      grows = true;
      midpoint = {0, 0};
      break;
    case Style::Horizontal:
      // The outgoing bar shrinks towards its midpoint at the right edge, so the incoming scene
      // appears from the left. The zero in rate keeps the full height.
      midpoint = {1, 0};
      rate = {1, 0};
      break;
    case Style::InsideOut:
      // Midpoint and rate keep their defaults, so the shape changes about the centre in both
      // directions.
      grows = true;
      break;
    case Style::OutsideIn:
      break;
    case Style::RadialCounterClockwise:
      radial = true;
      break;
    case Style::RadialClockwise:
      radial = true;
      reverse = true;
      break;
    case Style::Vertical:
      midpoint = {0, 0};
      rate = {0, 1};
      break;
  }
  const Texture& under = grows ? outgoing : incoming;
  const Texture& shape = grows ? incoming : outgoing;
  drawWhole(renderer, under, AffineTransform{});
  const Size size = designSize();
  Sprite* sprite =
      Sprite::createWithTexture(const_cast<Texture*>(&shape), Rect{0, 0, size.width, size.height});
  ProgressTimer* timer = ProgressTimer::create(sprite);
  timer->setType(radial ? ProgressTimer::Type::Radial : ProgressTimer::Type::Bar);
  timer->setMidpoint(midpoint);
  timer->setBarChangeRate(rate);
  timer->setReverseDirection(reverse);
  // At t = 0.25 a growing shape stands at 25 percent and a shrinking one at 75.
  timer->setPercentage(grows ? 100 * t : 100 * (1 - t));
  timer->setPosition(size.width / 2, size.height / 2);
  DrawContext ctx;
  ctx.renderer = &renderer;
  // Drawn directly with its own context, without joining a scene.
  timer->visit(ctx);
}

}  // namespace engine
