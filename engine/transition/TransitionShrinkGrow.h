#pragma once
// The outgoing scene shrinks away towards the right while the incoming one grows from the left.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionShrinkGrow : public TransitionScene {
 public:
  enum class Style { Standard };
  static TransitionShrinkGrow* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionShrinkGrow"; }

 protected:
  explicit TransitionShrinkGrow(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
