/*
 * Runs the salon chooser as a small state machine. A touch is matched to a button, choose()
 * records the choice in the phase and starts a short timer, and carryOutChoice() reads the phase
 * back to open a scene or an overlay. Leaving is entered only once the next scene exists, so a
 * failed build leaves the screen usable. The back key and the host's message skip the timer, and
 * the globals isOpenMore and chk_lang_page tell them whether an overlay has to be closed first.
 */
#include "menus/Level_Screen.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"
#include "menus/LanguageSelection.h"
#include "menus/MenuLayout.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "shared/SceneTable.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"

namespace {

namespace layout = menus::chooser;

constexpr const char* kClickSound = "other button.ogg";

}  // namespace

engine::Scene* Level_Screen::scene() {
  Level_Screen* layer = create();
  if (!layer) {
    engine::warn("Level_Screen: the salon chooser could not be built");
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

Level_Screen* Level_Screen::create() { return createWithInit(new Level_Screen()); }

bool Level_Screen::init() {
  if (!engine::Layer::init()) return false;

  windowSize_ = engine::Director::getInstance()->getWinSize();
  screenFactorX_ = KOBScreen::fetchFactorX();
  screenFactorY_ = KOBScreen::fetchFactorY();

  // Read by the overlays when they close: while it is true, they ask the host to show its "more"
  // button again.
  is_main_screen = true;
  // A screen built afresh has no overlay open: flags left over from an earlier screen (a mini-game
  // chooser opened on the title, say) would make the first back key close nothing.
  isOpenMore = 0;
  chk_lang_page = 0;
  HostBridge::requestInterstitial(settings::AdUnitMain);
  // The value is not 1, so an overlay closed over this screen does not send mainScreenTrue.
  which_screen = kWhichScreen;
  HostBridge::showMore();
  HostBridge::mainScreenFalse();

  HostBridge::registerChangeLabelSelector(this);

  setKeypadEnabled(true);
  setTouchEnabled(true);

  background_ = KOBImage::imageAdd(layout::kBackground.file);
  spaChoice_ = KOBImage::imageAdd(layout::kSpaChoice.file);
  makeUpChoice_ = KOBImage::imageAdd(layout::kMakeUpChoice.file);
  backButton_ = KOBImage::imageAdd(layout::kBackButton.file);
  // Checked before anything is placed, since place() and addChoice() use the picture without a
  // test. Returning false makes create() return null, which scene() logs and passes on to its
  // caller.
  if (!background_ || !spaChoice_ || !makeUpChoice_ || !backButton_) {
    engine::warn("Level_Screen: a picture of the salon chooser could not be made");
    return false;
  }
  place(background_, layout::kBackground);
  addChoice(spaChoice_, layout::kSpaChoice);
  addChoice(makeUpChoice_, layout::kMakeUpChoice);
  place(backButton_, layout::kBackButton);
  // "Back" points against the way the child reads.
  backButton_->applyFlipX(languageReadsRightToLeft(LanguageID));
  miniGameButton_ = KOBImage::imageAdd(layout::kMiniGameButton.file);
  languageButton_ = KOBImage::imageAdd(layout::kLanguageButton.file);
  if (!miniGameButton_ || !languageButton_) return false;
  place(miniGameButton_, layout::kMiniGameButton);
  place(languageButton_, layout::kLanguageButton);

  KOBTimer::KOBScheduleOnce(this, &Level_Screen::showMore, 0.5f);
  return true;
}

// Layout values are design points, so the position is multiplied by the screen factors: with a
// horizontal factor of 1.5, the back button's x of 600 becomes 900.
void Level_Screen::place(KOBImage* picture, const menus::Spot& spot) {
  picture->applyPosition(spot.x * screenFactorX_, spot.y * screenFactorY_);
  if (spot.scale != 1) picture->applyScale(spot.scale);
  addChild(picture, spot.z);
}

// Starts at scale 0 and runs both actions together: the growth takes 0.5 s and the turn 0.3 s, so
// the turn ends first. The growth ends at scale 1 whatever scale the spot gives.
void Level_Screen::addChoice(KOBImage* choice, const menus::Spot& spot) {
  choice->applyPosition(spot.x * screenFactorX_, spot.y * screenFactorY_);
  choice->applyScale(0);
  addChild(choice, spot.z);
  choice->applyAction(
      KOBSpawn::applySpawn(KOBScaleTo::applyScale(0.5f, 1), KOBRotateTo::applyRotate(0.3f, 360), nullptr));
}

// The phase is both the lock and the message to the timer. If the spa is touched at 0 s and the
// make-up at 0.2 s, the second call returns at the first line, no second timer is started, and the
// spa opens at 0.3 s.
void Level_Screen::choose(Phase chosen) {
  if (phase_ != Phase::Choosing) return;
  enterPhase(chosen);
  // What the choice opens is built when the delay ends: its pictures are decoded meanwhile.
  switch (chosen) {
    case Phase::SpaChosen:
      scenes::readAheadPhase1();
      break;
    case Phase::MakeUpChosen:
      scenes::readAheadMakeUp();
      break;
    case Phase::TitleChosen:
      scenes::readAheadStartScreen();
      break;
    case Phase::MiniGamesChosen:
      MiniGame_LavelScreen::readAhead();
      break;
    // The language overlay comes through here: nothing is decoded ahead for it.
    default:
      break;
  }
  KOBTimer::KOBScheduleOnce(this, &Level_Screen::carryOutChoice, kChoiceDelay);
}

// The timer brings no choice with it, so the phase at this moment decides. If the back key was
// pressed during the wait and the title is on its way, the phase is Leaving and the earlier choice
// is dropped.
void Level_Screen::carryOutChoice(float) {
  switch (phase_) {
    case Phase::SpaChosen:
      phase1_call();
      break;
    case Phase::MakeUpChosen:
      phase2_call();
      break;
    case Phase::TitleChosen:
      back_call();
      break;
    case Phase::MiniGamesChosen:
      mini_call();
      break;
    case Phase::LanguagesChosen:
      Lang_call();
      break;
    case Phase::Choosing:
    case Phase::Leaving:
      break;
  }
}

void Level_Screen::phase1_call(float) { present(scenes::phase1(), "the spa scene"); }

void Level_Screen::phase2_call(float) { present(scenes::makeUp(), "the make-up scene"); }

// Shared end of the two salon choices. A null scene puts the phase back to Choosing; without that,
// choose() would refuse every later touch.
void Level_Screen::present(engine::Scene* scene, const char* what) {
  if (phase_ == Phase::Leaving) return;
  if (!scene) {
    engine::warn("Level_Screen: %s could not be built; staying here", what);
    enterPhase(Phase::Choosing);
    return;
  }
  enterPhase(Phase::Leaving);
  KOBNavigation::presentView(scene);
}

void Level_Screen::back_call(float) { goToTitle(); }

// Reached from the back button, the back key and the host's message, which can arrive together;
// the Leaving test lets only the first one present a title.
void Level_Screen::goToTitle() {
  if (phase_ == Phase::Leaving) return;
  engine::Scene* title = Start_Screen::scene();
  if (!title) {
    enterPhase(Phase::Choosing);
    return;
  }
  enterPhase(Phase::Leaving);
  KOBNavigation::presentView(title);
}

void Level_Screen::mini_call(float) {
  if (phase_ == Phase::Leaving) return;
  // Back to Choosing before the overlay opens, because this screen stays alive beneath it and must
  // take choices again once it is closed.
  enterPhase(Phase::Choosing);
  // Makes the back key and the host's message close the chooser instead of leaving for the title.
  // The chooser is kept in mini5, where claimClosing() looks for it.
  isOpenMore = 1;
  openOverlay(this, mini5, MiniGame_LavelScreen::create(), kOverlayZ);
}

void Level_Screen::Lang_call(float) {
  if (phase_ == Phase::Leaving) return;
  enterPhase(Phase::Choosing);
  // onBackKey() compares with this value to know that it should remove the overlay and stay on
  // this screen.
  chk_lang_page = kOverlayOpen;
  openOverlay(this, multi1, LanguageSelection::create(), kOverlayZ);
}

void Level_Screen::enterPhase(Phase phase) { phase_ = phase; }

void Level_Screen::showMore(float) { HostBridge::showMore(); }

// When claimClosing() refuses, nothing happens at all: the flag stays set and the title is not
// opened, so the chosen game can still arrive.
void Level_Screen::ChangeLabelSelector(engine::Node*, const std::string&) {
  if (isOpenMore == 1) {
    // Not while a game chosen in the chooser is on its way: the chooser has been left already.
    if (MiniGame_LavelScreen::claimClosing(mini5)) {
      isOpenMore = 0;
      removeOverlay(this, mini5);
    }
  } else {
    goToTitle();
  }
  engine::log("Tested OK");
}

// Only the first touch counts, and the order of the tests settles overlaps: the three buttons are
// tried before the two big pictures. Pop and sound come before choose(), so a button still reacts
// when its choice is refused.
void Level_Screen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  if (KOBTouch::fetchHit(miniGameButton_, touchPoint_)) {
    KOBActionEffects::applyButtonPop(miniGameButton_);
    KOBSound::playEffect(kClickSound);
    choose(Phase::MiniGamesChosen);
  } else if (KOBTouch::fetchHit(languageButton_, touchPoint_)) {
    KOBActionEffects::applyButtonPop(languageButton_);
    KOBSound::playEffect(kClickSound);
    choose(Phase::LanguagesChosen);
  } else if (KOBTouch::fetchHit(backButton_, touchPoint_)) {
    KOBActionEffects::applyButtonPop(backButton_);
    KOBSound::playEffect(kClickSound);
    choose(Phase::TitleChosen);
  } else if (KOBTouch::fetchHit(spaChoice_, touchPoint_)) {
    pickChoice(spaChoice_);
    choose(Phase::SpaChosen);
  } else if (KOBTouch::fetchHit(makeUpChoice_, touchPoint_)) {
    pickChoice(makeUpChoice_);
    choose(Phase::MakeUpChosen);
  }
}

// The tilt to -10 degrees and back takes 0.2 + 0.2 = 0.4 s, longer than kChoiceDelay, so the
// choice is carried out while the picture is still swinging back.
void Level_Screen::pickChoice(KOBImage* choice) {
  choice->applyAction(KOBSequence::applySequence(engine::RotateTo::create(0.2f, -10),
                                                 engine::RotateTo::create(0.2f, 0), nullptr));
  KOBActionEffects::KOBEntryAction(choice, 0.1f, 0.1f, KOBActionEffects::Pulse);
  KOBSound::playEffect(kClickSound);
}

void Level_Screen::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (!touches.empty()) touchPoint_ = touches.front()->getLocation();
}

void Level_Screen::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  engine::log("X==%f Y==%f", static_cast<double>(touchPoint_.x), static_cast<double>(touchPoint_.y));
}

void Level_Screen::onBackKey() {
  if (isOpenMore == 1) {
    // A game chosen in the chooser in this frame is on its way (it is pushed at the next): the key
    // would close a chooser already left, and the chooser's page mark with it.
    if (!MiniGame_LavelScreen::claimClosing(mini5)) return;
    isOpenMore = 0;
    HostBridge::requestInterstitial(settings::AdUnitMain);
    removeOverlay(this, mini5);
    removeOverlay(this, multi1);
  }
  // Also runs after the block above has closed the mini-game chooser. Its init() set chk_lang_page
  // to 500, the value of kOverlayOpen, so the same key press ends here with the mark cleared and
  // does not go on to the title.
  if (chk_lang_page == kOverlayOpen) {
    removeOverlay(this, multi1);
    chk_lang_page = 0;
  } else {
    goToTitle();
  }
}
