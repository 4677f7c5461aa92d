#pragma once
// The scene turns over like a card: the outgoing scene turns away to edge-on in the first half, the
// incoming one turns in from edge-on in the second, about the vertical, horizontal or a diagonal
// axis; the zooming kinds also shrink to half size at the middle.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionFlip : public TransitionScene {
 public:
  enum class Style { Angular, Horizontal, Vertical, ZoomAngular, ZoomHorizontal, ZoomVertical };
  static TransitionFlip* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionFlip"; }

 protected:
  explicit TransitionFlip(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
