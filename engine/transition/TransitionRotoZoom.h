#pragma once
// The outgoing scene spins twice while shrinking to nothing, then the incoming one spins in from
// nothing to full size.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionRotoZoom : public TransitionScene {
 public:
  enum class Style { Standard };
  static TransitionRotoZoom* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionRotoZoom"; }

 protected:
  explicit TransitionRotoZoom(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
