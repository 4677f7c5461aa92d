#pragma once
// The outgoing scene splits into three columns (or rows) that slide off alternately up and down (or
// left and right); then the incoming scene's columns (rows) slide back in.
#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionSplit : public TransitionScene {
 public:
  enum class Style { Columns, Rows };
  static TransitionSplit* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionSplit"; }

 protected:
  explicit TransitionSplit(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  Style style_;
};

}  // namespace engine
