/*
 * Lays out the result screen of a ball match in one go and lets delayed actions play it as a fixed
 * timeline. init() builds everything through function_create_playarea(), which reads level_no,
 * level_status and star_count while building. After that, two one-shot timers handle the particles
 * and the empty stars, and the buttons call back into the screen. Leaving, whether by button, back
 * key or host message, goes through wayOut_, so a second way out cannot start on top of the first.
 * Next and replay meet in startGame(), which asks look_ for the new match.
 */
#include "minigames/BallResultScreen.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpTo.h"
#include "toolkit/KOBLabelFit.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

constexpr engine::Vec2 kCentre{384, 512};

// The board sweeps in from the top right while it grows.
constexpr engine::Vec2 kBoardStart{907, 684};
constexpr float kBoardSweep = 0.7f, kBoardGrow = 1.0f;
// The last point equals kCentre, where the board comes to rest over the background's middle.
const std::vector<engine::Vec2> kBoardPath = {{600, 900}, {500, 675}, {450, 600}, {400, 550}, {384, 512}};

// Stars: the empty ones drop in from above, the full ones grow in place.
constexpr engine::Vec2 kStarPlaces[3] = {{210, 570}, {384, 570}, {560, 570}};
constexpr engine::Vec2 kEmptyStarStart{450, 1300};
constexpr float kEmptyStarScale = 1.4f;
constexpr float kEmptyStarsAt = 1.6f, kEmptyStarDrop = 0.1f;
constexpr float kEmptyStarsHiddenAt = 2.0f;  // three stars only
constexpr float kStarGrow = 0.1f;
// When the full stars grow, by stars earned (index 1..3).
constexpr float kFullStarsAt[4] = {0, 2.9f, 2.6f, 2.3f};

// Buttons jump up from below the screen.
constexpr engine::Vec2 kBackFrom{200, -211}, kBackTo{240, 400};
constexpr engine::Vec2 kNextFrom{760, -211}, kNextTo{384, 400};
constexpr engine::Vec2 kReplayFrom{889, -218}, kReplayTo{530, 400};
// The jump runs from 2.3 to 2.5 s. With one star the full star grows at 2.9 s, so the buttons are
// already in place by then.
constexpr float kButtonsAt = 2.3f, kButtonJump = 0.2f, kButtonJumpHeight = 100;
constexpr int kNoNextAfterLevel = 5;  // level_no after the last level

constexpr const char* kParticles = "ParticalComplete_2.plist";
constexpr float kParticlesAt = 2.0f;

constexpr engine::Vec2 kTitlePoint{384, 680};
constexpr const char* kTitleFont = "impact.ttf";
// The title pops up among the result stars' sparkles: an ink outline keeps it readable.
constexpr int kTitleOutline = 4;
constexpr float kTitleTextSize = 50;
constexpr engine::Color3B kTitleColour{0, 0, 255};
constexpr float kTitleAt = 1.2f, kTitleGrow = 0.1f;
// The title's ribbon runs the board picture's whole width (580, tools/assetgen/Sizes.cpp), notched 30
// deep at both ends, with a heart over each end reaching 64 in from the edge. The title keeps
// between the hearts with a little air (8) beside each: a language whose text is longer is shrunk
// to this width rather than run over them.
constexpr float kTitleRibbonWidth = 580 - 2 * (64 + 8);

// Higher values draw in front. Full stars stand one step above the empty ones so that they cover
// them at the same places.
enum Z {
  kBackgroundZ = 0,
  kBoardZ = 1,
  kEmptyStarZ = 2,
  kFullStarZ = 3,
  kButtonZ = 4,
  kTitleZ = 5,
  kParticlesZ = 30
};

constexpr const char* kBoardPicture = "level_complete_board.png";
constexpr const char* kEmptyStarPicture = "level_complete_star-2.png";
constexpr const char* kFullStarPicture = "level_complete_star-1.png";
constexpr const char* kEntrySound = "Partical.ogg";
constexpr const char* kFailedSounds[] = {"Try again.m4a", "Do you wanna try again.m4a"};
constexpr const char* kTopSound = "Top performance.m4a";
constexpr const char* kButtonSound = "other buttons.ogg";

// The nullptr closes KOBSequence's variable argument list and has to stay last.
engine::FiniteTimeAction* after(float delay, engine::FiniteTimeAction* action) {
  return KOBSequence::applySequence(KOBDelayTime::applyDelayTime(delay), action, nullptr);
}

// A scale of 0 adds the picture unseen, ready for a later scale action to grow it.
KOBImage* addImage(engine::Node* parent, const char* file, engine::Vec2 at, float scale, int z) {
  KOBImage* image = KOBImage::imageAdd(parent, file, at.x, at.y);
  image->applyScale(scale);
  parent->reorderChild(image, z);
  return image;
}

}  // namespace

// This list has to follow the pictures that function_create_playarea() adds. One added there but
// not here is left out of the preload.
void BallResultScreen::readAhead(const BallResultLook& look) {
  engine::TextureCache::instance().preload({look.background, kBoardPicture, kEmptyStarPicture,
                                            kFullStarPicture, look.back.picture, look.next.picture,
                                            look.replay.picture});
}

bool BallResultScreen::init() {
  if (!engine::Layer::init()) return false;
  is_main_screen = false;
  HostBridge::mainScreenFalse();
  setKeypadEnabled(true);
  setTouchEnabled(true);
  // Must come before function_create_playarea(), which starts the entry sound; the other way round
  // it would be cut off at once.
  KOBSound::stopAllEffects();
  function_create_playarea();
  HostBridge::registerChangeLabelSelector(this);
  HostBridge::mainScreenFalse();
  return true;
}

// Each piece is added at its starting place and given its whole action now, so the order on screen
// comes from the delays and not from the order of these calls. Changing star_count afterwards
// would not alter what is already set up.
void BallResultScreen::function_create_playarea() {
  KOBSound::playEffect(kEntrySound);
  background_ = addImage(this, look_.background, kCentre, 1, kBackgroundZ);

  board_ = addImage(this, kBoardPicture, kBoardStart, 0, kBoardZ);
  // Both actions start together: the sweep ends at 0.7 s and the growth at 1.0 s, so for the last
  // 0.3 s the board grows on the spot.
  board_->applyAction(KOBSpawn::applySpawn(engine::CardinalSplineTo::create(kBoardSweep, kBoardPath, 0),
                                           KOBScaleTo::applyScale(kBoardGrow, 1), nullptr));

  // The three stars wait on one shared point and part as they drop, shrinking from 1.4 to 1
  // between 1.6 and 1.7 s.
  for (int k = 0; k < 3; ++k) {
    emptyStars_[k] = addImage(this, kEmptyStarPicture, kEmptyStarStart, kEmptyStarScale, kEmptyStarZ);
    emptyStars_[k]->applyAction(
        after(kEmptyStarsAt,
              KOBSpawn::applySpawn(KOBMoveTo::applyMove(kEmptyStarDrop, kStarPlaces[k].x, kStarPlaces[k].y),
                                   KOBScaleTo::applyScale(kEmptyStarDrop, 1), nullptr)));
  }
  for (int k = 0; k < 3; ++k) fullStars_[k] = addImage(this, kFullStarPicture, kStarPlaces[k], 0, kFullStarZ);

  backButton_ = addButton(look_.back, &BallResultScreen::function_level, kBackFrom, kBackTo);
  // Next needs at least one star and a level left to play. With level_no at 5, even three stars
  // give just back and replay, and nextButton_ stays null.
  if (level_no != kNoNextAfterLevel && star_count > 0)
    nextButton_ = addButton(look_.next, &BallResultScreen::function_next, kNextFrom, kNextTo,
                            languageReadsRightToLeft(LanguageID));
  replayButton_ = addButton(look_.replay, &BallResultScreen::function_restart, kReplayFrom, kReplayTo);

  particles_ = engine::ParticleSystem::create(kParticles);
  particles_->setPosition(kCentre);
  // Holds the emitter still until function_doparticle() restarts it at 2.0 s. With no stars that
  // timer is not set and no burst comes.
  particles_->stopSystem();
  addChild(particles_, kParticlesZ);

  if (star_count != 0) KOBTimer::KOBScheduleOnce(this, &BallResultScreen::function_doparticle, kParticlesAt);
  // level_status picks the voice lines and the title, while star_count picks the stars, the burst
  // and the Next button, so the match has to leave the two in agreement.
  if (level_status == 0) {
    for (const char* line : kFailedSounds) KOBSound::playEffect(line);
  }

  // Made with its text at its size, then outlined: the text is drawn once, not three times.
  title_ =
      engine::Label::create(KobMultiLanguageString(level_status == 0 ? "Level Failed" : "Level Completed"),
                            kTitleFont, kTitleTextSize);
  title_->setColor(kTitleColour);
  title_->setOutline(kTitleOutline);
  title_->setPosition(kTitlePoint);
  // Hidden until 1.2 s. The width the title may fill is 436, from 580 - 2 * (64 + 8).
  title_->setScale(0);
  addChild(title_, kTitleZ);
  // The grow ends at the size that fits the ribbon, so a long title never overshoots it first.
  title_->runAction(after(
      kTitleAt, KOBScaleTo::applyScale(kTitleGrow, KOBLabelFit::scaleToFit(title_, kTitleRibbonWidth))));

  for (int k = 1; k <= 3; ++k) {
    if (star_count == 3) {
      KOBSound::playEffect(kTopSound);
      KOBTimer::KOBScheduleOnce(this, &BallResultScreen::function_hide_empty_stars, kEmptyStarsHiddenAt);
    }
    // The range test also keeps the index into kFullStarsAt within 1..3. With two stars, k = 1 and
    // 2 grow at 2.6 s, while the third full star stays at scale 0 and its empty star remains in
    // view.
    if (star_count >= 1 && star_count <= 3 && k <= star_count)
      fullStars_[k - 1]->applyAction(after(kFullStarsAt[star_count], KOBScaleTo::applyScale(kStarGrow, 1)));
  }
}

engine::Menu* BallResultScreen::addButton(const ResultButtonLook& button, void (BallResultScreen::*target)(),
                                          engine::Vec2 from, engine::Vec2 to, bool mirrored) {
  KOBButtonImage* item = KOBButtonImage::imageAdd(button.picture, button.picture, this, target);
  item->applyScale(button.scale);
  item->applyFlipX(mirrored);
  KOBButton* menu = KOBButton::btnAdd(item, this, from.x, from.y);
  reorderChild(menu, kButtonZ);
  // One hop, 100 high, from below the screen to `to`.
  menu->applyAction(after(kButtonsAt, KOBJumpTo::applyJump(kButtonJump, to.x, to.y, kButtonJumpHeight, 1)));
  return menu;
}

void BallResultScreen::function_doparticle(float) { particles_->resetSystem(); }

// Scheduled for three stars alone: the empty ones go at 2.0 s, before the full ones grow at 2.3 s.
void BallResultScreen::function_hide_empty_stars(float) {
  for (KOBImage* star : emptyStars_) star->applyHidden(true);
}

void BallResultScreen::function_level() {
  if (wayOut_.isTaken()) return;
  stopAllActions();
  // Set after the isTaken() test, so a late tap cannot reset the count for a match that is already
  // starting.
  level_no = 0;
  wayOut_.popWithInterstitial(settings::AdUnitMain, kButtonSound);
}

// level_no stays as it is, since it already stands at the level to play next.
void BallResultScreen::function_next() {
  if (!wayOut_.claim()) return;
  KOBSound::playEffect(kButtonSound);
  startGame();
}

void BallResultScreen::function_restart() {
  if (!wayOut_.claim()) return;
  // Steps back to the level just played, for example from 3 to 2. It sits behind claim() so that a
  // double tap cannot subtract twice.
  --level_no;
  KOBSound::playEffect(kButtonSound);
  startGame();
}

void BallResultScreen::startGame() {
  if (engine::Scene* game = look_.gameScene()) {
    KOBNavigation::presentView(game);
  } else {
    engine::warn("BallResultScreen: the game could not be built; back to the chooser");
    // The way out is already claimed here, so without this pop the buttons would do nothing and
    // the player would be stuck.
    KOBNavigation::popView();
  }
}

void BallResultScreen::ChangeLabelSelector(engine::Node*, const std::string&) {
  // Leaves without a button sound, and level_no keeps its value, unlike in function_level().
  wayOut_.popWithInterstitial(settings::AdUnitMain);
}

void BallResultScreen::onBackKey() { wayOut_.backKey(); }
