/*
 * Shows the six mini-games over the screen that opened it and pushes the one the player taps. A
 * game's tag ties everything together: it is the button's place in the layout table plus one, and
 * the number given to the scene table for reading ahead and for building. The phase keeps taps,
 * the back key and the opener from acting against each other while a game is on its way. The
 * chooser stays beneath the pushed game and opens again when it leaves the stage, ready for the
 * game's return.
 */
#include "menus/MiniGame_LavelScreen.h"

#include <iterator>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "menus/MenuLayout.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/SceneTable.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseElasticOut.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBTimer.h"

namespace {

namespace layout = menus::minigames;

constexpr const char* kClickSound = "other button.ogg";
// init() walks the layout table up to kGameCount, so a shorter table would be read past its end
// and a longer one would lose buttons.
static_assert(std::size(layout::kGames) == MiniGame_LavelScreen::kGameCount, "one button a game");

}  // namespace

engine::Scene* MiniGame_LavelScreen::scene() {
  MiniGame_LavelScreen* layer = create();
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

MiniGame_LavelScreen* MiniGame_LavelScreen::create() { return createWithInit(new MiniGame_LavelScreen()); }

bool MiniGame_LavelScreen::init() {
  if (!engine::Layer::init()) return false;

  // The same value as Level_Screen::kOverlayOpen: a back key handled there closes this overlay and
  // stops, where it would otherwise go on to the title.
  chk_lang_page = 500;
  HostBridge::requestInterstitial(settings::AdUnitMain);
  HostBridge::hideMore();
  HostBridge::mainScreenFalse();

  setKeypadEnabled(true);
  setTouchEnabled(true);

  // The dimming backdrop swallows every touch that lands on it, so nothing beneath reacts.
  backgroundItem_ = KOBButtonImage::imageAdd(layout::kBackdrop.file, layout::kBackdrop.file, this,
                                             &MiniGame_LavelScreen::bg);
  // The whole item can be dimmed here because the pop-up is added to the layer, not to the
  // backdrop, and so does not fade with it.
  backgroundItem_->setOpacity(layout::kBackdropOpacity);
  backgroundButton_ = KOBButton::btnAdd(backgroundItem_, this, layout::kBackdrop.x, layout::kBackdrop.y);

  popUp_ = KOBImage::imageAdd(this, layout::kPopUp.file, layout::kPopUp.x, layout::kPopUp.y);
  if (!popUp_) return false;

  closeItem_ =
      KOBButtonImage::imageAdd(layout::kClose.file, layout::kClose.file, this, &MiniGame_LavelScreen::close);
  closeButton_ = KOBButton::btnAdd(closeItem_, this, layout::kClose.x, layout::kClose.y);

  for (int i = 0; i < kGameCount; ++i) {
    const menus::Spot& game = layout::kGames[i];
    gameItems_[i] =
        KOBButtonImage::imageAdd(game.file, game.file, this, &MiniGame_LavelScreen::gameSelaction);
    // Tags start at 1, so the button of tag t is gameItems_[t - 1]: Foot-Ball.png, at index 2,
    // gets tag 3.
    gameItems_[i]->setTag(i + 1);
    // The game is built when the finger lifts: its pictures are decoded while it is down.
    gameItems_[i]->applyPressCallback([tag = i + 1] { scenes::readAheadMiniGame(tag); });
    gameButtons_[i] = KOBButton::btnAdd(gameItems_[i], this, game.x, game.y);
  }

  for (KOBButtonImage* item : gameItems_) {
    item->applyScale(0);
    item->runAction(
        KOBSpawn::applySpawn(KOBScaleTo::applyScale(1.0f, 1), KOBRotateTo::applyRotate(0.5f, 360), nullptr));
  }

  KOBTimer::KOBSchedule(this, &MiniGame_LavelScreen::Button_Animation, kButtonAnimationInterval);

  HostBridge::hideMore();
  HostBridge::mainScreenFalse();
  // Repeated after a delay because a showMore timer of the screen beneath can fire after the calls
  // above.
  KOBTimer::KOBScheduleOnce(this, &MiniGame_LavelScreen::hideMore, 0.5f);
  return true;
}

// Static, so the opener can call it before a chooser exists: Level_Screen does so when the button
// is touched, 0.3 s before create(). The list has to follow the pictures init() uses, or the ones
// left out are not decoded ahead.
void MiniGame_LavelScreen::readAhead() {
  std::vector<std::string> pictures = {layout::kBackdrop.file, layout::kPopUp.file, layout::kClose.file};
  for (const menus::Spot& game : layout::kGames) pictures.emplace_back(game.file);
  engine::TextureCache::instance().preload(pictures);
}

void MiniGame_LavelScreen::hideMore(float) { HostBridge::hideMore(); }

// The draw is 0 or 1: 1 turns games 4 to 6, 0 turns games 1 to 3, so one half of the buttons moves
// at each tick.
void MiniGame_LavelScreen::Button_Animation(float) { spin(KOBRandom::fetchBelow(2) == 1 ? 4 : 1); }

// firstGame must be from 1 to 4, since three tags in a row are used: 4 reaches tag 6 at index 5,
// the last button.
void MiniGame_LavelScreen::spin(int firstGame) {
  for (int tag = firstGame; tag < firstGame + 3; ++tag) {
    gameItems_[tag - 1]->runAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(0.01f),
                                                              KOBRotateTo::applyRotate(0.3f, 360), nullptr));
  }
}

// The scene is built right here, in the tap, and the phase changes only after that has worked.
// After a failed build the chooser is still Open and the same button can be tried again.
void MiniGame_LavelScreen::gameSelaction(engine::Ref* sender) {
  if (phase_ != Phase::Open) return;
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item) return;
  const int tag = item->getTag();
  if (tag >= 1 && tag <= kGameCount) {
    // Guarded by the tag range because the tag is used as an index. The button swells to 1.2 and
    // returns to 1, 0.1 s each way.
    gameItems_[tag - 1]->runAction(KOBSequence::applySequence(
        KOBEaseElasticOut::applyEaseElasticOut(KOBScaleTo::applyScale(0.1f, 1.2f), 0.3f),
        engine::EaseElasticIn::create(KOBScaleTo::applyScale(0.1f, 1)), nullptr));
  }
  engine::log("test");
  KOBSound::playEffect(kClickSound);
  if (tag < 1 || tag > kGameCount) return;

  engine::log("%d", tag);
  engine::Scene* game = scenes::miniGame(tag);
  if (!game) {
    engine::warn("MiniGame_LavelScreen: game %d could not be built; nothing to open", tag);
    return;
  }
  // Only once there is a game: one that cannot be built leaves the chooser as it was.
  enterPhase(Phase::GameOnItsWay);
  // Pushed, not presented, so the chooser and its opener are kept beneath the game and are there
  // when it ends.
  KOBNavigation::pushView(game);
}

// Ignored while a game is on its way. The overlay is only parked off screen here; clearing
// isOpenMore tells the opener that its back key has no chooser left to close.
void MiniGame_LavelScreen::close(engine::Ref*) {
  if (phase_ != Phase::Open) return;
  enterPhase(Phase::Closed);
  KOBSound::playEffect(kClickSound);
  isOpenMore = 0;
  setPosition(kParkedX, kParkedY);
  if (is_main_screen) HostBridge::showMore();
  if (which_screen == 1) HostBridge::mainScreenTrue();
}

// Empty on purpose of the layout: the backdrop is a button so that it takes the touch, and a tap
// beside the pop-up neither closes the chooser nor reaches the screen beneath.
void MiniGame_LavelScreen::bg(engine::Ref*) {}

void MiniGame_LavelScreen::onBackKey() {
  // The key arrived in the frame a game was chosen: telling the host the screen beneath is back
  // would contradict the game about to cover it.
  if (phase_ == Phase::GameOnItsWay) return;
  KOBOverlayLayer::onBackKey();
}

// Tells the two reasons for leaving the stage apart by the phase: a Closed chooser stays Closed,
// and only one covered by its game is opened again.
void MiniGame_LavelScreen::onExit() {
  KOBOverlayLayer::onExit();
  // The game has been pushed over the opener, and the chooser waits beneath it, still open: it can
  // be left again when the game pops back to it.
  if (phase_ == Phase::GameOnItsWay) enterPhase(Phase::Open);
}

void MiniGame_LavelScreen::enterPhase(Phase phase) { phase_ = phase; }

// Asked by the opener before it removes the chooser; false means hands off, a game is coming. An
// empty reference, or one to another kind of layer, gives true, as there is nothing to protect.
// Otherwise the chooser is marked Closed at once, so a tap that still reaches it in the same frame
// cannot start a game.
bool MiniGame_LavelScreen::claimClosing(const engine::WeakRef<engine::Layer>& chooser) {
  auto* open = dynamic_cast<MiniGame_LavelScreen*>(chooser.get());
  if (!open) return true;
  if (open->phase_ == Phase::GameOnItsWay) return false;
  // A parked chooser is Closed already by its close button; it is only removed now.
  open->enterPhase(Phase::Closed);
  return true;
}

void MiniGame_LavelScreen::logTouchEnded(engine::Vec2 point) {
  engine::log("============================================");
  engine::log(" locationX=%2.0f", static_cast<double>(point.x));
  engine::log(" locationY=%2.0f", static_cast<double>(point.y));
  engine::log("============================================");
}
