#pragma once
// The outgoing scene shrinks and jumps away to the left; the incoming scene jumps in from the right
// at half size and grows to full size.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionJumpZoom : public TransitionScene {
 public:
  static TransitionJumpZoom* create(float duration, Scene* incoming);

  std::string className() const override { return "TransitionJumpZoom"; }

 protected:
  TransitionJumpZoom() = default;
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;
};

}  // namespace engine
