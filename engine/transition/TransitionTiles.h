#pragma once
// The outgoing scene breaks into tiles that shrink away in a wave sweeping in one direction, or
// that turn off one by one in a shuffled (always the same) order, uncovering the incoming scene.
#include <vector>

#include "engine/transition/TransitionScene.h"

namespace engine {

class TransitionTiles : public TransitionScene {
 public:
  enum class Style { TowardsBottomLeft, Downwards, TowardsTopRight, Upwards, TurnOff };
  static TransitionTiles* create(float duration, Scene* incoming, Style style);

  std::string className() const override { return "TransitionTiles"; }

 protected:
  explicit TransitionTiles(Style style) : style_(style) {}
  void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) override;

 private:
  static constexpr int kColumns = 12, kRows = 16;  // 64-point tiles over the design area

  Style style_;
  std::vector<int> turnOffOrder_;  // tile indices, in the order they turn off
};

}  // namespace engine
