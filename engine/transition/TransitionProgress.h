#pragma once
// Wipes done with progress-timer shapes: a bar that grows or shrinks (from a corner, from the left,
// from the centre out, from the outside in, from the top down) or a radial sweep. The vertical wipe
// is what the game uses: the outgoing scene stays visible below a line that falls linearly from
// the top to the bottom of the screen over the duration, the incoming scene shows above it.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionProgress : public TransitionScene {
 public:
  enum class Style {
    Corner,
    Horizontal,
    InsideOut,
    OutsideIn,
    RadialCounterClockwise,
    RadialClockwise,
    Vertical
  };
  static TransitionProgress* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionProgress"; }

 protected:
  explicit TransitionProgress(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
