#include "minigames/football.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "minigames/FootballShotTable.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpTo.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBPausePanel.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScene.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

using namespace footballshots;

// --- layout (design points; "stretched" pictures are scaled by the window factors) -------------
struct Picture {
  const char* file;
  float x, y;
};
constexpr Picture kSky{"footballsky.png", 384, 900};
constexpr Picture kClouds[3] = {
    {"footballcloud1.png", 100, 950}, {"footballcloud2.png", 200, 950}, {"footballcloud3.png", 300, 950}};
constexpr Picture kBackground{"footballbackground.png", 384, 512};
constexpr Picture kSun{"footballsun.png", 700, 920};
constexpr Picture kNet{"footballnet.png", 384, 750};
// Used for two sprites: the target the player sees and a hidden twin whose box decides a goal.
constexpr Picture kTarget{"footballtarget.png", 180, 770};
constexpr Picture kLeftPost{"footballside.png", 74, 630};
constexpr Picture kRightPost{"footballside.png", 700, 630};
constexpr Picture kKeeperShadow{"mainShadow-1.png", kShadowRestX, kShadowRestY};
constexpr Picture kKeeper{"footballjellyHappy.png", kKeeperRestX, kKeeperRestY};
constexpr Picture kBall{"football.png", kKickSpotX, kKickSpotY};
constexpr Picture kScoreBox{"ColorTap_Box.png", 360, 935};
constexpr Picture kPauseButton{"pause-button.png", 150, 930};
constexpr engine::Vec2 kScoreTitleAt{320, 935};
// The two labels share this spot, which works because both rest at scale 0 and a judged shot
// enlarges just one of them.
constexpr engine::Vec2 kBigTextAt{384, 550};  // "Goal", "Missed It" and the goal's stars
constexpr engine::Vec2 kScoreValueAt{430, 935};

constexpr float kKeeperScale = 0.7f;
constexpr float kScoreBoxScaleX = 0.9f;
constexpr float kScoreTitleScale = 0.7f;
constexpr float kPauseButtonScale = 0.8f;

constexpr int kBackZ = 0;
constexpr int kKeeperZ = 1;
constexpr int kBallZ = 2;
constexpr int kKeeperAfterGoalZ = 5;  // in front of the ball
constexpr int kScoreZ = 8;
constexpr int kPausePanelZ = 15;
constexpr int kStarsZ = 50;
// The first visit's hint: a hand swipes from the ball towards the target, its fingertip on the
// way, above the game and under the pause panel.
constexpr const char* kHintHand = "img_hand.png";
constexpr int kHintZ = 10;
constexpr float kHintDelay = 1.0f;
constexpr float kHintRotation = -50;
constexpr engine::Vec2 kFingertipOffset{50, 40};

constexpr const char* kFont = "helvetica";
// "Goal" and "Missed It" burst out over the net and its sparks: an ink outline keeps them readable.
constexpr int kCheerOutline = 4;
constexpr engine::Color3B kGoalColour{0, 0, 255};
constexpr engine::Color3B kMissedColour{255, 0, 0};

// Font sizes of the score title, "Goal" and "Missed It" by LanguageID.
struct FontSizes {
  float scoreTitle, goal, missed;
};
constexpr FontSizes kChineseFontSizes{40, 150, 150};  // LanguageID 0
constexpr FontSizes kOtherFontSizes{30, 120, 50};     // 1 to 9
constexpr FontSizes kEnglishFontSizes{30, 150, 150};  // 10 and 11

// Any id outside 0 to 9, negative ones included, gets the last set. LanguageID 3, for example,
// gives 30 for the score title, 120 for "Goal" and 50 for "Missed It".
FontSizes fontSizesFor(int languageId) {
  if (languageId == 0) return kChineseFontSizes;
  if (languageId >= 1 && languageId <= 9) return kOtherFontSizes;
  return kEnglishFontSizes;
}

// --- clouds -----------------------------------------------------------------------------------
constexpr float kCloudFirstCrossing[3] = {25, 30, 35};  // also how often each cloud is checked
// The checks keep the intervals of the first crossings, so later laps include a wait at the end:
// cloud 2 is checked every 30 s but crosses in 25, and so rests 5 s; cloud 3 rests 10 s and cloud
// 1 hardly at all.
constexpr float kCloudCrossing = 25;                    // every later crossing
constexpr engine::Vec2 kCloudEnd{900, 950};
constexpr engine::Vec2 kCloudRestart{-100, 950};

// --- play ---------------------------------------------------------------------------------------
constexpr float kFacesInterval = 1.5f;
constexpr const char* kKeeperFaces[3] = {"footballjellyNormal.png", "footballjellySad.png",
                                         "footballjellyHappy.png"};  // by keeperMood
constexpr float kFaceAfterJudging = 0.5f;                            // per frame of the keeper's reaction

// The box in which the ball follows the finger (bounds included).
constexpr float kDragMinX = 370, kDragMaxX = 400, kDragMinY = 140, kDragMaxY = 180;
// The count starts with the first move of a drag, not with the touch. At 60 frames a second the
// limit is about 3.3 s.
constexpr int kMaxShotFrames = 200;  // a drag counted over more frames than this kicks nothing

constexpr float kDegreesPerRadian = 57.29578f;
// This delay, kReadyAgainAt and kNextBallAt all count from the lift, and their order matters: the
// old ball is hidden at 2.6 s, touch returns at 2.7 s and the new ball appears at 2.8 s, so two
// balls are not seen together.
constexpr float kSpentBallHideAt = 2.6f;
constexpr float kSpentBallDrift = 1.0f;
constexpr float kSpentBallAwayX = 14000, kSpentBallAwayY = 14000;
constexpr float kFlightLinger = 0.5f;  // after the last hop, before the ball is hidden
constexpr float kReadyAgainAt = 2.7f;
constexpr float kNextBallAt = 2.8f;
constexpr float kLabelScaleTime = 0.1f;

constexpr const char* kKickSound = "kick.ogg";
constexpr const char* kDragSound = "bumblee jump.ogg";
constexpr const char* kNetSound = "ball in net.ogg";
constexpr const char* kButtonSound = "Button.ogg";
constexpr int kGoalVoices = 6;  // "goal 1.ogg" .. "goal 6.ogg"
constexpr int kMissVoices = 5;  // "goal miss 1.ogg" .. "goal miss 5.ogg"
constexpr const char* kStars = "SimpleTAskFinishStars2.plist";

}  // namespace

engine::Scene* football::scene() { return KOBScene::sceneWith(create(), "football"); }

football* football::create() { return createWithInit(new football()); }

bool football::init() {
  if (!engine::Layer::init()) return false;
  screenFactorX_ = KOBScreen::fetchFactorX();
  screenFactorY_ = KOBScreen::fetchFactorY();

  which_screen = kWhichScreen;
  ballTag_ = 1;
  score_ = 0;
  enterPhase(Phase::Ready);
  setTouchEnabled(true);

  if (!buildLayout()) return false;
  if (takeFirstTimeHint(kFootballGestureHint)) {
    const engine::Vec2 from = ball_->fetchPosition(), to = target_->fetchPosition();
    const engine::Vec2 tip{kFingertipOffset.x * screenFactorX_, kFingertipOffset.y * screenFactorY_};
    swipeHint_.build(this, kHintHand, kHintZ, (screenFactorX_ + screenFactorY_) / 2, kHintRotation);
    swipeHint_.showDrag({from.x + tip.x, from.y + tip.y}, {to.x + tip.x, to.y + tip.y}, kHintDelay);
  }

  KOBTimer::KOBSchedule(this, &football::cloud1, kCloudFirstCrossing[0]);
  KOBTimer::KOBSchedule(this, &football::cloud2, kCloudFirstCrossing[1]);
  KOBTimer::KOBSchedule(this, &football::cloud3, kCloudFirstCrossing[2]);
  KOBTimer::KOBSchedule(this, &football::jellyexp, kFacesInterval);

  KOBButtonImage* pauseItem =
      KOBButtonImage::imageAdd(kPauseButton.file, kPauseButton.file, this, &football::pause);
  pauseItem->applyScale(kPauseButtonScale);
  pauseButton_ =
      KOBButton::btnAdd(pauseItem, this, kPauseButton.x * screenFactorX_, kPauseButton.y * screenFactorY_);
  pausePanel_ = KOBPausePanel::create();
  if (!pauseButton_ || !pausePanel_) return false;
  addChild(pausePanel_, kPausePanelZ);
  const auto hold = [this] {
    // A finger may still hold the ball (the pause came from a second finger): its lift would kick
    // under the open panel and switch touch off while the game's clock stands, leaving a panel
    // that answers nothing. The drag is dropped, as when the game goes to the background.
    dropDrag();
    pauseActionsAndTimers();
  };
  pausePanel_->applyGame({this, pauseButton_, &wayOut_, kButtonSound,
                          KOBPausePanel::MenuWay::WithInterstitial, hold,
                          [this] { resumeActionsAndTimers(); }, [] { return football::scene(); }});

  applyFontSizes();

  goalFaces_.setObject(KOBString::stringWithFormat("%s", "footballjellySad.png"));
  goalFaces_.setObject(KOBString::stringWithFormat("%s", "footballjellyNormal.png"));
  missFaces_.setObject(KOBString::stringWithFormat("%s", "footballjellyHappy.png"));
  missFaces_.setObject(KOBString::stringWithFormat("%s", "footballjellyNormal.png"));

  setKeypadEnabled(true);
  HostBridge::registerChangeLabelSelector(this);
  HostBridge::mainScreenFalse();
  KOBTimer::KOBSchedule(this, &football::hi);
  return true;
}

// Stretches the picture by each window factor separately, so it keeps its share of the screen but
// not its proportions. In a 1536 by 1024 window the factors are 2 and 1, and a picture at scale
// 0.7 is drawn at 1.4 by 0.7. Returns null, with nothing added, when the sprite cannot be made.
KOBImage* football::addPicture(const char* file, float x, float y, float scale, int z) {
  KOBImage* picture = KOBImage::imageAdd(file);
  if (!picture) return nullptr;
  picture->applyPosition(x * screenFactorX_, y * screenFactorY_);
  picture->applyScaleX(scale * screenFactorX_);
  picture->applyScaleY(scale * screenFactorY_);
  addChild(picture, z);
  return picture;
}

// Scales the position but not the text; callers set the label's scale themselves.
engine::Label* football::addLabel(const std::string& text, float fontSize, float x, float y, int z) {
  engine::Label* label = engine::Label::create(text, kFont, fontSize);
  label->setPosition(x * screenFactorX_, y * screenFactorY_);
  addChild(label, z);
  return label;
}

bool football::buildLayout() {
  // Pictures in the order they stack; a sprite that cannot be made at all fails the build (a
  // missing file still makes one, showing the placeholder).
  bool complete = true;
  const auto add = [&](const Picture& picture, float scale, int z) {
    KOBImage* sprite = addPicture(picture.file, picture.x, picture.y, scale, z);
    complete = complete && sprite;
    return sprite;
  };
  add(kSky, 1, kBackZ);
  for (int i = 0; i < 3; ++i) {
    clouds_[i] = add(kClouds[i], 1, kBackZ);
    if (clouds_[i])
      clouds_[i]->applyAction(KOBMoveTo::applyMove(kCloudFirstCrossing[i], kCloudEnd.x * screenFactorX_,
                                                   kCloudEnd.y * screenFactorY_));
    // Made now, so no crossing in play makes one.
    cloudCrossings_.keep(
        KOBMoveTo::applyMove(kCloudCrossing, kCloudEnd.x * screenFactorX_, kCloudEnd.y * screenFactorY_));
  }
  add(kBackground, 1, kBackZ);
  add(kSun, 1, kBackZ);  // a plain scale 1: the mean of the window factors
  net_ = add(kNet, 1, kBackZ);
  target_ = add(kTarget, 1, kBackZ);
  add(kLeftPost, 1, kBackZ);
  add(kRightPost, 1, kBackZ);
  keeperShadow_ = add(kKeeperShadow, kKeeperScale, kKeeperZ);
  keeper_ = add(kKeeper, kKeeperScale, kKeeperZ);
  // Held from the start: the keeper changes face every few seconds, and a face shown for the
  // first time in play would be decoded then.
  for (const char* face : kKeeperFaces)
    keeperFaces_.emplace_back(engine::TextureCache::instance().addImage(face));
  goalZone_ = add(kTarget, 1, kBackZ);
  if (goalZone_) goalZone_->applyHidden(true);
  ball_ = addBall();
  complete = complete && ball_;
  KOBImage* scoreBox = add(kScoreBox, 1, kScoreZ);
  if (scoreBox) scoreBox->applyScaleX(kScoreBoxScaleX * screenFactorX_);
  if (!complete) {
    engine::warn("football: a picture of the game could not be made");
    return false;
  }

  const FontSizes start = kChineseFontSizes;  // the sizes the layout is drawn with
  scoreTitle_ =
      addLabel(KobMultiLanguageString("Score"), start.scoreTitle, kScoreTitleAt.x, kScoreTitleAt.y, kScoreZ);
  scoreTitle_->setScaleX(kScoreTitleScale * screenFactorX_);
  scoreTitle_->setScaleY(kScoreTitleScale * screenFactorY_);
  goalLabel_ = addLabel(KobMultiLanguageString("Goal"), start.goal, kBigTextAt.x, kBigTextAt.y, kScoreZ);
  goalLabel_->setColor(kGoalColour);
  goalLabel_->setOutline(kCheerOutline);
  goalLabel_->setScale(0);
  missedLabel_ =
      addLabel(KobMultiLanguageString("Missed It"), start.missed, kBigTextAt.x, kBigTextAt.y, kScoreZ);
  missedLabel_->setColor(kMissedColour);
  missedLabel_->setOutline(kCheerOutline);
  missedLabel_->setScale(0);
  scoreValue_ = addLabel(KOBString::stringWithFormat("%d", score_)->fetchstring(), start.scoreTitle,
                         kScoreValueAt.x, kScoreValueAt.y, kScoreZ);
  scoreValue_->setScaleX(screenFactorX_);
  scoreValue_->setScaleY(screenFactorY_);
  return true;
}

KOBImage* football::addBall() {
  KOBImage* ball = KOBImage::imageAdd(kBall.file);
  if (!ball) return nullptr;
  ball->applyPosition(kBall.x * screenFactorX_, kBall.y * screenFactorY_);
  ball->applyScale(KOBScreen::fetchMeanFactor());
  addChild(ball, kBallZ, ballTag_);
  return ball;
}

void football::applyFontSizes() {
  const FontSizes sizes = fontSizesFor(LanguageID);
  scoreTitle_->setFontSize(sizes.scoreTitle);
  goalLabel_->setFontSize(sizes.goal);
  missedLabel_->setFontSize(sizes.missed);
}

// Numbers run from 1 to 3, unlike the array's indexes; anything else gives null.
KOBImage* football::fetchCloud(int number) const {
  return number >= 1 && number <= 3 ? clouds_[number - 1] : nullptr;
}

// --- timed callbacks --------------------------------------------------------------------------

void football::jellyexp(float) {
  if (phase_ == Phase::Kicked) return;
  keeper_->imageChange(keeperFaces_[keeperMood_].get());
  keeperMood_ = (keeperMood_ + 1) % 3;
}

void football::cloud1(float) { restartCloud(clouds_[0]); }
void football::cloud2(float) { restartCloud(clouds_[1]); }
void football::cloud3(float) { restartCloud(clouds_[2]); }

void football::restartCloud(KOBImage* cloud) {
  const engine::Vec2 end{kCloudEnd.x * screenFactorX_, kCloudEnd.y * screenFactorY_};
  if (cloud->fetchPositionX() != end.x || cloud->fetchPositionY() != end.y) return;
  cloud->applyPosition(kCloudRestart.x * screenFactorX_, kCloudRestart.y * screenFactorY_);
  engine::MoveTo* crossing = cloudCrossings_.idle();
  if (crossing)
    crossing->setEnd(end);
  else
    crossing = cloudCrossings_.keep(KOBMoveTo::applyMove(kCloudCrossing, end.x, end.y));
  cloud->applyAction(crossing);
}

void football::hi(float) { HostBridge::hideMore(); }

void football::goal(float) {
  // Runs every frame while a drag is being counted; release() uses the total to decide whether the
  // ball is shot at all.
  ++dragFrames_;
  engine::log("football moved===%d", dragFrames_);
}

void football::checkgoal(float) {
  const engine::Rect ball = ball_->getBoundingBox();
  if (ball.intersectsRect(goalZone_->getBoundingBox())) {
    keeper_->applyAction(KOBFrameAnimation::applyFrame(kFaceAfterJudging, goalFaces_));
    KOBSound::playEffect(kNetSound);
    KOBSound::playEffect(
        KOBString::stringWithFormat("goal %u.ogg", 1 + KOBRandom::fetchBelow(kGoalVoices))->fetchstring());
    ++score_;
    engine::log("goal===%d", score_);
    reorderChild(keeperShadow_, kKeeperAfterGoalZ);
    reorderChild(keeper_, kKeeperAfterGoalZ);
    showScore();
    goalLabel_->runAction(KOBScaleTo::applyScale(kLabelScaleTime, screenFactorX_, screenFactorY_));
    engine::ParticleSystem* stars = engine::ParticleSystem::create(kStars);
    stars->setPosition(kBigTextAt.x * screenFactorX_, kBigTextAt.y * screenFactorY_);
    stars->setScaleX(screenFactorX_);
    stars->setScaleY(screenFactorY_);
    // A spent burst draws nothing; letting it go keeps a long game from piling them up.
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, kStarsZ);
  } else if (ball.intersectsRect(keeper_->getBoundingBox())) {
    judgeAsMiss(false);
  } else if (ball.intersectsRect(net_->getBoundingBox())) {
    judgeAsMiss(true);
  }
}

void football::judgeAsMiss(bool intoTheNet) {
  keeper_->applyAction(KOBFrameAnimation::applyFrame(kFaceAfterJudging, missFaces_));
  if (intoTheNet) KOBSound::playEffect(kNetSound);
  KOBSound::playEffect(
      KOBString::stringWithFormat("goal miss %u.ogg", 1 + KOBRandom::fetchBelow(kMissVoices))->fetchstring());
  score_ = 0;
  showScore();
  missedLabel_->runAction(KOBScaleTo::applyScale(kLabelScaleTime, screenFactorX_, screenFactorY_));
}

void football::showScore() {
  scoreValue_->setString(KOBString::stringWithFormat("%d", score_)->fetchstring());
}

void football::settoch(float) {
  // A finger that grabbed the spent ball again (see grabOrIgnore) keeps it.
  if (phase_ == Phase::Kicked) enterPhase(Phase::Ready);
  setTouchEnabled(true);
}

void football::rendomfootball(float) {
  ++ballTag_;
  // The spent ball stays behind, hidden and far away.
  if (KOBImage* next = addBall()) ball_ = next;

  reorderChild(keeperShadow_, kKeeperZ);
  reorderChild(keeper_, kKeeperZ);

  placeTarget(1 + static_cast<int>(KOBRandom::fetchBelow(kTargetSlotCount)));

  goalLabel_->runAction(KOBScaleTo::applyScale(kLabelScaleTime, 0, 0));
  missedLabel_->runAction(KOBScaleTo::applyScale(kLabelScaleTime, 0, 0));
}

void football::placeTarget(int slot) {
  // A slot outside the table is ignored and the target stays where it is.
  if (slot < 1 || slot > kTargetSlotCount) return;
  targetSlot_ = slot;
  const float x = kTargetXs[slot - 1] * screenFactorX_;
  const float y = kTargetY * screenFactorY_;
  // The visible target and the hit zone have to move together, or goals would be counted away from
  // the picture.
  target_->applyPosition(x, y);
  goalZone_->applyPosition(x, y);
}

// --- pause and leaving ------------------------------------------------------------------------

void football::pause() { pausePanel_->applyPause(); }

void football::onBackKey() { wayOut_.backKey(); }

void football::ChangeLabelSelector(engine::Node*, const std::string&) {
  wayOut_.popWithInterstitial(settings::AdUnitMain);
}

// --- touches ------------------------------------------------------------------------------------

void football::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  swipeHint_.dismiss();
  touchPoint_ = touches.front()->getLocation();
  if (pausePanel_->applyTouch(touchPoint_)) return;
  grabOrIgnore();
}

void football::grabOrIgnore() {
  // Touches are off during a kick, unless the pause panel switched them on: then the spent ball,
  // while it still lies on the spot, can be grabbed and kicked again.
  if (phase_ != Phase::Ready && phase_ != Phase::Kicked) return;
  if (KOBTouch::fetchHit(ball_, touchPoint_)) enterPhase(Phase::Grabbed);
}

void football::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  if (holdsBall()) dragBall();
}

void football::dragBall() {
  if (phase_ == Phase::Grabbed) {
    KOBTimer::KOBSchedule(this, &football::goal);
    enterPhase(Phase::Dragging);
  }
  if (touchPoint_.x >= kDragMinX * screenFactorX_ && touchPoint_.x <= kDragMaxX * screenFactorX_ &&
      touchPoint_.y >= kDragMinY * screenFactorY_ && touchPoint_.y <= kDragMaxY * screenFactorY_) {
    enterPhase(Phase::DraggingBall);
    ball_->applyPosition(touchPoint_.x, touchPoint_.y);
  }
}

void football::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  if (holdsBall()) {
    release();
    return;
  }
  KOBTimer::KOBUnschedule(this, &football::goal);
  dragFrames_ = 0;
}

void football::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
  // The finger was taken away (the game went to the background).
  (void)touches;
  dropDrag();
}

void football::dropDrag() {
  // No kick, and a ball the drag moved goes back to the spot, so no later touch elsewhere fires it.
  if (!holdsBall()) return;
  enterPhase(Phase::Ready);
  KOBTimer::KOBUnschedule(this, &football::goal);
  dragFrames_ = 0;
  ball_->applyPosition(kBall.x * screenFactorX_, kBall.y * screenFactorY_);
}

// --- the release ----------------------------------------------------------------------------------

void football::enterPhase(Phase phase) { phase_ = phase; }

bool football::holdsBall() const {
  return phase_ == Phase::Grabbed || phase_ == Phase::Dragging || phase_ == Phase::DraggingBall;
}

float football::changingAngleAccordingToCoordinateSystem1(float angle) {
  // atan2 gives angles from -180 to 180, while the shot table is asked with 0 to 360: -135 becomes
  // 225, and 0 or more passes unchanged.
  return angle < 0 ? angle + 360 : angle;
}

void football::release() {
  KOBSound::playEffect(kKickSound);
  if (phase_ == Phase::DraggingBall) KOBSound::playEffect(kDragSound);
  enterPhase(Phase::Kicked);
  setTouchEnabled(false);

  if (dragFrames_ >= 1 && dragFrames_ <= kMaxShotFrames) shoot();

  KOBTimer::KOBScheduleOnce(this, &football::rendomfootball, kNextBallAt);
  ball_->applyAction(KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(kSpentBallHideAt), KOBHide::create(),
      KOBMoveTo::applyMove(kSpentBallDrift, kSpentBallAwayX, ball_->fetchPositionY()), nullptr));
  KOBTimer::KOBScheduleOnce(this, &football::settoch, kReadyAgainAt);
  KOBTimer::KOBUnschedule(this, &football::goal);
  dragFrames_ = 0;
}

void football::shoot() {
  // The aim is the direction from the kick spot to the finger, not to the ball, which may have
  // stopped at the edge of the box. A finger 100 to the left of the spot and 100 below it gives
  // -135 degrees, turned into 225 before the lookup. How far away the finger is makes no
  // difference.
  float angle =
      std::atan2(touchPoint_.y - kKickSpotY * screenFactorY_, touchPoint_.x - kKickSpotX * screenFactorX_) *
      kDegreesPerRadian;
  engine::log("angele main==%f", static_cast<double>(angle));
  angle = changingAngleAccordingToCoordinateSystem1(angle);
  engine::log("angele==%f", static_cast<double>(angle));
  const Shot& shot = shotForAngle(angle);

  // The dive.
  keeper_->applyAction(KOBSpawn::applySpawn(
      KOBRotateTo::applyRotate(kDiveTime, shot.keeperTurn),
      KOBMoveTo::applyMove(kDiveTime, shot.keeperX * screenFactorX_, shot.keeperY * screenFactorY_),
      nullptr));
  // Same turn and same duration as the keeper's dive, so the shadow keeps pace with him while
  // going to its own place.
  keeperShadow_->applyAction(KOBSpawn::applySpawn(
      KOBRotateTo::applyRotate(kDiveTime, shot.keeperTurn),
      KOBMoveTo::applyMove(kDiveTime, shot.shadowX * screenFactorX_, shot.shadowY * screenFactorY_),
      nullptr));

  // The flight: the hops one after the other, then the ball lingers, vanishes and drifts away.
  // Built from its end, each hop in front of the rest, so a row of any length is one sequence.
  engine::FiniteTimeAction* flight = KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(kFlightLinger), KOBHide::create(),
      KOBMoveTo::applyMove(kSpentBallDrift, kSpentBallAwayX, kSpentBallAwayY), nullptr);
  // With two hops, the first pass puts hop 2 before the lingering tail and the second puts hop 1
  // before that, giving hop 1, hop 2, tail. Only the first hop also changes the ball's size; the
  // later ones keep it.
  for (int i = shot.hopCount - 1; i >= 0; --i) {
    const Hop& hop = shot.hops[i];
    engine::FiniteTimeAction* jump =
        KOBJumpTo::applyJump(kHopTime, hop.x * screenFactorX_, hop.y * screenFactorY_, hop.height, 1);
    engine::FiniteTimeAction* spin = KOBRotateTo::applyRotate(kHopTime, 360);
    engine::FiniteTimeAction* hopAction =
        i == 0 ? KOBSpawn::applySpawn(jump, spin, KOBScaleTo::applyScale(kHopTime, kFirstHopScale), nullptr)
               : KOBSpawn::applySpawn(jump, spin, nullptr);
    flight = KOBSequence::applySequence(hopAction, flight, nullptr);
  }
  ball_->applyAction(flight);

  // The return: both turn back at once and walk home.
  keeper_->applyAction(KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(kKeeperReturnAt), KOBRotateTo::applyRotate(0, -shot.keeperTurn),
      KOBMoveTo::applyMove(kKeeperReturnTime, kKeeperRestX * screenFactorX_, kKeeperRestY * screenFactorY_),
      nullptr));
  // Both returns are started now, beside the dives rather than after them. Their delay counts from
  // the kick, so kKeeperReturnAt must not be shorter than kDiveTime, or two moves would pull at
  // the same sprite.
  keeperShadow_->applyAction(KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(kKeeperReturnAt), KOBRotateTo::applyRotate(0, -shot.keeperTurn),
      KOBMoveTo::applyMove(kKeeperReturnTime, kShadowRestX * screenFactorX_, kShadowRestY * screenFactorY_),
      nullptr));

  // A shot the table marks as not judged brings no sound, label or reaction and leaves the score
  // alone. The others are tested at one moment, kJudgeDelay after the kick, by where ball and
  // keeper are then; a change to hop or dive times can therefore change results.
  if (shot.judged) KOBTimer::KOBScheduleOnce(this, &football::checkgoal, kJudgeDelay);
}
