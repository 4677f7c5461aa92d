#pragma once
// The outgoing scene spins twice while shrinking to nothing, then the incoming one spins in from
// nothing to full size.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionRotoZoom : public TransitionScene {
 public:
  static TransitionRotoZoom* create(float duration, Scene* incoming);

  std::string className() const override { return "TransitionRotoZoom"; }

 protected:
  TransitionRotoZoom() = default;
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;
};

}  // namespace engine
