#pragma once
// The pause panel of the arcade games: a see-through full-screen colour layer holding a board and
// three buttons (Menu, Resume, Replay). It waits parked far off screen and is opened by moving it
// to the origin, so "is it open" is "does it stand at (0, 0)", as the games test it.
//
// The panel also runs the pause itself, the same in every game: the pause button's sound, the game
// held, the panel opened and the button hidden; then Resume takes the game up again, Menu leaves
// by the game's way out and Replay presents a fresh game. What differs between the games (what is
// held and resumed, whether Menu asks for an interstitial, the button's sound) is their Game.
#include <functional>

#include "engine/base/Types.h"
#include "engine/node/LayerColor.h"

namespace engine {
class Layer;
class Node;
class Scene;
class Sprite;
}  // namespace engine

class KOBWayOut;

class KOBPausePanel : public engine::LayerColor {
 public:
  enum Choice { None, Menu, Resume, Replay };
  // Where the panel's Menu goes: through the main interstitial, or straight back.
  enum class MenuWay { WithInterstitial, Straight };

  // The game a panel pauses. The panel is the game layer's child, so the pointers live as long as
  // the panel does.
  struct Game {
    engine::Layer* layer = nullptr;       // its touches are switched on to reach the panel
    engine::Node* pauseButton = nullptr;  // hidden while the panel is open
    KOBWayOut* wayOut = nullptr;          // Menu and Replay take it, once
    const char* buttonSound = nullptr;
    MenuWay menuWay = MenuWay::WithInterstitial;
    std::function<void()> hold;                 // after the sound, before the panel opens
    std::function<void()> resume;               // after Resume's sound
    std::function<engine::Scene*()> freshGame;  // Replay's game; null when it cannot be built
  };

  // Parked, auto-released; add it to the game layer with the game's z-order.
  static KOBPausePanel* create();

  void applyGame(Game game);
  // The pause button: the sound, touches on, the game held, the panel open, the button hidden.
  void applyPause();
  // A touch that began at `point` while the panel is open: the choice under it is carried out.
  // False (and nothing done) while the panel is parked, so the game handles the touch itself.
  bool applyTouch(engine::Vec2 point);

  void applyOpen();
  void applyPark();
  bool fetchIsOpen() const;
  // The button whose picture's box holds `point` (scene coordinates, valid while the panel stands
  // at the origin), tested in the order Menu, Resume, Replay.
  Choice fetchChoice(engine::Vec2 point) const;
  engine::Sprite* fetchButton(Choice choice) const;

  static constexpr float kParkedX = 20000.0f, kParkedY = 20000.0f;
  static constexpr float kButtonScale = 0.8f;
  static constexpr float kReplayTransitionTime = 0.5f;

 protected:
  KOBPausePanel() = default;
  bool init() override;

 private:
  // The way out is taken by the panel's choice: the panel goes and the game takes no more touches.
  void closeForGood();

  engine::Sprite* menu_ = nullptr;
  engine::Sprite* resume_ = nullptr;
  engine::Sprite* replay_ = nullptr;
  Game game_;
};
