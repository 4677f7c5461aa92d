/*
 * Runs a find-the-jelly game: two glasses drop over a jelly and a potty, shuffle along the paths
 * of BooShuffleTable.h, and the child picks one. One-shot timers chain the steps, from gameStart()
 * through glassDown() and gameControl() to round(), which starts both shuffles and the timer for
 * settouch(). phase_ decides whether a touch counts as a pick or as a press on the result board,
 * and pendingButton carries what a touch began over to its end. Next and Replay shrink the board
 * and schedule glassDown() again, which closes the loop. currentLevel runs from 1 and is used less
 * one as the row in the tables.
 */
#include "minigames/Boo_Mini.h"

#include <array>
#include <cstdint>

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "minigames/BooShuffleTable.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBPausePanel.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

using namespace booshuffle;
// Inside the member functions kLevelCount means the class's own constant, which hides the table's.
// This check ties the two together, so a range test there also holds for the table rows.
static_assert(kLevelCount == Boo_Mini::kLevelCount, "one row for every level");

// --- pictures, sounds, texts ---------------------------------------------------------------------
constexpr const char* kBackgroundPicture = "findthejellyBACKGROUND.png";
constexpr const char* kJellyPicture = "JELLY.png";
constexpr const char* kPottyPicture = "POTTY.png";
constexpr const char* kGlassPicture = "glass.png";
constexpr const char* kBoardPicture = "ColorTap_Board1.png";
constexpr const char* kMenuPicture = "ColorTap_menu.png";
constexpr const char* kReplayPicture = "ColorTap_Replay.png";
constexpr const char* kNextPicture = "ColorTap_Next.png";
constexpr const char* kPausePicture = "pause-button.png";
constexpr const char* kLabelFont = "CHEESEBU";
constexpr const char* kCompletedKey = "Level Completed";
constexpr const char* kFailedKey = "Level Failed";

constexpr const char* kGlassOnSound = "bumblee glass on.ogg";
constexpr const char* kGlassOffSound = "bumblee glass off.ogg";
constexpr const char* kWinSound = "level complete.ogg";
constexpr const char* kFailSound = "level fail.ogg";
constexpr const char* kButtonSound = "Button.ogg";

// --- layout (design points) ----------------------------------------------------------------------
constexpr float kCentreX = 384, kCentreY = 512;
constexpr float kBoardWidth = 768, kBoardHeight = 1024;
constexpr int kBoardZ = 1;
// Above the board, which may still be shrinking away when the pause button is pressed.
constexpr int kPausePanelZ = 2;
constexpr engine::Vec2 kBoardMenu{204, 412}, kBoardReplay{564, 412}, kBoardNext{384, 412};
constexpr float kBoardButtonScale = 0.7f;
// Where a failed run keeps the Next button, out of reach.
constexpr engine::Vec2 kNextAway{14000, 14000};
constexpr engine::Vec2 kLabelShown{384, 592}, kLabelParked{3840, 592};
constexpr float kLabelFontSize = 60;
// The result words appear over the board's star burst: an ink outline keeps them readable.
constexpr int kLabelOutline = 4;
// Plum on the board's cream middle: the labels' white glyphs alone would not read there.
constexpr engine::Color3B kLabelColour{110, 50, 140};
constexpr engine::Vec2 kJellyStart{558, 512}, kPottyStart{244, 512};
constexpr engine::Vec2 kPottyGlassStart{244, 722}, kJellyGlassStart{558, 722};
constexpr float kObjectY = 512;
// Lifted glasses stand at y 762 over the left or the right side (booshuffle::kLeftX, kRightX).
constexpr float kLiftedY = 762;
constexpr engine::Vec2 kPauseButtonAt{630, 900};

// --- timings (seconds) ---------------------------------------------------------------------------
constexpr float kFirstDropDelay = 0.3f;
constexpr float kDropTime = 0.3f;
// Counted from the start of the drop, which takes 0.3 s, so the glasses rest for 0.2 s before they
// shuffle.
constexpr float kShuffleAfterDrop = 0.5f;
constexpr float kBoardDelay = 1.0f;
constexpr float kBoardGrowTime = 0.5f;
constexpr float kBoardShrinkTime = 0.8f;
// Equals kBoardDelay + kBoardGrowTime (1.0 + 0.5), so touch returns just as the board reaches full
// size. Change the three together.
constexpr float kTouchAfterPick = 1.5f;
// Longer than kBoardShrinkTime (0.8), so the board is gone before the glasses drop.
constexpr float kDropAfterBoard = 1.0f;
constexpr float kLabelParkDelay = 0.6f;

// Label font size by LanguageID: 0 (Chinese) keeps 60, 1..9 use 40, English and Other 50.
float labelFontSize(int languageId) {
  if (languageId == 0) return kLabelFontSize;
  if (languageId >= 1 && languageId <= 9) return 40;
  return 50;
}

// Matches the length of booshuffle::Path, so even a path without an End fits the target arrays in
// round(). The longest row, level 5, has 15 steps.
constexpr int kMaxSteps = 16;

}  // namespace

engine::Scene* Boo_Mini::scene() {
  Boo_Mini* layer = create();
  if (!layer) {
    engine::warn("Boo_Mini: the find-the-jelly game could not be built");
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

Boo_Mini* Boo_Mini::create() { return createWithInit(new Boo_Mini()); }

// Each piece is checked as it is made, and any failure returns false, which scene() turns into a
// log line and a null scene.
bool Boo_Mini::init() {
  if (!engine::Layer::init()) return false;

  which_screen = 10;
  currentLevel = 1;
  enterPhase(Phase::Dropping);
  // 1 means the level has not been shown yet; round() sets 2 at the first showing. Nothing else
  // resets the flags, so they last as long as this screen.
  for (int& flag : firstPlayFlags) flag = 1;
  setTouchEnabled(true);

  resultBoard = KOBLayer::layerAdd(this, 100, 100, 100, 0, kBoardWidth, kBoardHeight);
  if (!resultBoard) return false;
  // Scale 0 hides the board and also tells boardButtonAt() that its buttons cannot be pressed.
  resultBoard->applyScaleX(0);
  resultBoard->applyScaleY(0);
  // The board is added before the background and the glasses, so without a higher z they would be
  // drawn over it.
  reorderChild(resultBoard, kBoardZ);
  boardPicture = KOBImage::imageAdd(resultBoard, kBoardPicture, kCentreX, kCentreY);
  menuButton = KOBImage::imageAdd(resultBoard, kMenuPicture, kBoardMenu.x, kBoardMenu.y);
  replayButton = KOBImage::imageAdd(resultBoard, kReplayPicture, kBoardReplay.x, kBoardReplay.y);
  nextButton = KOBImage::imageAdd(resultBoard, kNextPicture, kBoardNext.x, kBoardNext.y);
  if (!boardPicture || !menuButton || !replayButton || !nextButton) return false;
  menuButton->applyScale(kBoardButtonScale);
  replayButton->applyScale(kBoardButtonScale);
  nextButton->applyScale(kBoardButtonScale);
  // "On" points the way the child reads.
  nextButton->applyFlipX(languageReadsRightToLeft(LanguageID));
  completedLabel = engine::Label::create(KobMultiLanguageString(kCompletedKey), kLabelFont, kLabelFontSize);
  failedLabel = engine::Label::create(KobMultiLanguageString(kFailedKey), kLabelFont, kLabelFontSize);
  if (!completedLabel || !failedLabel) return false;
  for (engine::Label* label : {completedLabel, failedLabel}) {
    label->setOutline(kLabelOutline);
    label->setPosition(kLabelParked);
    label->setScale(0);
    label->setColor(kLabelColour);
    resultBoard->addChild(label);
  }

  background = KOBImage::imageAdd(this, kBackgroundPicture, kCentreX, kCentreY);
  jelly = KOBImage::imageAdd(this, kJellyPicture, kJellyStart.x, kJellyStart.y);
  potty = KOBImage::imageAdd(this, kPottyPicture, kPottyStart.x, kPottyStart.y);
  pottyGlass = KOBImage::imageAdd(this, kGlassPicture, kPottyGlassStart.x, kPottyGlassStart.y);
  jellyGlass = KOBImage::imageAdd(this, kGlassPicture, kJellyGlassStart.x, kJellyGlassStart.y);
  if (!background || !jelly || !potty || !pottyGlass || !jellyGlass) return false;

  for (int i = 0; i < 8; ++i) waypoints[i] = kWaypoints[i];

  // This just sets a 0.3 s timer, so the rest of init() is done before glassDown() runs.
  gameStart();

  const float fontSize = labelFontSize(LanguageID);
  completedLabel->setFontSize(fontSize);
  failedLabel->setFontSize(fontSize);

  pauseItem = KOBButtonImage::imageAdd(kPausePicture, kPausePicture, this, &Boo_Mini::pause);
  if (!pauseItem) return false;
  pauseItem->applyScale(1.0f);
  pauseButton = KOBButton::btnAdd(pauseItem, this, kPauseButtonAt.x, kPauseButtonAt.y);
  if (!pauseButton) return false;

  pausePanel = KOBPausePanel::create();
  if (!pausePanel) return false;
  addChild(pausePanel, kPausePanelZ);
  const auto resume = [this] {
    continueGame();
    // The shuffle or the board's wait runs on with touch off: settouch switches it on again.
    setTouchEnabled(false);
  };
  // The panel needs the pause button, so it is set up after it. The three functions hold the game,
  // let it run on, and build a new game scene.
  pausePanel->applyGame({this, pauseButton, &wayOut, kButtonSound, KOBPausePanel::MenuWay::WithInterstitial,
                         [this] { holdGame(); }, resume, [] { return Boo_Mini::scene(); }});

  setKeypadEnabled(true);
  HostBridge::registerChangeLabelSelector(this);
  HostBridge::mainScreenFalse();
  // Unlike the other timers here, this one repeats.
  KOBTimer::KOBSchedule(this, &Boo_Mini::hi);
  return true;
}

// --- one level -----------------------------------------------------------------------------------

void Boo_Mini::gameStart() { KOBTimer::KOBScheduleOnce(this, &Boo_Mini::glassDown, kFirstDropDelay); }

// The first step of every round, reached from the start of the game and from Next and Replay. The
// rows join up from level to level: level 1 lifts jellyGlass to x 244 and level 2 rests it at W1,
// also x 244, so it falls straight down.
void Boo_Mini::glassDown(float) {
  enterPhase(Phase::Dropping);
  const Level& level = kLevels[currentLevel - 1];
  // W1 to W8 have the values 1 to 8, so taking W1 away gives the array index: level 1's W2 becomes
  // waypoints[1], at (558, 552).
  const engine::Vec2 jellyRest = waypoints[level.jellyRests - W1];
  const engine::Vec2 pottyRest = waypoints[level.pottyRests - W1];
  jellyGlass->applyAction(KOBMoveTo::applyMove(kDropTime, jellyRest.x, jellyRest.y));
  pottyGlass->applyAction(KOBMoveTo::applyMove(kDropTime, pottyRest.x, pottyRest.y));
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::gameControl, kShuffleAfterDrop);
}

void Boo_Mini::gameControl(float) {
  enterPhase(Phase::Shuffling);
  setTouchEnabled(false);
  round(currentLevel);
}

// Plays one level's row: hides the objects, picks the timing, turns both paths into points and
// starts the glasses. A level outside 1..14 is logged and nothing is started.
void Boo_Mini::round(int levelNumber) {
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    engine::log("Boo_Mini: no level %d", levelNumber);
    return;
  }
  const Level& level = kLevels[levelNumber - 1];
  KOBSound::playEffect(kGlassOnSound);
  setTouchEnabled(false);
  // The jelly and the potty do not travel with the glasses. They vanish here, touchOn() moves them
  // to where the glasses ended, and a pick shows them again.
  objHide();

  bool firstShowing = true;
  if (levelNumber >= kFirstRepeatingLevel) {
    // Later levels run faster once they have been shown, also when the child climbs back to them
    // after a replay. Level 10 takes 0.25 s a step the first time, then 0.15 s with a 0.12 s first
    // step for jellyGlass.
    int& flag = firstPlayFlags[levelNumber - kFirstRepeatingLevel];
    firstShowing = flag == 1;
    if (firstShowing) flag = 2;
  }
  const float stepTime = firstShowing ? level.stepFirst : level.stepRepeat;
  const float jellyFirstStep =
      !firstShowing && level.jellyFirstStepRepeat > 0 ? level.jellyFirstStepRepeat : stepTime;
  const float enableDelay = firstShowing ? level.enableFirst : level.enableRepeat;

  // Offsets of level 2 count from the glass's resting place of this level.
  const auto resolve = [this](const Path& path, Target rests, engine::Vec2* out) {
    // Offsets add up from here. Level 2's jellyGlass starts at (244, 552), goes down to (244,
    // 402), right to (556, 402), then to W2 at (558, 552) and back to W1.
    engine::Vec2 at = waypoints[rests - W1];
    int count = 0;
    for (Target target : path) {
      if (target == End) break;
      switch (target) {
        case Down150:
          at.y -= 150;
          break;
        case Up150:
          at.y += 150;
          break;
        case Right312:
          at.x += 312;
          break;
        case Left312:
          at.x -= 312;
          break;
        default:
          // A waypoint replaces the position outright, so the 2 points between 244 + 312 and 558
          // do not carry over into later steps.
          at = waypoints[target - W1];
          break;
      }
      out[count++] = at;
    }
    return count;
  };
  engine::Vec2 jellyTargets[kMaxSteps], pottyTargets[kMaxSteps];
  const int jellySteps = resolve(level.jellyPath, level.jellyRests, jellyTargets);
  const int pottySteps = resolve(level.pottyPath, level.pottyRests, pottyTargets);
  // Level 1 ends on pottyGlass's last step, every other level on jellyGlass's.
  const bool pottyEnds = levelNumber == 1;
  // Exactly one of the two calls passes true for the last argument, so touchOn() runs once a
  // round.
  runShuffle(jellyGlass, jellyTargets, jellySteps, jellyFirstStep, stepTime, !pottyEnds);
  runShuffle(pottyGlass, pottyTargets, pottySteps, stepTime, stepTime, pottyEnds);
  // Runs on its own clock beside the shuffle and does not wait for it. Level 1 moves for 3 * 0.5 =
  // 1.5 s and gets touch back at 1.6 s, so a change to a path or a step time needs a matching
  // delay in the table.
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::settouch, enableDelay);
}

// Joins the moves into one sequence, so each starts where the last one ended. The callback, if
// asked for, is the final element and fires when the last move is done.
void Boo_Mini::runShuffle(KOBImage* glass, const engine::Vec2* targets, int count, float firstStepTime,
                          float stepTime, bool endsWithTouchOn) {
  std::vector<engine::FiniteTimeAction*> steps;
  steps.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i < count; ++i)
    steps.push_back(KOBMoveTo::applyMove(i == 0 ? firstStepTime : stepTime, targets[i].x, targets[i].y));
  if (endsWithTouchOn) steps.push_back(engine::CallFunc::create([this] { touchOn(); }));
  glass->applyAction(KOBSequence::applySequence(steps));
}

// Opens the picking phase but leaves the touch switch to settouch(); a pick needs both. The
// objects are still hidden while they are moved.
void Boo_Mini::touchOn() {
  enterPhase(Phase::Picking);
  // currentLevel is still the level being played, since rightPick() is what moves it on.
  const Reveal& reveal = kReveal[currentLevel - 1];
  jelly->applyPosition(reveal.jellyX, kObjectY);
  potty->applyPosition(reveal.pottyX, kObjectY);
}

void Boo_Mini::settouch(float) {
  // The pause button is away whenever this has given touch back, and Next or Replay brings it
  // back. The resume function in init() relies on that: it leaves touch off and counts on a
  // settouch() still to come.
  pauseButton->applyHidden(true);
  setTouchEnabled(true);
  // Both picks set this flag, so the call that follows a pick stays silent and the one after a
  // shuffle plays the sound.
  if (muteNextGlassOff == 1) {
    muteNextGlassOff = 0;
  } else {
    KOBSound::playEffect(kGlassOffSound);
  }
}

void Boo_Mini::objHide() {
  jelly->applyHidden(true);
  potty->applyHidden(true);
}

void Boo_Mini::objShow() {
  jelly->applyHidden(false);
  potty->applyHidden(false);
}

void Boo_Mini::lable1(float) {
  completedLabel->setPosition(kLabelParked);
  completedLabel->setScale(0);
}

void Boo_Mini::lable2(float) {
  failedLabel->setPosition(kLabelParked);
  failedLabel->setScale(0);
}

void Boo_Mini::hi(float) { HostBridge::hideMore(); }

// --- picks and the board -------------------------------------------------------------------------

void Boo_Mini::liftGlass(KOBImage* glass, float x, float y, float duration) {
  glass->applyAction(KOBMoveTo::applyMove(duration, x, y));
}

void Boo_Mini::showBoardAfterPick() {
  resultBoard->applyAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kBoardDelay),
                                                      KOBScaleTo::applyScale(kBoardGrowTime, 1.0f), nullptr));
}

// First half of a wrong pick, on touch down. It leaves touch on and the board waiting;
// finishWrongPick() does the rest when the touch ends or is cancelled.
void Boo_Mini::wrongPick() {
  KOBSound::playEffect(kFailSound);
  muteNextGlassOff = 1;
  // The label is a child of the board, which is still at scale 0, so the words come into view as
  // the board grows.
  failedLabel->setPosition(kLabelShown);
  failedLabel->setScale(1.0f);
  objShow();
  liftGlass(jellyGlass, kLeftX, kLiftedY, kFastLiftTime);
  liftGlass(pottyGlass, kRightX, kLiftedY, kSlowLiftTime);
  // Leaving Picking at once stops a second finger in the same batch from picking too.
  enterPhase(Phase::Revealed);
  failFlag = 1;
  pendingButton = PendingButton::WrongPick;
}

void Boo_Mini::finishWrongPick() {
  setTouchEnabled(false);
  if (failFlag == 1) {
    // A failed run offers just Replay and Menu. Next stays away until rightPick() puts it back.
    nextButton->applyPosition(kNextAway.x, kNextAway.y);
    failFlag = 2;
  }
  showBoardAfterPick();
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::settouch, kTouchAfterPick);
  // Cleared so that the next touch end does not run this a second time.
  pendingButton = PendingButton::None;
}

// Does the whole job on touch down, with no second half as in wrongPick().
void Boo_Mini::rightPick() {
  KOBSound::playEffect(kWinSound);
  muteNextGlassOff = 1;
  nextButton->applyPosition(kBoardNext.x, kBoardNext.y);
  completedLabel->setPosition(kLabelShown);
  completedLabel->setScale(1.0f);
  objShow();
  // Taken before currentLevel moves on. After level 4 jellyGlass has to lift to 558; level 5's row
  // would send it to 244.
  const Lift& lift = kLifts[currentLevel - 1];
  // After level 14 the game goes on from kFirstRepeatingLevel, not from level 1, so it has no end.
  currentLevel = currentLevel < kLevelCount ? currentLevel + 1 : kFirstRepeatingLevel;
  enterPhase(Phase::Revealed);
  showBoardAfterPick();
  liftGlass(jellyGlass, lift.jellyX, kLiftedY, lift.jellyTime);
  liftGlass(pottyGlass, lift.pottyX, kLiftedY, lift.pottyTime);
  setTouchEnabled(false);
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::settouch, kTouchAfterPick);
}

// The level has already moved on in rightPick(), so this closes the board and lets the next drop
// begin.
void Boo_Mini::boardNext() {
  KOBSound::playEffect(kButtonSound);
  pauseButton->applyHidden(false);
  resultBoard->applyAction(KOBScaleTo::applyScale(kBoardShrinkTime, 0));
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::glassDown, kDropAfterBoard);
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::lable1, kLabelParkDelay);
  // Touch stays off until settouch() runs after the coming shuffle.
  setTouchEnabled(false);
  pendingButton = PendingButton::None;
}

void Boo_Mini::boardReplay() {
  pauseButton->applyHidden(false);
  KOBSound::playEffect(kButtonSound);
  resultBoard->applyAction(KOBScaleTo::applyScale(kBoardShrinkTime, 0));
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::glassDown, kDropAfterBoard);
  // Both labels are parked because Replay can follow a failed or a completed level, whereas Next
  // follows a completed one.
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::lable2, kLabelParkDelay);
  KOBTimer::KOBScheduleOnce(this, &Boo_Mini::lable1, kLabelParkDelay);
  // Has to be set before glassDown() fires 1.0 s from now. firstPlayFlags are left alone, so
  // levels already seen keep their faster timing.
  currentLevel = 1;
  objShow();
  jelly->applyPosition(kJellyStart.x, kJellyStart.y);
  potty->applyPosition(kPottyStart.x, kPottyStart.y);
  liftGlass(jellyGlass, kLeftX, kLiftedY, kFastLiftTime);
  liftGlass(pottyGlass, kRightX, kLiftedY, kSlowLiftTime);
  pendingButton = PendingButton::None;
  setTouchEnabled(false);
}

Boo_Mini::PendingButton Boo_Mini::boardButtonAt(engine::Vec2 point) const {
  // The buttons' boxes are in board space, which is the layer's own once the board has grown (it
  // stands at the origin). A board scaled to nothing shows no buttons: a tap where Next would be
  // must not run Next before the first shuffle (a second drop and shuffle on top of the first).
  if (resultBoard->getScaleX() == 0 || resultBoard->getScaleY() == 0) return PendingButton::None;
  // After a failed run Next stands at (14000, 14000), so a tap at its usual place finds nothing
  // here.
  if (KOBTouch::fetchHit(nextButton, point)) return PendingButton::Next;
  if (KOBTouch::fetchHit(replayButton, point)) return PendingButton::Replay;
  if (KOBTouch::fetchHit(menuButton, point)) return PendingButton::Menu;
  return PendingButton::None;
}

// --- touches -------------------------------------------------------------------------------------

void Boo_Mini::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  // Each finger is handled by itself, and the phase is read anew for each, since the one before
  // may have changed it.
  for (engine::Touch* touch : touches) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    // The pause panel sees every touch first, and one that it takes goes no further.
    if (pausePanel->applyTouch(point)) continue;
    if (phase_ == Phase::Picking) {
      // pottyGlass first: a touch inside both glasses is a wrong pick.
      if (KOBTouch::fetchHit(pottyGlass, point)) {
        wrongPick();
      } else if (KOBTouch::fetchHit(jellyGlass, point)) {
        rightPick();
      }
      // While picking, a touch that misses both glasses is dropped without being tried on the
      // board.
      continue;
    }
    const PendingButton button = boardButtonAt(point);
    // A miss leaves the earlier value in place, so a second finger cannot wipe out a wrong pick
    // that still waits for its board.
    if (button != PendingButton::None) pendingButton = button;
  }
}

void Boo_Mini::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  // Acts on what the touch began, wherever the finger is lifted: sliding off a button before
  // letting go does not cancel it.
  switch (pendingButton) {
    case PendingButton::Next:
      boardNext();
      break;
    case PendingButton::Replay:
      boardReplay();
      break;
    case PendingButton::Menu:
      // pendingButton is not cleared in this case, so this test is what stops a later touch end
      // from leaving twice.
      if (wayOut.isTaken()) return;
      wayOut.popWithInterstitial(settings::AdUnitMain, kButtonSound);
      setTouchEnabled(false);
      break;
    case PendingButton::WrongPick:
      finishWrongPick();
      break;
    default:
      break;
  }
}

void Boo_Mini::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  // A touch taken away (the game went to the background) chose no button, but a wrong pick it made
  // still stands: its board must come, or the lifted glasses would wait for an unrelated tap.
  if (pendingButton == PendingButton::WrongPick) {
    finishWrongPick();
  } else {
    pendingButton = PendingButton::None;
  }
}

// --- pausing -------------------------------------------------------------------------------------

void Boo_Mini::pause() { pausePanel->applyPause(); }

void Boo_Mini::enterPhase(Phase phase) { phase_ = phase; }

void Boo_Mini::holdGame() {
  // Stops the layer's own timers, such as settouch(). The shuffles run as actions on the glasses,
  // so those are paused separately; holding one without the other would put the return of touch
  // out of step with the moves. The board is not held, so a shrink under way runs to its end.
  pauseActionsAndTimers();
  jellyGlass->pauseActionsAndTimers();
  pottyGlass->pauseActionsAndTimers();
}

void Boo_Mini::continueGame() {
  // Has to resume the same three nodes that holdGame() pauses, or a glass would stay frozen.
  resumeActionsAndTimers();
  jellyGlass->resumeActionsAndTimers();
  pottyGlass->resumeActionsAndTimers();
}

// --- ways out ------------------------------------------------------------------------------------

void Boo_Mini::onBackKey() { wayOut.backKey(); }

void Boo_Mini::ChangeLabelSelector(engine::Node*, const std::string&) {
  wayOut.popWithInterstitial(settings::AdUnitMain);
}

// --- inspection ----------------------------------------------------------------------------------

int Boo_Mini::fetchFirstPlayFlag(int level) const {
  // Levels below kFirstRepeatingLevel have no flag and give 0, which also keeps the index below in
  // range.
  if (level < kFirstRepeatingLevel || level > kLevelCount) return 0;
  return firstPlayFlags[level - kFirstRepeatingLevel];
}

engine::Sprite* Boo_Mini::fetchJellyGlass() const { return jellyGlass; }
engine::Sprite* Boo_Mini::fetchPottyGlass() const { return pottyGlass; }
engine::Sprite* Boo_Mini::fetchJelly() const { return jelly; }
engine::Sprite* Boo_Mini::fetchPotty() const { return potty; }
