#pragma once
// The pause panel of the arcade games: a see-through full-screen colour layer holding a board and
// three buttons (Menu, Resume, Replay). It waits parked far off screen and is opened by moving it
// to the origin, so "is it open" is "does it stand at (0, 0)", as the games test it. The panel
// only says which button a touch hit; what each choice does (sounds, ads, what resumes) differs
// between the games and stays in each game.
#include "engine/base/Types.h"
#include "engine/node/LayerColor.h"

namespace engine {
class Sprite;
}  // namespace engine

class KOBPausePanel : public engine::LayerColor {
 public:
  enum Choice { None, Menu, Resume, Replay };

  // Parked, auto-released; add it to the game layer with the game's z-order.
  static KOBPausePanel* create();

  void applyOpen();
  void applyPark();
  bool fetchIsOpen() const;
  // The button whose picture's box holds `point` (scene coordinates, valid while the panel stands
  // at the origin), tested in the order Menu, Resume, Replay.
  Choice fetchChoice(engine::Vec2 point) const;
  engine::Sprite* fetchButton(Choice choice) const;

  static constexpr float kParkedX = 20000.0f, kParkedY = 20000.0f;
  static constexpr float kButtonScale = 0.8f;

 protected:
  KOBPausePanel() = default;
  bool init() override;

 private:
  engine::Sprite* menu_ = nullptr;
  engine::Sprite* resume_ = nullptr;
  engine::Sprite* replay_ = nullptr;
};
