#pragma once
// The outgoing scene is turned over like a book page, from its right edge to the left, showing the
// page's grey back and the incoming scene underneath.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionPageTurn : public TransitionScene {
 public:
  enum class Style { Forwards };
  static TransitionPageTurn* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionPageTurn"; }

 protected:
  explicit TransitionPageTurn(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
