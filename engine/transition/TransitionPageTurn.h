#pragma once
// The outgoing scene is turned over like a book page, from its right edge to the left, showing the
// page's grey back and the incoming scene underneath.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionPageTurn : public TransitionScene {
 public:
  static TransitionPageTurn* create(float duration, Scene* incoming);

  std::string className() const override { return "TransitionPageTurn"; }

 protected:
  TransitionPageTurn() = default;
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;
};

}  // namespace engine
