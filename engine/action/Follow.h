#pragma once
// Keeps a followed node centred in the view by moving the action's node (a layer that contains the
// followed node): every frame the layer's position becomes the view's centre minus the followed
// node's position. No bounds. Ends by itself when the followed node is gone.
#include "engine/action/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Follow : public Action {
 public:
  // `viewSize`: the visible design area (the director's window size when left empty).
  static Follow* create(Node* followed, Size viewSize = Size{});

  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  void update(float t) override { (void)t; }

 protected:
  Follow(Node* followed, Size viewSize);

 private:
  WeakRef<Node> followed_;
  Size viewSize_;
  Vec2 centre_;
};

}  // namespace engine
