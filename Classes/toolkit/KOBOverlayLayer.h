#pragma once
// What the two overlays (the language selection and the mini-game chooser) do alike: the back key
// gives the host's more-games button back to the screen beneath (shown on the title, hidden
// elsewhere) and silences the overlay's effects, and touches only track where the finger is, for
// the position line an overlay logs when a touch ends. The overlay's own buttons are menus, which
// claim their touches before any layer sees them.
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {
class Touch;
}  // namespace engine

class KOBOverlayLayer : public engine::Layer {
 public:
  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
  void onBackKey() override;

 protected:
  KOBOverlayLayer() = default;
  // The overlay's own log line for where a touch ended.
  virtual void logTouchEnded(engine::Vec2 point) = 0;

 private:
  engine::Vec2 touchPoint_;
};
