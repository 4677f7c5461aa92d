#pragma once
// The outgoing scene shrinks away towards the right while the incoming one grows from the left.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionShrinkGrow : public TransitionScene {
 public:
  static TransitionShrinkGrow* create(float duration, Scene* incoming);

  std::string className() const override { return "TransitionShrinkGrow"; }

 protected:
  TransitionShrinkGrow() = default;
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;
};

}  // namespace engine
