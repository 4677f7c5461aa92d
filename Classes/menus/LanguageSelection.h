#pragma once
// The language overlay of the title screen and the salon chooser: a dimmed screen with a box of
// eleven language buttons and a close button. A choice is stored (so it wins over the device
// language from then on), told to the host, and restarts the game on the title screen in that
// language, whichever screen opened the overlay. Closing parks the overlay far off screen, where it
// stays a child of its opener.
#include <vector>

#include "engine/base/Types.h"
#include "toolkit/KOBOverlayLayer.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

class KOBButton;
class KOBButtonImage;

class LanguageSelection : public KOBOverlayLayer {
 public:
  // A scene holding only the overlay (not used by the game's own flow).
  static engine::Scene* scene();
  // The overlay, auto-released; null when init() fails.
  static LanguageSelection* create();

  // Callback of every item of the overlay, told apart by the item's tag.
  void Button_TouchMethod(engine::Ref* item);
  void hideMore(float elapsed = 0);

  // Open while the player chooses; LanguageChosen once a language is stored and the title in it is
  // on its way (Open again if that title cannot be built); Closed once its close button has parked
  // it. Only an open selection answers its buttons.
  enum class Phase { Open, LanguageChosen, Closed };
  Phase fetchPhase() const { return phase_; }

  static constexpr int kBackgroundTag = 1000;
  static constexpr int kCloseTag = 1001;
  static constexpr int kLanguageCount = 11;
  // Where a closed overlay is parked, far outside the screen.
  static constexpr float kParkedX = 564654592.0f, kParkedY = 56456456.0f;
  // The grid position of language button `language` (0..10).
  static engine::Vec2 gridPosition(int language);

 protected:
  LanguageSelection() = default;
  bool init() override;
  void logTouchEnded(engine::Vec2 point) override;

 private:
  KOBButton* addButton(KOBButtonImage* item, float x, float y, float scale, int tag);
  void close();
  void choose(int language);
  // The one place the phase changes.
  void enterPhase(Phase phase);

  engine::Size windowSize_;
  float screenFactorX_ = 1;
  float screenFactorY_ = 1;

  KOBButtonImage* backgroundItem_ = nullptr;
  KOBButton* backgroundButton_ = nullptr;
  KOBButtonImage* closeItem_ = nullptr;
  KOBButton* closeButton_ = nullptr;
  KOBButtonImage* languageItems_[kLanguageCount] = {};
  KOBButton* languageButtons_[kLanguageCount] = {};

  Phase phase_ = Phase::Open;
};
