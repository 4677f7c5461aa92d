#pragma once
// The incoming scene slides in from one side and pushes the outgoing scene out the other side.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionSlideIn : public TransitionScene {
 public:
  enum class Style { FromBottom, FromLeft, FromRight, FromTop };
  static TransitionSlideIn* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionSlideIn"; }

 protected:
  explicit TransitionSlideIn(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
