#pragma once
// Cross-fade (the incoming scene fades in over the outgoing one) and fade through black (the
// outgoing scene fades to black in the first half, the incoming one out of black in the second).
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
 public:
  enum class Style { CrossFade, ThroughBlack };
  static TransitionFade* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionFade"; }

 protected:
  explicit TransitionFade(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
