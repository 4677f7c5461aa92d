/*
 * Carries a pause from the button tap to one of three outcomes, with the panel's position serving
 * as the open flag. applyGame() stores the pointers and callbacks, and applyPause() holds the game
 * and moves the panel to the origin. From then on applyTouch() claims the touches passed to it and
 * acts on the button hit. Resume parks the panel and hands play back, while Menu and Replay go
 * through the way out and end with the layer's touches off.
 */
#include "toolkit/KOBPausePanel.h"

#include <utility>

#include "engine/director/Director.h"
#include "engine/node/Layer.h"
#include "shared/BuildSettings.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBTouch.h"
#include "toolkit/KOBWayOut.h"

namespace {

constexpr const char* kBoard = "ColorTap_Board1.png";
constexpr const char* kMenuButton = "ColorTap_menu.png";
constexpr const char* kResumeButton = "ColorTap_resume.png";
constexpr const char* kReplayButton = "ColorTap_Replay.png";
// The centre of the 768 x 1024 layout.
constexpr engine::Vec2 kBoardAt{384, 512};
constexpr engine::Vec2 kMenuAt{200, 500};
constexpr engine::Vec2 kResumeAt{390, 500};
constexpr engine::Vec2 kReplayAt{580, 500};

}  // namespace

KOBPausePanel* KOBPausePanel::create() { return createWithInit(new KOBPausePanel()); }

bool KOBPausePanel::init() {
  if (!Layer::init()) return false;
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  setContentSize(window);
  setColor({0, 0, 0});
  setOpacity(0);
  // Must be set here, because a panel standing at the origin counts as open and would claim the
  // game's touches.
  setPosition(kParkedX, kParkedY);

  // The board is stretched over the window like every full-screen picture.
  KOBImage* board = KOBImage::imageAdd(this, kBoard, kBoardAt.x, kBoardAt.y);
  board->setScaleX(KOBScreen::fetchFactorX());
  board->setScaleY(KOBScreen::fetchFactorY());
  const auto button = [this](const char* file, engine::Vec2 at) {
    KOBImage* picture = KOBImage::imageAdd(this, file, at.x, at.y);
    picture->setScale(kButtonScale);
    return picture;
  };
  menu_ = button(kMenuButton, kMenuAt);
  resume_ = button(kResumeButton, kResumeAt);
  replay_ = button(kReplayButton, kReplayAt);
  return true;
}

// Replaces every setting at once. Before it is called, applyPause() merely opens the panel, and an
// open panel claims touches without acting on them, as wayOut is null.
void KOBPausePanel::applyGame(Game game) { game_ = std::move(game); }

void KOBPausePanel::applyPause() {
  if (game_.buttonSound) KOBSound::playEffect(game_.buttonSound);
  if (game_.layer) game_.layer->setTouchEnabled(true);
  if (game_.hold) game_.hold();
  applyOpen();
  if (game_.pauseButton) game_.pauseButton->setVisible(false);
}

bool KOBPausePanel::applyTouch(engine::Vec2 point) {
  if (!fetchIsOpen()) return false;
  // Once a way out is taken the game is leaving: the panel's buttons no longer answer.
  if (!game_.wayOut || game_.wayOut->isTaken()) return true;
  switch (fetchChoice(point)) {
    case Menu:
      if (game_.menuWay == MenuWay::WithInterstitial) {
        game_.wayOut->popWithInterstitial(settings::AdUnitMain, game_.buttonSound);
      } else {
        game_.wayOut->pop(game_.buttonSound);
      }
      closeForGood();
      break;
    case Resume:
      if (game_.buttonSound) KOBSound::playEffect(game_.buttonSound);
      if (game_.resume) game_.resume();
      applyPark();
      // The layer's touches stay on after Resume, so a game that wants them off has to do that in
      // its resume callback.
      if (game_.pauseButton) game_.pauseButton->setVisible(true);
      break;
    case Replay: {
      if (game_.buttonSound) KOBSound::playEffect(game_.buttonSound);
      engine::Scene* fresh = game_.freshGame ? game_.freshGame() : nullptr;
      // A game that cannot be built keeps this one and its ways out.
      if (!fresh) break;
      // Claimed only once the fresh game exists: after a failed build the way out is still free,
      // so the panel stays open and Menu, Resume or another Replay can be tapped.
      if (game_.wayOut->claim()) {
        KOBNavigation::presentView(fresh, KOBTransition::ProgressVertical, kReplayTransitionTime);
        closeForGood();
      }
      break;
    }
    case None:
      break;
  }
  return true;
}

void KOBPausePanel::closeForGood() {
  applyPark();
  if (game_.layer) game_.layer->setTouchEnabled(false);
}

void KOBPausePanel::applyOpen() { setPosition(0, 0); }

void KOBPausePanel::applyPark() { setPosition(kParkedX, kParkedY); }

// Exact comparison works because applyOpen() sets plain zeros; sliding the panel in or offsetting
// it would make it count as parked while in view.
bool KOBPausePanel::fetchIsOpen() const { return getPositionX() == 0 && getPositionY() == 0; }

KOBPausePanel::Choice KOBPausePanel::fetchChoice(engine::Vec2 point) const {
  if (KOBTouch::fetchHit(menu_, point)) return Menu;
  if (KOBTouch::fetchHit(resume_, point)) return Resume;
  if (KOBTouch::fetchHit(replay_, point)) return Replay;
  return None;
}

engine::Sprite* KOBPausePanel::fetchButton(Choice choice) const {
  switch (choice) {
    case Menu:
      return menu_;
    case Resume:
      return resume_;
    case Replay:
      return replay_;
    case None:
      break;
  }
  return nullptr;
}
