#pragma once
// The incoming scene comes in from one side: either over the outgoing scene, which stays put
// (Motion::Over), or pushing it out of the opposite side (Motion::Push).
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionMoveIn : public TransitionScene {
 public:
  enum class Style { FromBottom, FromLeft, FromRight, FromTop };
  enum class Motion { Over, Push };
  static TransitionMoveIn* create(float duration, Scene* incoming, Style style, Motion motion = Motion::Over);

  std::string className() const override { return "TransitionMoveIn"; }

 protected:
  TransitionMoveIn(Style style, Motion motion) : style_(style), motion_(motion) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
  Motion motion_;
};

}  // namespace engine
