#include "salon/SalonScene.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/services/Services.h"
#include "menus/MiniGame_LavelScreen.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/SceneTable.h"
#include "shared/SoundSwitch.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBEaseBackIn.h"
#include "toolkit/KOBEaseBackOut.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"

namespace {

constexpr const char* kSettingButton = "setting-button.png";
constexpr const char* kMenuButton = "menu-button.png";
constexpr const char* kSoundOn = "sound-on-button.png";
constexpr const char* kSoundOff = "sound-off-button.png";
constexpr const char* kMiniGameButton = "MiniGame_Button.png";
constexpr const char* kGoodJob = "1good job.ogg";
constexpr const char* kGreatJob = "1you did a great job.ogg";
constexpr const char* kBlush = "blush.ogg";
constexpr const char* kRewardStars = "Glodstar.plist";

// The gear, and the two panel buttons folded into it while the panel is closed.
constexpr engine::Vec2 kGear{150, 920};
constexpr engine::Vec2 kMenuButtonOpen{260, 920};
constexpr engine::Vec2 kSoundButtonOpen{360, 920};

// Panel timings: each button's move, scale and turn, opening and closing alike.
struct PanelMotion {
  // Durations in seconds; the three actions are started together, so the longest one decides when
  // a button is at rest.
  float move, scale, turn;
};
constexpr PanelMotion kMenuButtonMotion{0.1f, 0.1f, 0.2f};
constexpr PanelMotion kSoundButtonMotion{0.2f, 0.2f, 0.3f};
constexpr float kPanelTurn = 360.0f;
// Longer than the slowest slide (the sound button's 0.3 s turn), so set_menu settles menuState
// only after both buttons have arrived.
constexpr float kPanelTransition = 0.6f;

constexpr float kMiniGameDelay = 0.3f;
constexpr float kLevelCallDelay = 0.4f;
// A pressed panel button shrinks to this before it squashes back.
constexpr float kPressedScale = 0.1f;

// Slides `button` to `target` with an eased move while it scales to `scale` and turns by `turn`.
void slide(KOBImage* button, engine::Vec2 target, float scale, float turn, const PanelMotion& motion,
           bool opening) {
  // The easing wraps the move alone; scale and turn run beside it uneased. The cast gives both
  // branches of the conditional one pointer type, since the two easing classes differ.
  engine::FiniteTimeAction* move = KOBMoveTo::applyMove(motion.move, target.x, target.y);
  button->applyAction(opening ? static_cast<engine::FiniteTimeAction*>(KOBEaseBackOut::applyAction(move))
                              : KOBEaseBackIn::applyAction(move));
  button->applyAction(KOBScaleTo::applyScale(motion.scale, scale));
  button->applyAction(KOBRotateTo::applyRotate(motion.turn, turn));
}

}  // namespace

float SalonScene::factorX() const { return KOBScreen::fetchFactorX(); }

float SalonScene::factorY() const { return KOBScreen::fetchFactorY(); }

void SalonScene::applyStretch(engine::Node* node) const {
  if (!node) return;
  node->setScaleX(factorX());
  node->setScaleY(factorY());
}

void SalonScene::applySalonStart(const char* logLine) {
  which_screen = 10;
  is_main_screen = false;
  // Passed as an argument to "%s", so a percent sign in the line is printed and not read as a
  // format.
  if (logLine) engine::log("%s", logLine);
  HostBridge::mainScreenFalse();
  HostBridge::hideMore();
  HostBridge::registerChangeLabelSelector(this);
  setKeypadEnabled(true);
  setTouchEnabled(true);
}

SalonScene::SalonScene() {
  loopEffectFile.reserve(64);
  // Named now, not at the first rub: a tool's sound is stopped by this timer.
  KOBTimer::keyOf(&SalonScene::soundCheck);
}

bool SalonScene::addTopButtons() {
  const float k = meanFactor();
  settingButton = KOBImage::imageAdd(kSettingButton);
  menuButton = KOBImage::imageAdd(kMenuButton);
  soundButton = KOBImage::imageAdd(sound_flag == 1 ? kSoundOn : kSoundOff);
  miniGameButton = KOBImage::imageAdd(kMiniGameButton);
  if (!settingButton || !menuButton || !soundButton || !miniGameButton) {
    engine::warn("SalonScene: a top button could not be made");
    return false;
  }
  const engine::Vec2 gear{kGear.x * factorX(), kGear.y * factorY()};
  settingButton->applyPosition(gear.x, gear.y);
  settingButton->applyScale(k);
  menuButton->applyPosition(gear.x, gear.y);
  menuButton->applyScale(0);
  soundButton->applyPosition(gear.x, gear.y);
  soundButton->applyScale(0);
  const TopBarPlaces places = topBarPlaces();
  miniGameButton->applyPosition(places.miniGameButton.x * factorX(), places.miniGameButton.y * factorY());
  miniGameButton->applyScale(k);
  addChild(settingButton.get(), kTopButtonZ);
  addChild(menuButton.get(), kTopButtonZ);
  addChild(soundButton.get(), kTopButtonZ);
  addChild(miniGameButton.get(), kTopButtonZ);
  return true;
}

void SalonScene::scheduleHideMore() { KOBTimer::KOBSchedule(this, &SalonScene::hideMore); }

void SalonScene::hideMore(float) { HostBridge::hideMore(); }

void SalonScene::loopSound(const char* file, float seconds) {
  startLoopSound(file);
  KOBTimer::KOBScheduleOnce(this, &SalonScene::soundCheck, seconds);
}

void SalonScene::startLoopSound(const char* file) {
  if (loopEffectPlaying != 0) return;
  loopEffectPlaying = 1;
  loopEffectFile = file;
  loopEffectId = KOBSound::playEffect(loopEffectFile, true);
}

void SalonScene::stopLoopSound() {
  if (loopEffectPlaying != 1) return;
  loopEffectPlaying = 0;
  KOBSound::stopEffect(loopEffectId);
}

void SalonScene::soundCheck(float) {
  KOBSound::stopEffect(loopEffectId);
  // Cleared so that the next startLoopSound may begin a new loop.
  loopEffectPlaying = 0;
}

void SalonScene::celebrateJob(const KOBImage* place) {
  KOBSound::playEffect(KOBRandom::fetchBelow(2) == 1 ? kGoodJob : kGreatJob);
  KOBSound::playEffect(kBlush);
  if (!place) return;
  engine::ParticleSystem* stars = engine::ParticleSystem::create(kRewardStars);
  if (!stars) return;
  stars->setAutoRemoveOnFinish(true);  // spent, it goes: the scene keeps only what still shows
  stars->setPosition(place->fetchPositionX(), place->fetchPositionY());
  applyStretch(stars);
  addChild(stars, kRewardZ);
}

void SalonScene::sendToolHome(KOBImage* held, const KOBImage* icon) {
  stopLoopSound();
  applyTopButtonsShown();
  if (held && icon)
    held->applyAction(KOBMoveTo::applyMove(kToolReturnTime, icon->fetchPositionX(), icon->fetchPositionY()));
}

bool SalonScene::putToolBack(KOBImage* held, KOBImage* icon, engine::Vec2 parked, Job& job) {
  if (held) {
    // The flight home ends in this frame too, after the timers: stopped here, its last step cannot
    // push the parked picture off its place.
    held->stopAllActions();
    held->applyHidden(true);
    held->applyPosition(parked.x, parked.y);
  }
  if (icon) {
    icon->applyHidden(false);
    KOBActionEffects::KOBEntryAction(icon, 0.1f, 0.1f, KOBActionEffects::Squash);
  }
  if (job != Job::Done) return false;
  job = Job::Celebrated;
  return true;
}

// On false touchPoint keeps its previous value, so a caller must not go on to test it.
bool SalonScene::storeTouchPoint(const std::vector<engine::Touch*>& touches) {
  if (touches.empty() || !touches.front()) return false;
  touchPoint = touches.front()->getLocation();
  return true;
}

bool SalonScene::touchTopButtons() {
  if (toolInUse != 0) return false;
  bool taken = false;
  if (KOBTouch::fetchHit(miniGameButton.get(), touchPoint)) {
    KOBActionEffects::applyButtonPop(miniGameButton.get());
    KOBSound::playEffect(kClickSound);
    MiniGame_LavelScreen::readAhead();
    KOBTimer::KOBScheduleOnce(this, &SalonScene::mini_call, kMiniGameDelay);
    taken = true;
  }
  if (KOBTouch::fetchHit(settingButton.get(), touchPoint)) {
    if (menuState == MenuState::Closed) {
      pressGear(MenuState::Opening);
    } else if (menuState == MenuState::Open) {
      pressGear(MenuState::Closing);
    }
    return true;
  }
  if (menuState != MenuState::Open) return taken;
  if (KOBTouch::fetchHit(menuButton.get(), touchPoint)) {
    pressMenuButton();
    return true;
  }
  if (KOBTouch::fetchHit(soundButton.get(), touchPoint)) {
    pressSoundButton();
    return true;
  }
  return taken;
}

void SalonScene::pressGear(MenuState nextState) {
  settingButton->stopAllActions();
  enterMenuState(nextState);
  if (nextState == MenuState::Opening) {
    set_in();
  } else {
    set_out();
  }
  KOBTimer::KOBScheduleOnce(this, &SalonScene::set_menu, kPanelTransition);
  KOBActionEffects::KOBEntryAction(settingButton.get(), 0.2f, 0.1f, KOBActionEffects::Pulse);
  KOBSound::playEffect(kClickSound);
}

void SalonScene::pressMenuButton() {
  enterMenuState(MenuState::Leaving);
  menuButton->stopAllActions();
  KOBSound::stopAllEffects();
  KOBSound::playEffect(kClickSound);
  KOBActionEffects::KOBEntryAction(menuButton.get(), 0.2f, 0.1f, KOBActionEffects::Squash);
  menuButton->applyScale(kPressedScale);
  KOBTimer::KOBScheduleOnce(this, &SalonScene::level_call, kLevelCallDelay);
}

void SalonScene::pressSoundButton() {
  // Read once before the switch is thrown, so the new picture and the new setting come from the
  // same old state.
  const bool wasOn = sound_flag == 1;
  soundButton->stopAllActions();
  KOBSound::playEffect(kClickSound);
  KOBActionEffects::KOBEntryAction(soundButton.get(), 0.2f, 0.2f, KOBActionEffects::Squash);
  soundButton->applyScale(kPressedScale);
  soundButton->imageChange(wasOn ? kSoundOff : kSoundOn);
  if (wasOn) {
    SoundSwitch::turnOff();
  } else {
    SoundSwitch::turnOn();
  }
}

void SalonScene::set_in() {
  const float k = meanFactor();
  slide(menuButton.get(), {kMenuButtonOpen.x * factorX(), kMenuButtonOpen.y * factorY()}, k, -kPanelTurn,
        kMenuButtonMotion, true);
  slide(soundButton.get(), {kSoundButtonOpen.x * factorX(), kSoundButtonOpen.y * factorY()}, k, -kPanelTurn,
        kSoundButtonMotion, true);
}

void SalonScene::set_out() {
  const engine::Vec2 soundHome = topBarPlaces().soundButtonClosed;
  slide(menuButton.get(), {kGear.x * factorX(), kGear.y * factorY()}, 0, kPanelTurn, kMenuButtonMotion,
        false);
  slide(soundButton.get(), {soundHome.x * factorX(), soundHome.y * factorY()}, 0, kPanelTurn,
        kSoundButtonMotion, false);
}

void SalonScene::set_menu(float) {
  // A transition ends open when it was opening (or the menu button was pressed meanwhile).
  const bool closing = menuState == MenuState::Closing || menuState == MenuState::Closed;
  enterMenuState(closing ? MenuState::Closed : MenuState::Open);
}

void SalonScene::enterMenuState(MenuState state) { menuState = state; }

void SalonScene::level_call(float) {
  if (wayOut.isTaken()) return;
  enterMenuState(MenuState::Open);
  KOBSound::stopAllEffects();
  engine::Scene* chooser = scenes::levelScreen();
  if (!chooser) return;
  beginLeaving();
  KOBNavigation::presentView(chooser);
}

void SalonScene::mini_call(float) {
  // A chooser built on a scene that is leaving would carry its open flags over to the salon
  // chooser, whose next back key would then close nothing.
  if (wayOut.isTaken()) return;
  // Tells onBackKey that the next back key has a chooser to close instead of a scene to leave.
  isOpenMore = 1;
  // A chooser closed earlier may still be parked here: at most one of a kind stays.
  openOverlay(this, chooserHandle(), MiniGame_LavelScreen::create(), kChooserZ);
}

void SalonScene::applyTopButtonsHidden() {
  for (KOBImage* button : {settingButton.get(), menuButton.get(), soundButton.get(), miniGameButton.get()})
    if (button) button->applyHidden(true);
  // Hiding changes only the pictures; this flag is what makes touchTopButtons ignore them.
  toolInUse = 1;
}

void SalonScene::applyTopButtonsShown() {
  // Does nothing unless the buttons were hidden, so it may be called again after a tool is already
  // back.
  if (toolInUse != 1) return;
  for (KOBImage* button : {miniGameButton.get(), settingButton.get(), menuButton.get(), soundButton.get()})
    if (button) button->applyHidden(false);
  toolInUse = 0;
}

void SalonScene::onEnter() {
  engine::XTLayer::onEnter();
  scenes::readAheadLevelScreen();
}

void SalonScene::onBackKey() {
  engine::log("in keybackclicked");
  if (wayOut.isTaken()) return;
  // A game chosen in the chooser in this frame is on its way (it is pushed at the next): the key or
  // message would close a chooser already left.
  if (isOpenMore == 1 && !MiniGame_LavelScreen::claimClosing(chooserHandle())) return;
  KOBSound::stopAllEffects();
  if (isOpenMore == 1) {
    isOpenMore = 0;
    removeOverlay(this, chooserHandle());
  } else {
    leaveForSalonChooser();
  }
}

void SalonScene::ChangeLabelSelector(engine::Node*, const std::string&) { onBackKey(); }

void SalonScene::leaveForSalonChooser() {
  // Straight through the engine, without a transition.
  if (wayOut.isTaken()) return;
  // Built before beginLeaving, as in level_call: on null the scene keeps its timers and the back
  // key can be tried again.
  engine::Scene* chooser = scenes::levelScreen();
  if (!chooser) return;
  beginLeaving();
  engine::Director::getInstance()->replaceScene(chooser);
}

void SalonScene::beginLeaving() {
  wayOut.claim();
  // The scene keeps running until the next frame: its timers of this frame come after the salon
  // chooser's build, so an every-frame hideMore would hide the more-games button the chooser has
  // just shown, and a pending mini_call would open a chooser on the way out.
  KOBTimer::KOBUnscheduleAllSelectors(this);
}

void SalonScene::xtDoubleTapGesture(engine::Vec2 point) {
  engine::log("double tap at (%.0f, %.0f)", static_cast<double>(point.x), static_cast<double>(point.y));
}
