/*
 * Plays a timed match in which batted balls fill a bar and bombs lower it. init() picks the level
 * from the global level_no, builds the play area and enters the hint (level 1) or the countdown;
 * PlayAction() leads on to startPlay(), which starts the clock and the throw timers. A throw takes
 * a free object from a side's slots, and onTouchesBegan() tests the flying objects against the
 * touch marker. A full bar, the clock, a button, the back key or a host message can end the match,
 * and whichever claims wayOut_ first wins. The result goes out through star_count, level_status
 * and level_no.
 */
#include "minigames/BallMatch.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/effects/ProgressTimer.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpTo.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBRotateBy.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

// --- levels -------------------------------------------------------------------------------------
struct LevelRow {
  bool leftSetThrows;   // the right girl (layer B)
  bool rightSetThrows;  // the mirrored left girl (layer A)
  float leftInterval, rightInterval;
  // Complexity_Calculator draws n in 1..50: up to this a random slot, above it the bomb pick
  // (20 %, 20 %, 30 %, 40 %, 50 % forced bombs).
  unsigned randomPickUpTo;
  float pointsPerBall;
};
// Row 0 is level 1. From level 3 on both sides throw, and startPlay() takes that as the sign to
// change the left girl.
constexpr LevelRow kLevels[BallMatch::kLastLevel] = {
    {true, false, 1.5f, 1.6f, 40, 10}, {false, true, 1.5f, 1.4f, 40, 10}, {true, true, 1.35f, 1.3f, 35, 5},
    {true, true, 1.25f, 1.2f, 30, 5},  {true, true, 1.0f, 1.1f, 25, 5},
};

// --- girls --------------------------------------------------------------------------------------
struct GirlRow {
  // This one is a point and becomes facePoint_; the other entries are offsets. The shadows are
  // added to bodyPoint_, faceA and faceALater to facePoint_. The later pair replaces the first
  // when startPlay() changes the left girl.
  engine::Vec2 face;
  engine::Vec2 shadowB;
  engine::Vec2 shadowA, shadowALater;  // at build / from level 3
  engine::Vec2 faceA, faceALater;
};
constexpr GirlRow kGirlRows[4] = {
    {{525, 615}, {-30, -70}, {30, -80}, {30, -80}, {-60, 0}, {-50, 0}},
    {{515, 625}, {-20, -90}, {10, -90}, {20, -70}, {-60, 0}, {-40, 0}},
    {{530, 625}, {-20, -70}, {20, -70}, {20, -70}, {-30, 0}, {-40, 0}},
    {{530, 610}, {-30, -70}, {30, -80}, {30, -80}, {-50, 0}, {-50, 0}},
};
// A girl outside 1..4 moves nothing off the body and face points.
constexpr GirlRow kNoGirlRow = {{525, 615}, {}, {}, {}, {}, {}};
bool isGirl(int girl) { return girl >= 1 && girl <= 4; }
const GirlRow& girlRow(int girl) { return isGirl(girl) ? kGirlRows[girl - 1] : kNoGirlRow; }

constexpr float kLayerAX = -300;
constexpr float kLayerBX = 120;
constexpr float kGirlEntry = 1.0f;
constexpr float kBlinkPause = 5.0f;
constexpr float kBlinkFrame = 0.2f;
constexpr float kThrowFrame = 0.3f;

// --- play area ----------------------------------------------------------------------------------
constexpr engine::Vec2 kCentre{384, 512};
// Waiting place, far off screen, for the touch marker before the first touch, the blast pictures
// before their first bomb and the hint ball outside the hint.
constexpr engine::Vec2 kParked{10000, 10000};
constexpr engine::Vec2 kBatPoint{600, 650};
constexpr engine::Vec2 kBatAnchor{0.3f, 0.7f};
// The flipped picture needs the anchor's x mirrored as well, 1 - 0.3 = 0.7, so that the same spot
// of the bat stays at the position it is given.
constexpr engine::Vec2 kBatAnchorMirrored{0.7f, 0.7f};
constexpr engine::Vec2 kMachinePoints[2] = {{130, 670}, {600, 670}};  // the first mirrored
// The set names do not give the thrower's side: the left set starts right of the middle (x 384)
// and is thrown by girl B, the right set starts left of it and is thrown by girl A.
constexpr float kLeftThrowX = 510;
constexpr float kRightThrowX = 300;
constexpr engine::Vec2 kBarPoint{140, 600};
constexpr engine::Vec2 kClockPoint{630, 950};
constexpr engine::Vec2 kMenuPoint{160, 900};
// The strip keeps the distance from the right edge it had in a wider layout, so that in our 768
// wide one it slides in from just outside the edge and ends where a child sees and reaches it.
constexpr engine::Vec2 kExitStripStart{944, 92};
constexpr engine::Vec2 kExitStripEnd{694, 92};
constexpr float kExitStripSlide = 2.0f;
constexpr float kBombScale = 0.5f;
constexpr float kClockPopDelay = 1.0f;
// The clock frame waits 1 s and pops for 3 x 0.2 s, so it is done at 1.6 s and the figures grow on
// a finished frame from 2.0 to 2.2 s.
constexpr float kTimeLabelDelay = 2.0f;
constexpr float kTimeLabelGrow = 0.2f;
constexpr float kPopStep = 0.2f;

// The numbers order children of the same parent. The clock frame and the exit strip share 1 with
// the background and so depend on being added after it.
enum Z {
  kBackgroundZ = 1,
  kGirlZ = 2,
  kMachineZ = 2,
  kBarZ = 4,
  kClockFrameZ = 1,
  kTimeLabelZ = 2,
  kObjectZ = 5,
  kCountdownZ = 5,
  kBatZ = 6,
  kHintBallZ = 7,
  kHintLabelZ = 8,
  kExitStripZ = 1,
  kParticlesZ = 30,
  kMarkerZ = 50,
  kMenuZ = 100,
};

constexpr const char* kBombPicture = "Bomb.png";
constexpr const char* kMachinePicture = "tennis_ball_auto_machine.png";
constexpr const char* kBlastPicture = "Bomb_Animation1.png";
constexpr const char* kMarkerPicture = "TennisTouch.png";
constexpr const char* kBarFramePicture = "loading_panel_bg1.png";
constexpr const char* kBarPicture = "loading_panel_progress2.png";
constexpr const char* kClockPicture = "time-button.png";
constexpr const char* kClockRedPicture = "time-button red.png";
constexpr const char* kExitStripPicture = "ColorTap_menu.png";
constexpr const char* kHitParticles = "HitParticle.plist";
constexpr const char* kFont = "CHEESEBU";
constexpr float kFontSize = 30;
constexpr engine::Color3B kTimeColour{30, 60, 15};
constexpr engine::Color3B kHintColour{100, 30, 50};
constexpr const char* kHintKey = "tap on the ball";

// --- hint, countdown, flights -------------------------------------------------------------------
constexpr engine::Vec2 kHintLanding{384, 500};
// Above the landed ball even at its largest pulse (1.5 x 80 px), so the words never cross it.
constexpr engine::Vec2 kHintLabelAt{384, 610};
constexpr float kHintJump = 1.0f, kHintJumpHeight = 300;
constexpr float kHintTurnStep = 0.5f, kHintTurn = 50;
constexpr float kHintPulse = 0.5f, kHintPulseScale = 1.5f;
constexpr float kCountdownStep = 0.8f;
// Repeats after the first tick: PlayAction() needs four ticks, three for the pictures 3, 2 and 1
// and a fourth to start play.
constexpr unsigned kCountdownRepeats = 3;
constexpr float kCountdownShrink = 0.4f, kCountdownScale = 0.5f;

// The last slot of each group of eight. Complexity_Calculator() takes its forced bombs from this
// list, while isBombSlot() decides how a thrown slot looks and what a hit does, so the two must
// agree.
constexpr int kBombSlots[] = {7, 15, 23};
bool isBombSlot(int slot) { return slot % 8 == 7; }
// A throw gives up after this many busy picks (only reachable with one or two free slots left).
constexpr int kMaxPicks = 1000;
constexpr float kFlightTargetY = -150;
constexpr float kJumpMin = 550, kJumpMax = 650;
constexpr float kGrow = 1.0f, kSpin = 2.5f, kSpinAngle = 720;
constexpr float kFlightDelay = 0.3f, kFlight = 1.5f, kShrink = 0.1f, kReturn = 0.1f;

// A hit sends the object away: scale, fly (a move above this height, a hop below), turn.
constexpr float kAwayScale = 0.5f, kAwayScaleTime = 0.7f, kAwayFlight = 0.4f, kAwayHop = 100;
constexpr float kAwayTurnTime = 0.7f, kAwayTurnMin = 150, kAwayTurnMax = 250;
constexpr float kMoveAboveY = 300;
constexpr float kGreatShotBelowY = 150;
constexpr float kBarFill = 0.1f;
constexpr float kBombPenalty = 5;
constexpr float kFullBar = 100;

constexpr float kBlastFrame = 0.05f;
constexpr int kBlastFrames = 14;

constexpr int kRedClockAt = 5;
constexpr float kClockPulse = 0.2f, kClockPulseScale = 1.2f;
constexpr float kTickDelay = 1.0f;

// Stars from the bar's percentage when the clock runs out.
struct StarStep {
  float above;
  int stars;
};
// Highest first, because starsForBar() stops at the first step passed. The comparison is strict:
// 86 gives three stars, exactly 85 two, exactly 30 none.
constexpr StarStep kStarSteps[] = {{85, 3}, {70, 2}, {30, 1}};

constexpr const char* kCountdownSound = "321 Go.m4a";
constexpr const char* kMachineSound = "tennis machine Ball Throw.m4a";
constexpr const char* kBombSound = "Bomb Blast.ogg";
constexpr const char* kGreatShotSound = "What a Shot.m4a";
constexpr const char* kTickSound = "Clock_tic 1.m4a";
constexpr const char* kWhistleSound = "Whistel.m4a";
constexpr const char* kButtonSound = "other buttons.ogg";

constexpr int kWhichScreen = 10;

engine::Vec2 randomPoint(const BallTargetBox& box) {
  const float x = KOBRandom::fetchBetween(box.minX, box.maxX);
  return {x, KOBRandom::fetchBetween(box.minY, box.maxY)};
}

// The pictures of one girl, e.g. "char%d_body_%d.png" for frames 2 then 1.
engine::FrameAnimation* girlFrames(float delay, const char* format, int girl,
                                   std::initializer_list<int> frames) {
  KOBArray files;
  for (int frame : frames) files.setObject(KOBString::stringWithFormat(format, girl, frame));
  return KOBFrameAnimation::applyFrame(delay, files);
}
std::string girlPicture(const char* format, int girl) {
  return KOBString::stringWithFormat(format, girl, 1)->fetchstring();
}
constexpr const char* kShadowPictures = "baseball_char%d_shadow%d.png";
constexpr const char* kBodyPictures = "char%d_body_%d.png";
constexpr const char* kFacePictures = "char%d_face_%d.png";

// Scale x to 1.4, 0.8, then 1, keeping y at 1.
engine::FiniteTimeAction* popIn() {
  return KOBSequence::applySequence(KOBScaleTo::applyScale(kPopStep, 1.4f, 1),
                                    KOBScaleTo::applyScale(kPopStep, 0.8f, 1),
                                    KOBScaleTo::applyScale(kPopStep, 1, 1), nullptr);
}

KOBImage* addImage(engine::Node* parent, const std::string& file, engine::Vec2 at, int z) {
  KOBImage* image = KOBImage::imageAdd(file);
  image->applyPosition(at.x, at.y);
  parent->addChild(image, z);
  return image;
}

}  // namespace

bool BallMatch::init() {
  if (!engine::Layer::init()) return false;

  which_screen = kWhichScreen;
  is_main_screen = false;
  HostBridge::hideMore();
  HostBridge::mainScreenFalse();
  setKeypadEnabled(true);
  setTouchEnabled(true);

  // The tables stop at level 5; a match begun past it (the back key on the last result screen keeps
  // the count) plays level 5 again, and ends as level 5 does, without a next level to offer.
  if (level_no + 1 > kLastLevel) {
    engine::log("BallMatch: level %d has no table; playing level %d again", level_no + 1, kLastLevel);
    level_no = kLastLevel - 1;
  }
  // level_no counts from 0 and level_ from 1: 0 gives level 1, and a count of 7 was cut to 4 above
  // and gives level 5. A negative count still gives level 1.
  level_ = std::max(1, level_no + 1);
  timeLeft_ = kMatchSeconds;
  countdown_ = 3;
  left_.lastHit = right_.lastHit = -1;
  left_.interval = right_.interval = 0;
  hintUsed_ = false;

  girls_ = chooseGirls();
  if (isGirl(girls_.facePoint)) facePoint_ = girlRow(girls_.facePoint).face;

  KOBButtonImage* menuItem =
      KOBButtonImage::imageAdd(look_.menuPicture, look_.menuPicture, this, &BallMatch::function_level);
  menuItem->applyScale(look_.menuScale);
  menuButton_ = KOBButton::btnAdd(menuItem, this, kMenuPoint.x, kMenuPoint.y);
  reorderChild(menuButton_, kMenuZ);

  function_create_playarea();
  readAheadResultScreen();

  if (level_ == 1) {
    enterPhase(Phase::Hint);
    showHint();
  } else {
    enterPhase(Phase::Countdown);
    KOBTimer::KOBSchedule(this, &BallMatch::PlayAction, kCountdownStep, kCountdownRepeats, 0.0f);
  }
  // Watches the bar itself, since the bar reaches 100 some time after the hit, when its 0.1 s fill
  // has run.
  KOBTimer::KOBSchedule(this, &BallMatch::function_check_progress);

  if (look_.answersHostMessage) {
    HostBridge::registerChangeLabelSelector(this);
    HostBridge::mainScreenFalse();
  }
  return true;
}

// Builds what a match shows; things that belong to a later phase start hidden, parked or at scale
// 0. init() must have set level_, timeLeft_, girls_ and facePoint_ before, with level_ in
// 1..kLastLevel for the table row read at the end.
void BallMatch::function_create_playarea() {
  background_ = addImage(this, look_.background, kCentre, kBackgroundZ);

  const GirlRow& offsets = girlRow(girls_.offsetRow);
  girlA_.picture = girlB_.picture = girls_.thrower;
  buildGirl(girlA_, kLayerAX, true, offsets.shadowA, offsets.faceA);
  buildGirl(girlB_, kLayerBX, false, offsets.shadowB, {});

  bat_ = addImage(this, look_.batPicture, kBatPoint, kBatZ);
  bat_->applyHidden(true);
  bat_->applyAnchorPoint(kBatAnchor.x, kBatAnchor.y);
  for (int m = 0; m < 2; ++m) {
    machines_[m] = addImage(this, kMachinePicture, kMachinePoints[m], kMachineZ);
    machines_[m]->applyHidden(true);
    machines_[m]->applyFlipX(m == 0);
  }

  left_.number = kLeftSet;
  left_.targetMinX = 0;
  left_.targetMaxX = 575;
  left_.batMirrorBelowX = 384;
  buildSide(left_, {kLeftThrowX, look_.throwY});
  right_.number = kRightSet;
  right_.targetMinX = 100;
  right_.targetMaxX = 568;
  right_.batMirrorBelowX = 512;
  buildSide(right_, {kRightThrowX, look_.throwY});
  left_.blast = addImage(this, kBlastPicture, kParked, kObjectZ);
  right_.blast = addImage(this, kBlastPicture, kParked, kObjectZ);

  touchMarker_ = addImage(this, kMarkerPicture, kParked, kMarkerZ);

  progressFrame_ = addImage(this, kBarFramePicture, kBarPoint, kBarZ);
  progressFrame_->applyScaleX(0);
  progressFrame_->applyAction(popIn());
  bar_ = engine::ProgressTimer::create(engine::Sprite::create(kBarPicture));
  bar_->setType(engine::ProgressTimer::Type::Bar);
  // Midpoint at the bottom and change along y alone: the bar fills from the bottom up.
  bar_->setMidpoint({0.5f, 0});
  bar_->setBarChangeRate({0, 1});
  bar_->setPercentage(0);
  bar_->setPosition(kBarPoint);
  addChild(bar_, kBarZ);

  clockFrame_ = addImage(this, kClockPicture, kClockPoint, kClockFrameZ);
  clockFrame_->applyScaleX(0);
  clockFrame_->applyAction(
      KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kClockPopDelay), popIn(), nullptr));
  timeLabel_ = engine::Label::create(std::to_string(timeLeft_), kFont, kFontSize);
  timeLabel_->setColor(kTimeColour);
  timeLabel_->setPosition(kClockPoint);
  timeLabel_->setScale(0);
  addChild(timeLabel_, kTimeLabelZ);
  timeLabel_->runAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kTimeLabelDelay),
                                                   KOBScaleTo::applyScale(kTimeLabelGrow, 1), nullptr));

  countdownPicture_ = addImage(this, "Count3.png", kCentre, kCountdownZ);
  countdownPicture_->applyHidden(true);

  exitStrip_ = addImage(this, kExitStripPicture, kExitStripStart, kExitStripZ);
  exitStrip_->applyScale(look_.exitStripScale);
  exitStrip_->applyAction(KOBMoveTo::applyMove(kExitStripSlide, kExitStripEnd.x, kExitStripEnd.y));

  hitParticles_ = engine::ParticleSystem::create(kHitParticles);
  hitParticles_->setPosition(kCentre);
  // A new particle system would start emitting by itself; batBall() restarts it at the point of a
  // hit.
  hitParticles_->stopSystem();
  addChild(hitParticles_, kParticlesZ);

  hintLabel_ = engine::Label::create(KobMultiLanguageString(kHintKey), kFont, kFontSize);
  hintLabel_->setPosition(kHintLabelAt);
  hintLabel_->setVisible(false);
  addChild(hintLabel_, kHintLabelZ);
  hintBall_ = addImage(this, look_.ballPicture, kParked, kHintBallZ);

  const LevelRow& row = kLevels[level_ - 1];
  left_.interval = row.leftInterval;
  right_.interval = row.rightInterval;
}

// Shadow, body and face share one depth and are layered by the order they are added. The layer
// stays invisible until startPlay() shows the girls whose side throws.
void BallMatch::buildGirl(Girl& girl, float layerX, bool mirrored, engine::Vec2 shadowOffset,
                          engine::Vec2 faceOffset) {
  girl.layer = KOBLayer::layerAdd(this);
  girl.layer->applyPosition(layerX, look_.girlLayerY);
  reorderChild(girl.layer, kGirlZ);
  girl.layer->setVisible(false);

  const engine::Vec2 shadowAt = bodyPoint_ + shadowOffset;
  const engine::Vec2 faceAt = facePoint_ + faceOffset;
  girl.shadow = addImage(girl.layer, girlPicture(kShadowPictures, girl.picture), shadowAt, kGirlZ);
  girl.body = addImage(girl.layer, girlPicture(kBodyPictures, girl.picture), bodyPoint_, kGirlZ);
  girl.face = addImage(girl.layer, girlPicture(kFacePictures, girl.picture), faceAt, kGirlZ);
  for (KOBImage* part : {girl.shadow, girl.body, girl.face}) part->applyFlipX(mirrored);
  KOBActionEffects::KOBEntryAction(girl.body, kGirlEntry, KOBActionEffects::EnterFromRight);
  KOBActionEffects::KOBEntryAction(girl.face, kGirlEntry, KOBActionEffects::EnterFromRight);
  startBlinking(girl.face, girl.picture, false);
}

void BallMatch::startBlinking(KOBImage* face, int picture, bool blinkNow) {
  if (blinkNow) {
    face->applyAction(KOBSequence::applySequence(
        girlFrames(kBlinkFrame, kFacePictures, picture, {2, 1}),
        engine::CallFunc::create([this, face, picture] { startBlinking(face, picture, false); }), nullptr));
    return;
  }
  face->applyAction(KOBRepeatForever::applyRepeatForever(
      KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kBlinkPause),
                                 girlFrames(kBlinkFrame, kFacePictures, picture, {2, 1}), nullptr)));
}

void BallMatch::buildSide(Side& side, engine::Vec2 start) {
  side.start = start;
  for (int i = 0; i < kSlots; ++i) {
    // Only the first bomb slot is built as the bomb; the other two take its picture at their first
    // throw.
    KOBImage* object = addImage(this, i == kBombSlots[0] ? kBombPicture : look_.ballPicture, start, kObjectZ);
    object->applyScale(i == kBombSlots[0] ? kBombScale : 1);
    object->applyHidden(true);
    side.slots[i] = object;
    side.busy[i] = false;
    side.batted[i] = false;
  }
}

// --- hint and countdown -------------------------------------------------------------------------

void BallMatch::showHint() {
  hintBall_->applyPosition(kLeftThrowX, look_.throwY);
  hintBall_->applyAction(KOBJumpTo::applyJump(kHintJump, kHintLanding.x, kHintLanding.y, kHintJumpHeight, 1));
  hintBall_->applyAction(
      KOBRepeatForever::applyRepeatForever(KOBRotateBy::applyRotate(kHintTurnStep, kHintTurn)));
  hintLabel_->setVisible(true);
  hintLabel_->setColor(kHintColour);
  hintLabel_->runAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
      KOBScaleTo::applyScale(kHintPulse, kHintPulseScale), KOBScaleTo::applyScale(kHintPulse, 1), nullptr)));
}

// Ends the hint and sends its ball away. The endless turn and pulse must be stopped first; the new
// flight takes 0.7 s, its longest part, after which the ball is parked. The bar is not changed.
void BallMatch::tapHintBall(engine::Vec2 point) {
  KOBSound::playEffect(look_.hitSound);
  hintUsed_ = true;
  hintLabel_->stopAllActions();
  hintLabel_->setVisible(false);
  hintBall_->stopAllActions();
  const engine::Vec2 target = randomPoint(look_.hintTarget);
  const float turn = KOBRandom::fetchBetween(kAwayTurnMin, kAwayTurnMax);
  KOBImage* ball = hintBall_;
  hintBall_->applyAction(KOBSequence::applySequence(
      KOBSpawn::applySpawn(KOBScaleTo::applyScale(kAwayScaleTime, kAwayScale),
                           KOBJumpTo::applyJump(kAwayFlight, target.x, target.y, kAwayHop, 1),
                           KOBRotateBy::applyRotate(kAwayTurnTime, turn), nullptr),
      engine::CallFunc::create([ball] { ball->applyPosition(kParked.x, kParked.y); }), nullptr));
  UserTouchAction(point);
  // The phase comes first: PlayAction() ignores ticks outside Countdown.
  enterPhase(Phase::Countdown);
  KOBTimer::KOBSchedule(this, &BallMatch::PlayAction, kCountdownStep, kCountdownRepeats, 0.0f);
}

void BallMatch::PlayAction(float) {
  if (phase_ != Phase::Countdown) return;
  countdownPicture_->applyHidden(false);
  // The first tick shows the picture set at build. countdown_ then runs 3, 2, 1, 0: ticks two and
  // three show Count2.png and Count1.png, and the fourth hides the picture and starts play.
  if (countdown_ == 3) {
    KOBSound::playEffect(kCountdownSound);
    countdown_ = 2;
    countdownPicture_->applyAction(KOBScaleTo::applyScale(kCountdownShrink, kCountdownScale));
  } else if (countdown_ > 0) {
    countdownPicture_->applyScale(1);
    countdownPicture_->imageChange(KOBString::stringWithFormat("Count%d.png", countdown_)->fetchstring());
    countdownPicture_->applyAction(KOBScaleTo::applyScale(kCountdownShrink, kCountdownScale));
    --countdown_;
  } else {
    countdownPicture_->applyHidden(true);
    startPlay();
  }
}

// Starts the clock and the throw timers of the sides this level uses. The left set belongs to girl
// B and the right set to girl A, hence the crossed layer lines below.
void BallMatch::startPlay() {
  enterPhase(Phase::Playing);
  KOBTimer::KOBSchedule(this, &BallMatch::function_start_timer, 1.0f);
  const LevelRow& row = kLevels[level_ - 1];
  if (row.leftSetThrows && row.rightSetThrows) {
    // The left girl moves over to make room and, in basketball, becomes the second girl.
    const GirlRow& offsets = girlRow(girls_.offsetRow);
    girlA_.picture = girls_.laterLeft;
    girlA_.shadow->imageChange(girlPicture(kShadowPictures, girlA_.picture));
    girlA_.body->imageChange(girlPicture(kBodyPictures, girlA_.picture));
    girlA_.face->imageChange(girlPicture(kFacePictures, girlA_.picture));
    const engine::Vec2 shadowAt = bodyPoint_ + offsets.shadowALater;
    const engine::Vec2 faceAt = facePoint_ + offsets.faceALater;
    girlA_.shadow->applyPosition(shadowAt.x, shadowAt.y);
    girlA_.face->applyPosition(faceAt.x, faceAt.y);
    // The old blink loop holds the former girl's face pictures and would bring them back, so it is
    // stopped before the new one starts.
    girlA_.face->stopAllActions();
    startBlinking(girlA_.face, girlA_.picture, true);
  }
  girlB_.layer->setVisible(row.leftSetThrows);
  girlA_.layer->setVisible(row.rightSetThrows);
  if (row.leftSetThrows) KOBTimer::KOBSchedule(this, &BallMatch::Throw_Ball_and_Bomb_Left, left_.interval);
  if (row.rightSetThrows) KOBTimer::KOBSchedule(this, &BallMatch::Throw_Ball_and_Bomb_Right, right_.interval);
}

// --- throwing -----------------------------------------------------------------------------------

int BallMatch::Complexity_Calculator(int sideNumber) {
  const Side& set = side(sideNumber);
  // At level 1 a draw of 1..40 picks any slot, bombs included, and 41..50, one draw in five, asks
  // for a bomb. The slot returned may be busy; throwFrom() then draws again.
  const unsigned n = KOBRandom::fetchBelow(50) + 1;
  // Stays 0, a ball slot, when all three bombs are busy, so a forced pick then asks for a ball.
  int bombPick = 0;
  for (int bomb : kBombSlots) {
    if (!set.busy[bomb]) {
      bombPick = bomb;
      break;
    }
  }
  if (level_ < 1 || level_ > kLastLevel) return 0;
  if (n <= kLevels[level_ - 1].randomPickUpTo) return static_cast<int>(KOBRandom::fetchBelow(kSlots));
  return bombPick;
}

void BallMatch::Throw_Ball_and_Bomb_Left(float) { throwFrom(left_); }
void BallMatch::Throw_Ball_and_Bomb_Right(float) { throwFrom(right_); }

// Takes one free object through a whole flight: pick a slot, mark it busy, put it back at the
// start with scale 0, and let it fly. The slot becomes free again through the callback at the end
// of the sequence, unless a hit stops the sequence first.
void BallMatch::throwFrom(Side& set) {
  // Batted balls stay busy for the rest of the match, so a side can run out of objects: then this
  // throw is skipped rather than drawing for ever.
  int slot = -1;
  if (std::find(std::begin(set.busy), std::end(set.busy), false) != std::end(set.busy)) {
    for (int pick = 0; pick < kMaxPicks && slot < 0; ++pick) {
      const int candidate = Complexity_Calculator(set.number);
      if (!set.busy[candidate]) slot = candidate;
    }
  }
  if (slot < 0) {
    engine::log("BallMatch: every object of the %s set is busy; this throw is skipped",
                set.number == kLeftSet ? "left" : "right");
    return;
  }

  throwAnimation(set.number == kLeftSet ? girlB_ : girlA_);
  KOBImage* object = set.slots[slot];
  if (isBombSlot(slot)) {
    // A changed picture keeps the old rectangle, and a ball's is smaller than the bomb: show the
    // bomb whole.
    object->imageChange(kBombPicture);
    if (engine::Texture* bomb = object->getTexture()) {
      object->setTextureRect({0, 0, static_cast<float>(bomb->width()), static_cast<float>(bomb->height())});
    }
  }
  set.busy[slot] = true;
  set.batted[slot] = false;
  object->applyPosition(set.start.x, set.start.y);
  object->applyHidden(false);
  object->applyScale(0);

  const float targetX = KOBRandom::fetchBetween(set.targetMinX, set.targetMaxX);
  const float height = KOBRandom::fetchBetween(kJumpMin, kJumpMax);
  Side* owner = &set;
  // The flight branch takes 0.3 + 1.5 + 0.1 + 0.1 = 2.0 s, but the spin runs 2.5 s, and a spawn
  // lasts as long as its longest part. The slot is therefore freed 2.5 s after the throw. The
  // growing ends at 1.0 s and the shrinking starts at 1.8 s, so the two scalings do not meet.
  object->applyAction(KOBSequence::applySequence(
      KOBSpawn::applySpawn(
          KOBScaleTo::applyScale(kGrow, 1), KOBRotateBy::applyRotate(kSpin, kSpinAngle),
          KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kFlightDelay),
                                     KOBJumpTo::applyJump(kFlight, targetX, kFlightTargetY, height, 1),
                                     KOBScaleTo::applyScale(kShrink, 0),
                                     KOBMoveTo::applyMove(kReturn, set.start.x, set.start.y), nullptr),
          nullptr),
      engine::CallFunc::create([this, owner, slot] {
        if (owner->number == kLeftSet) {
          Throw_Ball_and_Bomb_Left_Reset(slot);
        } else {
          Throw_Ball_and_Bomb_Right_Reset(slot);
        }
      }),
      nullptr));

  // Plays one interval after the throw, 1.5 s for the left set at level 1, around the time the
  // next throw is due. It runs on the layer, so stopAllActions() in function_level() cancels it.
  runAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(set.interval),
                                       engine::CallFunc::create([this] { PlayMachineThrowSound(); }),
                                       nullptr));
}

void BallMatch::throwAnimation(const Girl& girl) {
  girl.body->applyAction(girlFrames(kThrowFrame, kBodyPictures, girl.picture, {2, 1}));
  girl.shadow->applyAction(girlFrames(kThrowFrame, kShadowPictures, girl.picture, {2, 1}));
}

void BallMatch::Throw_Ball_and_Bomb_Left_Reset(int slot) { flightEnded(left_, slot); }
void BallMatch::Throw_Ball_and_Bomb_Right_Reset(int slot) { flightEnded(right_, slot); }

// Makes the slot available to throwFrom() again. The object is left as its flight ended, at scale
// 0 and back at the start, so it needs no hiding.
void BallMatch::flightEnded(Side& set, int slot) {
  if (slot < 0 || slot >= kSlots) return;
  set.slots[slot]->stopAllActions();
  set.busy[slot] = false;
}

void BallMatch::PlayMachineThrowSound(float) { KOBSound::playEffect(kMachineSound); }

// --- touches ------------------------------------------------------------------------------------

void BallMatch::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  const engine::Vec2 point = touches.front()->getLocation();
  if (wayOut_.isTaken()) return;
  // Moved before the sets are tested, since overlapsMarker() compares objects with the marker's
  // box at this position.
  touchMarker_->applyPosition(point.x, point.y);

  if (phase_ == Phase::Hint && KOBTouch::fetchHit(hintBall_, point)) tapHintBall(point);
  for (KOBImage* machine : machines_) {
    if (KOBTouch::fetchHit(machine, point)) return;
  }
  // False means that the touch was used up or the match is over. A ball of the left set uses it
  // up; balls of the right set do not, so the touch can go on to further balls and to the exit
  // strip.
  if (!touchSet(left_, point, true)) return;
  if (!touchSet(right_, point, false)) return;

  if (KOBTouch::fetchHit(exitStrip_, point) && !wayOut_.isTaken()) {
    level_no = 0;
    KOBSound::stopAllEffects();
    leaveByButton(look_.exitStripRequestsInterstitial);
  }
}

bool BallMatch::overlapsMarker(const KOBImage* object) const {
  // Box against box rather than a point in a box, so a near miss counts as a hit by up to the
  // marker's half width and height.
  return object->getBoundingBox().intersectsRect(touchMarker_->getBoundingBox());
}

bool BallMatch::isHittable(const KOBImage*) const { return true; }

// Slots are tried in index order. A bomb ends the search in either set; a ball ends it when
// oneBallOnly is set, so one touch can bat several balls of the right set. batBall() can end the
// match, which is why the loop looks at wayOut_ each time round.
bool BallMatch::touchSet(Side& set, engine::Vec2 point, bool oneBallOnly) {
  for (int i = 0; i < kSlots && !wayOut_.isTaken(); ++i) {
    KOBImage* object = set.slots[i];
    if (!set.busy[i] || set.batted[i] || i == set.lastHit) continue;
    if (!overlapsMarker(object) || !isHittable(object)) continue;
    set.lastHit = i;
    if (isBombSlot(i)) {
      KOBSound::playEffect(kBombSound);
      blast(set, i, point);
      // This also drops the callback that would have freed the slot; blast() has already done so.
      object->stopAllActions();
      object->applyHidden(true);
      // A goal of 20 drops to 15, while one of 3 stays at 3, so the bar does not go below 0.
      if (barGoal() >= kBombPenalty) {
        barGoal_ = barGoal() - kBombPenalty;
        bar_->stopAllActions();
        bar_->runAction(engine::ProgressTo::create(kBarFill, barGoal_));
      }
      return false;
    }
    batBall(set, i, point);
    if (oneBallOnly) return false;
  }
  return !wayOut_.isTaken();
}

void BallMatch::batBall(Side& set, int slot, engine::Vec2 point) {
  hitParticles_->setPosition(point);
  hitParticles_->resetSystem();
  KOBSound::playEffect(look_.hitSound);
  if (point.y < kGreatShotBelowY) KOBSound::playEffect(kGreatShotSound);
  const bool mirrored = point.x < set.batMirrorBelowX;
  bat_->applyFlipX(mirrored);
  const engine::Vec2 anchor = mirrored ? kBatAnchorMirrored : kBatAnchor;
  bat_->applyAnchorPoint(anchor.x, anchor.y);
  UserTouchAction(point);

  KOBImage* ball = set.slots[slot];
  // The flight's callback goes with its actions, so the slot stays busy; batted keeps further
  // touches off the ball while it flies away.
  ball->stopAllActions();
  set.batted[slot] = true;
  const engine::Vec2 away = randomPoint(look_.battedTarget);
  engine::FiniteTimeAction* flight =
      point.y > kMoveAboveY
          ? static_cast<engine::FiniteTimeAction*>(KOBMoveTo::applyMove(kAwayFlight, away.x, away.y))
          : KOBJumpTo::applyJump(kAwayFlight, away.x, away.y, kAwayHop, 1);
  const float turn = KOBRandom::fetchBetween(kAwayTurnMin, kAwayTurnMax);
  ball->applyAction(KOBSequence::applySequence(
      KOBSpawn::applySpawn(KOBScaleTo::applyScale(kAwayScaleTime, kAwayScale), flight,
                           KOBRotateBy::applyRotate(kAwayTurnTime, turn), nullptr),
      KOBHide::create(), KOBMoveTo::applyMove(kReturn, kLeftThrowX, look_.throwY), nullptr));

  // At level 1 a goal of 95 becomes 100, not 105. Reaching 100 here does not end the match:
  // function_check_progress() does when the fill arrives, or the next batted ball does at once
  // with three stars.
  if (barGoal() < kFullBar) {
    barGoal_ = std::min(kFullBar, barGoal() + kLevels[level_ - 1].pointsPerBall);
    bar_->stopAllActions();
    bar_->runAction(engine::ProgressTo::create(kBarFill, barGoal_));
  } else {
    KOBSound::stopAllEffects();
    endMatch(3);
  }
}

void BallMatch::blast(Side& set, int slot, engine::Vec2 point) {
  if (set.number == kLeftSet) {
    Bomb_Blast_Left(slot, point);
  } else {
    Bomb_Blast_Right(slot, point);
  }
}

void BallMatch::Bomb_Blast_Left(int slot, engine::Vec2 point) { showBlast(left_, slot, point); }
void BallMatch::Bomb_Blast_Right(int slot, engine::Vec2 point) { showBlast(right_, slot, point); }

// Frees the bomb's slot and plays 14 frames of 0.05 s, 0.7 s in all, at the touch. Each side has a
// single blast picture, so a second bomb within that time cuts off the first blast and starts
// anew.
void BallMatch::showBlast(Side& set, int slot, engine::Vec2 point) {
  if (slot >= 0 && slot < kSlots) set.busy[slot] = false;
  KOBImage* sprite = set.blast;
  sprite->stopAllActions();
  sprite->applyPosition(point.x, point.y);
  sprite->applyHidden(false);
  KOBArray files;
  for (int frame = 1; frame <= kBlastFrames; ++frame)
    files.setObject(KOBString::stringWithFormat("Bomb_Animation%d.png", frame));
  sprite->applyAction(KOBSequence::applySequence(KOBFrameAnimation::applyFrame(kBlastFrame, files),
                                                 KOBHide::create(), nullptr));
}

// --- clock, end and leaving ---------------------------------------------------------------------

void BallMatch::function_start_timer(float) {
  // The 0 is shown for one more tick: a tick that finds 1 shows 0, and the next one blows the
  // whistle and ends the match.
  if (timeLeft_ > 0) {
    --timeLeft_;
    timeLabel_->setString(std::to_string(timeLeft_));
    // Equality makes this happen once; otherwise every later second would add another endless
    // pulse.
    if (timeLeft_ == kRedClockAt) {
      clockFrame_->imageChange(kClockRedPicture);
      clockFrame_->applyAction(KOBRepeatForever::applyRepeatForever(
          KOBSequence::applySequence(KOBScaleTo::applyScale(kClockPulse, kClockPulseScale),
                                     KOBScaleTo::applyScale(kClockPulse, 1), nullptr)));
      KOBTimer::KOBScheduleOnce(this, &BallMatch::playtimersound, kTickDelay);
    }
    return;
  }
  KOBSound::playEffect(kWhistleSound);
  endMatch(starsForBar());
}

void BallMatch::playtimersound(float) { KOBSound::playEffect(kTickSound); }

void BallMatch::function_check_progress(float) {
  // endMatch() does not unschedule this timer, so it has to check wayOut_ itself.
  if (!wayOut_.isTaken() && bar_->getPercentage() >= kFullBar) endMatch(starsForBar());
}

int BallMatch::starsForBar() const {
  // Uses the percentage drawn at this moment, not barGoal(), so a fill still running counts as far
  // as it has got.
  const float percent = bar_->getPercentage();
  for (const StarStep& step : kStarSteps) {
    if (percent > step.above) return step.stars;
  }
  return 0;
}

void BallMatch::endMatch(int stars) {
  // Several endings can arrive together, such as the last second and a full bar; the first claim
  // wins and the rest change nothing.
  if (!wayOut_.claim()) return;
  enterPhase(Phase::Ended);
  KOBTimer::KOBUnschedule(this, &BallMatch::Throw_Ball_and_Bomb_Left);
  KOBTimer::KOBUnschedule(this, &BallMatch::Throw_Ball_and_Bomb_Right);
  KOBTimer::KOBUnschedule(this, &BallMatch::function_start_timer);
  // Set before resultScene() is called, so that a screen built from these globals finds the
  // finished values. level_no goes up whatever the stars are.
  star_count = stars;
  level_status = stars > 0 ? 1 : 0;
  ++level_no;
  if (engine::Scene* result = resultScene()) {
    KOBNavigation::presentView(result);
  } else {
    engine::warn("BallMatch: the result screen could not be built; back to the chooser");
    KOBNavigation::popView();
  }
}

// The plain branch must claim the way out itself before it pops. The phase becomes Ended either
// way.
void BallMatch::leaveByButton(bool withInterstitial) {
  if (withInterstitial) {
    wayOut_.popWithInterstitial(settings::AdUnitMain, kButtonSound);
  } else if (wayOut_.claim()) {
    KOBSound::playEffect(kButtonSound);
    KOBNavigation::popView();
  }
  enterPhase(Phase::Ended);
}

void BallMatch::function_level() {
  // A late tap must not reset level_no once the match has ended and counted it.
  if (wayOut_.isTaken()) return;
  stopAllActions();
  KOBSound::stopAllEffects();
  level_no = 0;
  leaveByButton(look_.menuRequestsInterstitial);
}

void BallMatch::onBackKey() {
  wayOut_.backKey();
  enterPhase(Phase::Ended);
}

void BallMatch::ChangeLabelSelector(engine::Node*, const std::string&) {
  // The same exit as a button with an interstitial, but no sound is passed. init() registers for
  // this message when look_.answersHostMessage is set.
  wayOut_.popWithInterstitial(settings::AdUnitMain);
  enterPhase(Phase::Ended);
}

void BallMatch::enterPhase(Phase phase) {
  // Ended is final: a way out taken during the countdown must not let its last step start play.
  if (phase_ != Phase::Ended) phase_ = phase;
}

// --- inspection ---------------------------------------------------------------------------------

bool BallMatch::isBusy(int sideNumber, int slot) const {
  return slot >= 0 && slot < kSlots && side(sideNumber).busy[slot];
}

KOBImage* BallMatch::slotObject(int sideNumber, int slot) const {
  return slot >= 0 && slot < kSlots ? side(sideNumber).slots[slot] : nullptr;
}

float BallMatch::barPercentage() const { return bar_->getPercentage(); }

// While a fill runs, the drawn percentage lags behind. With the goal at 20 and the bar drawn at
// 14, a ball worth 10 must lead to 30, not 24. With no fill running, the drawn value is used.
float BallMatch::barGoal() const {
  return bar_->getNumberOfRunningActions() > 0 ? barGoal_ : bar_->getPercentage();
}
