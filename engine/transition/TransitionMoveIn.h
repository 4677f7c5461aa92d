#pragma once
// The incoming scene moves in from one side and covers the outgoing scene, which stays put.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionMoveIn : public TransitionScene {
 public:
  enum class Style { FromBottom, FromLeft, FromRight, FromTop };
  static TransitionMoveIn* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionMoveIn"; }

 protected:
  explicit TransitionMoveIn(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
