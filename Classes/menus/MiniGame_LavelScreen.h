#pragma once
// The mini-game chooser overlay that the title screen, the salon chooser and the two salon scenes
// put over themselves: a dimmed screen, a pop-up with six spinning game buttons and a close button.
// A game is pushed on top of the opener, so leaving it with a pop brings back the opener with the
// chooser still open. Closing parks the overlay far off screen, where it stays a child of its
// opener (its timer keeps running and it still hears the back key).
//
// The chooser is left once. Its ways out are a game button, its close button, and the back key
// and the host's message, which its opener answers by closing it. A game is pushed only at the
// next frame, so a back key or a second finger in the frame it was chosen would still find the
// chooser open: the first way out taken claims the chooser and the others do nothing. Back from
// the game, the chooser is open again and can be left again.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "toolkit/KOBOverlayLayer.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

class KOBButton;
class KOBButtonImage;
class KOBImage;

class MiniGame_LavelScreen : public KOBOverlayLayer {
 public:
  // A scene holding only the overlay (not used by the game's own flow).
  static engine::Scene* scene();
  // The overlay, auto-released; null when init() fails.
  static MiniGame_LavelScreen* create();
  // Has the overlay's pictures decoded ahead, off the engine thread: a screen calls it when its
  // button will open the overlay a moment from now.
  static void readAhead();

  // Callback of the six game items: pushes the game of the item's tag.
  void gameSelaction(engine::Ref* item);
  // Callback of the close item.
  void close(engine::Ref* item);
  // Callback of the backdrop: it only swallows touches.
  void bg(engine::Ref* item);
  // Every 4 s: three of the game buttons spin.
  void Button_Animation(float elapsed);
  void hideMore(float elapsed = 0);

  // The back key as the overlay hears it, except while a game chosen here is on its way.
  void onBackKey() override;
  // Leaving the running scene (the chosen game's push has taken effect): the chooser waits
  // beneath, open, and can be left again once it is back.
  void onExit() override;

  // The opener's back key or host message is about to close the chooser `chooser` names: claims
  // its way out. False when a game chosen in it is on its way; the opener then leaves the chooser,
  // and the rest of the key or message, alone. True when the handle names no chooser or a closed
  // (parked) one.
  static bool claimClosing(const engine::WeakRef<engine::Layer>& chooser);

  // Open while the player chooses; GameOnItsWay from a game button's tap until the game's push takes
  // effect (the next frame), after which the chooser waits Open beneath the game; Closed once its
  // close button or its opener has shut it. Only an open chooser answers its buttons.
  enum class Phase { Open, GameOnItsWay, Closed };
  Phase fetchPhase() const { return phase_; }

  static constexpr int kGameCount = 6;
  static constexpr float kButtonAnimationInterval = 4.0f;
  // Where a closed overlay is parked, far outside the screen.
  static constexpr float kParkedX = 564654592.0f, kParkedY = 56456456.0f;

 protected:
  MiniGame_LavelScreen() = default;
  bool init() override;
  void logTouchEnded(engine::Vec2 point) override;

 private:
  void spin(int firstGame);
  // The one place the phase changes.
  void enterPhase(Phase phase);

  KOBButtonImage* backgroundItem_ = nullptr;
  KOBButton* backgroundButton_ = nullptr;
  KOBImage* popUp_ = nullptr;
  KOBButtonImage* closeItem_ = nullptr;
  KOBButton* closeButton_ = nullptr;
  // Index 0..5 holds the game of tag 1..6.
  KOBButtonImage* gameItems_[kGameCount] = {};
  KOBButton* gameButtons_[kGameCount] = {};

  Phase phase_ = Phase::Open;
};
