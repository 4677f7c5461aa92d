#include "minigames/FrogFun.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBFadeIn.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpBy.h"
#include "toolkit/KOBJumpTo.h"
#include "toolkit/KOBLabelFit.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBPausePanel.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScene.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBWayOut.h"

namespace {

// --- Pictures, sounds, fonts ----------------------------------------------------------------------
constexpr const char* kSky = "Frog_sky.png";
constexpr const char* kSun = "Frog_sun.png";
constexpr const char* kPanel = "Frong_Main_Background_change.png";
constexpr const char* kCloudFormat = "frog_Cloud%d.png";
constexpr const char* kRiver = "Frog_river.png";
constexpr const char* kRiverStrip = "Frog_river_animtion.png";
constexpr const char* kScoreBox = "ColorTap_Box.png";
constexpr const char* kCoin = "Frog_Get_Coin.png";
constexpr const char* kCoinGlow = "Frog_Get_Coin_Shedow.png";
constexpr const char* kClock = "Frog_Time-plus.png";
constexpr const char* kStand = "froge_stand.png";
constexpr const char* kNormalFrog = "jelly_jump_Normal.png";
constexpr const char* kJumpingFrog = "jelly_jump_Happy.png";
constexpr const char* kEye = "Frog_Eye-Close.png";
constexpr const char* kSplashFirst = "Frog_Down_Water_Anim1.png";
constexpr const char* kSplashFormat = "Frog_Down_Water_Anim%d.png";
constexpr const char* kRippleFirst = "Water_Ring_Anim18.png";
constexpr const char* kRippleFormat = "Water_Ring_Anim1%d.png";
constexpr const char* kTimerBack = "timer_background.png";
constexpr const char* kTimerFront = "timer_foreground.png";
constexpr const char* kSparkle = "new_Frog_Small_Particle.plist";
constexpr const char* kBoardBlocker = "frog_Lev_comp_bg.png";
constexpr const char* kBoard = "ColorTap_Board1.png";
constexpr const char* kBoardMenu = "ColorTap_menu.png";
constexpr const char* kBoardReplay = "ColorTap_Replay.png";
constexpr const char* kPauseButton = "pause-button.png";

constexpr const char* kButtonSound = "Button.m4a";
constexpr const char* kShortJumpSound = "short jump .ogg";
constexpr const char* kLongJumpSound = "long jump.ogg";
constexpr const char* kFallSound = "fall in water.ogg";
constexpr const char* kComeBackSound = "jelly come back.ogg";
constexpr const char* kIdleSound = "idel jelly 2.ogg";
constexpr const char* kTickSound = "start_level_timer.ogg";
constexpr const char* kGameOverSound = "level complete.ogg";

constexpr const char* kCounterFont = "CHEESEBU_1";
constexpr const char* kPopFont = "impact_3";
constexpr const char* kCaptionFont = "CHEESEBU";
constexpr const char* kValueFont = "impact_3";

// --- Layout: positions in design points, z among the game layer's children ------------------------
constexpr engine::Vec2 kSkyAt{384, 850};
constexpr float kSunMinX = 312, kSunMaxX = 667, kSunMinY = 808, kSunMaxY = 894;
constexpr float kPanelX[4] = {0, 1536, 3072, 4608};
constexpr float kPanelY = 563;
constexpr bool kPanelMirrored[4] = {false, true, false, true};
constexpr engine::Vec2 kRiverAt{384, 512};
constexpr float kStripX[3] = {0, 2048, 4096};
constexpr float kStripY = 320;
constexpr engine::Vec2 kScoreBoxAt{180, 150};
constexpr engine::Vec2 kCoinIconAt{160, 150};
constexpr float kCoinIconScale = 0.5f;
constexpr engine::Vec2 kCounterAt{220, 150};
constexpr float kCounterSize = 50;
// Coin gold: the box is a deep purple, on which a red counter (1.3 : 1) could hardly be read; this
// reads at better than 5 : 1 on every part of it.
constexpr engine::Color3B kCounterColour{255, 230, 120};
// Handed to the engine unscaled, unlike the layout points. fun_RemoveStand knows a spent pickup by
// its being hidden beyond half this x, so the value must stay far larger than any place on the
// river.
constexpr engine::Vec2 kParked{1000000, 1000000};
constexpr engine::Vec2 kRippleAt{384, 450};
constexpr engine::Vec2 kTimerAt{600, 900};
constexpr float kTimerTextSize = 30;
constexpr engine::Vec2 kPopStart{384, 310};
constexpr engine::Vec2 kPopEnd{384, 510};
constexpr float kPopSize = 50;
constexpr engine::Vec2 kBoardParked{1000000, 10000000};
constexpr engine::Vec2 kPauseButtonAt{600, 750};
constexpr float kPauseButtonScale = 0.9f;

constexpr int kSkyZ = 1, kSunZ = 2, kCloudZ = 3, kRiverZ = 3, kStripZ = 4, kPanelZ = 5, kRippleZ = 5;
constexpr int kStandZ = 6, kSplashZ = 7, kFrogZ = 8, kPickupZ = 12;
constexpr int kScoreBoxZ = 20, kCoinIconZ = 21, kCounterZ = 22;
constexpr int kTimerBackZ = 20, kTimerFrontZ = 22, kTimerTextZ = 23;
constexpr int kSparkleZ = 50, kBoardLayerZ = 50, kPauseZ = 100;

// The first visit's hint: a hand taps where a short jump is asked for (the left half), then where a
// long one is (the right half), its fingertip on the point, over the river and the counters and
// under the pause panel. The points are the river's, clear of the frog, the counter and the pause
// button. With each tap a dotted hop shows what it does: from the frog to the stand one slot
// ahead, or two; the hops leave the frog from behind it (its z 8) and end over the stands' (6).
constexpr const char* kHintHand = "img_hand.png";
constexpr int kHintZ = 30;
constexpr float kHintDelay = 1.0f;
constexpr float kHintRotation = -50;
constexpr engine::Vec2 kFingertipOffset{50, 40};
constexpr engine::Vec2 kShortJumpHintAt{200, 240};
constexpr engine::Vec2 kLongJumpHintAt{570, 240};
// Each hop's picture has its ends 12 in from its bottom corners (tools/assetgen/Sizes.cpp): centred
// here, they run from the frog (384, 380) to 200 or 400 further right at the same height.
constexpr const char* kShortHop = "Frog_hop_short.png";
constexpr const char* kLongHop = "Frog_hop_long.png";
constexpr engine::Vec2 kShortHopAt{484, 418};
constexpr engine::Vec2 kLongHopAt{584, 443};
constexpr int kHopZ = 7;

// The three labels of a pop: a near-black one between a larger and a smaller white one.
struct PopLabel {
  engine::Color3B colour;
  float scale;
  int z;
};
// Above the frog and the pickups (z 8 and 12): a pop starts over the frog and must be read there.
constexpr PopLabel kPopLabels[3] = {
    {{1, 1, 1}, 1.0f, 14}, {{255, 255, 255}, 1.05f, 13}, {{255, 255, 255}, 0.9f, 15}};
constexpr float kPopStartScale = 0.5f;
constexpr float kPopRise = 0.5f;
constexpr float kPopHold = 0.1f;

// The first stand and the frog.
constexpr engine::Vec2 kFirstStandAt{384, 320};
constexpr engine::Vec2 kFrogAt{384, 350};
constexpr engine::Vec2 kEyeAt{57, 59};  // in the frog's own unscaled space
constexpr engine::Color3B kFrogColour{255, 255, 0};
// kEyeShut is the duration of a scale change, not a scale: the closed-eye picture snaps to size 0
// for 3.5 s, then to full size for 0.3 s.
constexpr float kEyeShut = 0.0001f, kEyeOpenFor = 3.5f, kEyeShutFor = 0.3f;

// The result board (children of the board layer, z within it).
struct BoardPlace {
  engine::Vec2 at;
  int z;
};
constexpr BoardPlace kBlockerPlace{{384, 512}, 50};
constexpr uint8_t kBlockerOpacity = 130;
constexpr BoardPlace kBoardPlace{{384, 512}, 51};
constexpr BoardPlace kBoardMenuPlace{{250, 400}, 53};
constexpr BoardPlace kBoardReplayPlace{{550, 400}, 53};
constexpr float kBoardButtonScale = 0.8f;
constexpr BoardPlace kYourCaptionPlace{{225, 630}, 54};
constexpr BoardPlace kBestCaptionPlace{{550, 630}, 54};
constexpr float kCaptionFirstSize = 50;
// The board's cream middle spans x 115..653 (the panel's 84..684 less its rim, ColorTap_Board1.png
// in tools/assetgen), which leaves the best-score caption at 550 a little over 200. A caption wider
// than 190 is shrunk to that, so it keeps clear of the rim and of the other caption.
constexpr float kCaptionWidth = 190;
constexpr BoardPlace kYourValuePlace{{250, 530}, 54};
constexpr BoardPlace kBestValuePlace{{550, 530}, 54};
constexpr float kValueSize = 40;
// Plum, as the find-the-jelly game's board texts: the labels' plain white would not read on the
// board's cream middle.
constexpr engine::Color3B kBoardTextColour{110, 50, 140};

// --- Stands and pickups ---------------------------------------------------------------------------
constexpr float kStandY = 320;
constexpr float kPickupY = 330;
constexpr float kPickupScale = 0.5f;
// Both jump distances are whole slots (200 and 400) and so is the way back after a fall. That
// keeps the stands on one grid, so at rest the frog has either a stand or an empty slot beneath
// it.
constexpr float kSlot = 200;      // from one stand to the next
constexpr float kBatchGap = 400;  // a batch begins after one empty slot
constexpr int kMaxBatch = 5;      // stands a batch: random mod 5 + 1
constexpr int kPickupDraw = 10;   // d = random mod 10 + 1
// Of ten equally wide draws two bring a coin and one a clock; the other seven leave the stand
// bare.
constexpr int kCoinDraws[2] = {1, 5};
constexpr int kClockDraw = 9;
constexpr float kRemoveBelowX = -500;
constexpr float kRiverAhead = 2 * 768;    // no new batch while the last stand is this far right
constexpr float kUnderFrogHalfWidth = 1;  // strictly between 383 and 385
constexpr float kPickupFlight = 0.3f;

// --- Jumps, falls, dips ---------------------------------------------------------------------------
constexpr float kJumpHeight = 80;
constexpr float kStandDip = -5, kFrogDip = -10, kDipTime = 0.1f;
constexpr float kRippleFrameTime = 0.05f;
constexpr int kRippleFrames = 8;
// Ten frames of 0.15 s last 1.5 s, so the splash is over and parked again before the 2 s wait ends
// and the frog reappears on the same spot.
constexpr float kSplashFrameTime = 0.15f;
constexpr int kSplashFrames = 10;
constexpr float kFallWait = 2.0f;  // the world and the frog wait, then come back
constexpr float kComeBackTime = 0.2f;
constexpr float kComeBackHeight = 100;
// One slot is enough because a hole is one slot wide. A short jump into it goes back to the stand
// it left; a long jump into it skipped the stand just before the hole and goes back to that one. A
// wider hole could leave the frog over water again.
constexpr float kWayBack = 200;  // one slot, for short and long jumps alike
// The fall runs on a fixed timetable: the world waits until 2.0 s, is back at 2.2 s, is checked at
// 2.3 s and accepts taps at 2.5 s. A check before 2.2 s would find the stands still moving, and a
// tap before the check would carry them off before their pickups were collected.
constexpr float kCheckBackAfter = 2.3f;
constexpr float kTapOnAfter = 2.5f;

// --- Timers ---------------------------------------------------------------------------------------
constexpr int kStartTime = 20;
constexpr int kClockBonus = 5;
constexpr float kTimerInterval = 1.0f;
constexpr int kIdleEveryTicks = 3;
constexpr float kIdleInterval = 3.0f;
constexpr float kRiverInterval = 0.5f;
constexpr float kRiverStep = -50;
constexpr float kRiverWrapAt = -2063;
constexpr float kBackgroundStep = -10;
constexpr float kBackgroundStepTime = 0.2f;
constexpr float kBackgroundWrapAt = -1536;
constexpr float kCloudStartX = -500, kCloudEndX = 2000;
constexpr float kCloudMinY = 820, kCloudMaxY = 930, kCloudMinTime = 30, kCloudMaxTime = 60;
constexpr float kTouchOnAfter = 2.0f;

// --- Texts by language (LanguageID 0..10; 11 reads as 10) ------------------------------------------
struct FrogTexts {
  const char* coinPop;
  const char* timePop;
  const char* yourScore;
  const char* bestScore;
  float captionSize;
};
constexpr FrogTexts kTexts[11] = {
    {"+1 \n 金币", "+5 \n 秒", "你的 \n 得分", "最高 \n 得分", 30},
    {"+1 \n pièce", "+5 \n secondes", "ton \n score", "meilleur \n score", 30},
    {"+1 \n Münze", "+5 \n Sekunden", "Deine \n Punkte", "Dein \n Rekord", 30},
    {"+1 \n moneda", "+5 \n segundos", "tus \n puntos", "mejor \n puntuación", 35},
    {"+1 \n монета", "+5 \n секунд", "твои \n очки", "твой \n рекорд", 35},
    {"+1 \n 동전", "+5 \n 초", "내 \n 점수", "최고 \n 점수", 30},
    {"+1 \n コイン", "+5 \n 秒", "きみの \n スコア", "ベスト \n スコア", 30},
    {"+1 \n munt", "+5 \n seconden", "jouw \n score", "beste \n score", 30},
    {"+1 \n عملة", "+5 \n ثوانٍ", "نتيجتك", "أفضل \n نتيجة", 30},
    {"+1 \n सिक्का", "+5 \n सेकंड", "तुम्हारा \n स्कोर", "सबसे अच्छा \n स्कोर", 30},
    {"+1 \n Coin", "+5 \n Seconds", "Your \n Score", "Best \n Score", 45},
};

const FrogTexts& textsFor(int languageId) {
  // 11 (a language without its own texts) and anything unexpected read as English.
  return kTexts[languageId >= 0 && languageId <= 10 ? languageId : 10];
}

// The river strips and the background panels: a ring of pieces that each start a move of `step`
// in x over `time`; a piece at or past `wrapAt` then follows the piece before it in the ring (the
// first follows the last). Each piece's moves are kept in its pool and run again once ended.
template <size_t N>
void driftAndWrap(KOBImage* (&pieces)[N], KOBActionPool<engine::MoveBy> (&moves)[N], float time, float step,
                  float wrapAt) {
  for (size_t i = 0; i < N; ++i) {
    engine::MoveBy* move = moves[i].idle();
    if (!move) move = moves[i].keep(engine::MoveBy::create(time, {step, 0}));
    pieces[i]->applyAction(move);
  }
  for (size_t i = 0; i < N; ++i) {
    if (pieces[i]->fetchPositionX() <= wrapAt)
      pieces[i]->applyPositionX(pieces[(i + N - 1) % N]->fetchPositionX() - wrapAt);
  }
}

}  // namespace

// A short or a long jump.
struct FrogFun::Jump {
  // In design points and positive; startJump turns it into a move to the left. fun_GenerateStand
  // relies on no jump being longer than 400.
  float distance;
  // Serves three purposes in startJump: the length of the frog's arc, of the river's move and of
  // the delay before the landing check. They have to end together.
  float time;
  const char* sound;
};

namespace {
// Both jumps move the river at the same speed, 1000 design points a second; the long one just
// lasts twice as long.
constexpr float kShortDistance = 200, kShortTime = 0.2f;
constexpr float kLongDistance = 400, kLongTime = 0.4f;
}  // namespace

engine::Scene* FrogFun::scene() { return KOBScene::sceneWith(create(), "FrogFun"); }

FrogFun* FrogFun::create() { return createWithInit(new FrogFun()); }

// Takes design points and stretches the picture separately in x and y, so it covers the same share
// of a screen of another shape. A caller with a position already in window units must set it
// afterwards, as the splash and the later stands do.
KOBImage* FrogFun::addStretched(const std::string& file, float x, float y, int z) {
  KOBImage* image = KOBImage::imageAdd(file);
  image->applyPosition(x * factorX_, y * factorY_);
  image->applyScaleX(factorX_);
  image->applyScaleY(factorY_);
  addChild(image, z);
  return image;
}

// Scales the position but not the text itself; callers set the label's scale, because some want
// both factors and others the mean.
engine::Label* FrogFun::addLabel(const std::string& text, const std::string& font, float size,
                                 engine::Color3B colour, float x, float y, int z) {
  engine::Label* label = engine::Label::create(text, font, size);
  label->setColor(colour);
  label->setPosition(x * factorX_, y * factorY_);
  addChild(label, z);
  return label;
}

bool FrogFun::init() {
  if (!engine::Layer::init()) return false;

  factorX_ = KOBScreen::fetchFactorX();
  factorY_ = KOBScreen::fetchFactorY();
  meanFactor_ = KOBScreen::fetchMeanFactor();
  const float meanFactor = meanFactor_;

  which_screen = 10;

  sky_ = addStretched(kSky, kSkyAt.x, kSkyAt.y, kSkyZ);
  const float sunX = KOBRandom::fetchBetween(kSunMinX, kSunMaxX);
  const float sunY = KOBRandom::fetchBetween(kSunMinY, kSunMaxY);
  sun_ = KOBImage::imageAdd(kSun);
  sun_->applyPosition(sunX * factorX_, sunY * factorY_);
  sun_->applyScale(meanFactor);
  addChild(sun_, kSunZ);

  for (int i = 0; i < 4; ++i) {
    panels_[i] = addStretched(kPanel, kPanelX[i], kPanelY, kPanelZ);
    panels_[i]->applyAnchorPoint(0, 0.5f);
    panels_[i]->applyFlipX(kPanelMirrored[i]);
    panelMoves_[i].keep(engine::MoveBy::create(kBackgroundStepTime, {kBackgroundStep * factorX_, 0}));
  }
  fun_setCloud();
  river_ = addStretched(kRiver, kRiverAt.x, kRiverAt.y, kRiverZ);
  fun_SetRiverAnimation();
  KOBTimer::KOBSchedule(this, &FrogFun::fun_RiverMove, kRiverInterval);

  scoreBox_ = addStretched(kScoreBox, kScoreBoxAt.x, kScoreBoxAt.y, kScoreBoxZ);
  coinIcon_ = KOBImage::imageAdd(kCoin);
  coinIcon_->applyPosition(kCoinIconAt.x * factorX_, kCoinIconAt.y * factorY_);
  coinIcon_->applyScale(kCoinIconScale * meanFactor);
  addChild(coinIcon_, kCoinIconZ);
  coinCounter_ =
      addLabel("0", kCounterFont, kCounterSize, kCounterColour, kCounterAt.x, kCounterAt.y, kCounterZ);
  coinCounter_->setScale(factorX_, factorY_);

  fun_GenerateStand();
  fun_GenerateStand();

  splash_ = addStretched(kSplashFirst, 0, 0, kSplashZ);
  splash_->applyPosition(kParked.x, kParked.y);
  for (int i = 1; i <= kSplashFrames; ++i)
    splashFrames_.setObject(KOBString::stringWithFormat(kSplashFormat, i));
  ripple_ = addStretched(kRippleFirst, kRippleAt.x, kRippleAt.y, kRippleZ);
  for (int i = 1; i <= kRippleFrames; ++i)
    rippleFrames_.setObject(KOBString::stringWithFormat(kRippleFormat, i));
  rippleRuns_.keep(KOBFrameAnimation::applyFrame(kRippleFrameTime, rippleFrames_));
  // The ripple plays at the first landing and the splash at the first fall, in the middle of play:
  // their frames are decoded meanwhile, off the engine thread.
  std::vector<std::string> later;
  char name[64];
  for (int i = 1; i <= kRippleFrames; ++i) {
    std::snprintf(name, sizeof name, kRippleFormat, i);
    later.emplace_back(name);
  }
  for (int i = 1; i <= kSplashFrames; ++i) {
    std::snprintf(name, sizeof name, kSplashFormat, i);
    later.emplace_back(name);
  }
  engine::TextureCache::instance().preload(later);

  timerBack_ = KOBImage::imageAdd(kTimerBack);
  timerBack_->applyPosition(kTimerAt.x * factorX_, kTimerAt.y * factorY_);
  timerBack_->applyScale(meanFactor);
  addChild(timerBack_, kTimerBackZ);
  timerText_ = addLabel(std::to_string(kStartTime), kCounterFont, kTimerTextSize, {0, 0, 0}, kTimerAt.x,
                        kTimerAt.y, kTimerTextZ);
  timerText_->setScale(meanFactor);
  timerFront_ = KOBImage::imageAdd(kTimerFront);
  timerFront_->applyPosition(kTimerAt.x * factorX_, kTimerAt.y * factorY_);
  timerFront_->applyScale(meanFactor);
  addChild(timerFront_, kTimerFrontZ);

  const FrogTexts& texts = textsFor(LanguageID);
  for (int i = 0; i < 3; ++i) {
    coinPops_[i] = addLabel(texts.coinPop, kPopFont, kPopSize, kPopLabels[i].colour, kPopStart.x, kPopStart.y,
                            kPopLabels[i].z);
    coinPops_[i]->setScale(kPopLabels[i].scale * meanFactor);
    coinPops_[i]->setVisible(false);
  }
  for (int i = 0; i < 3; ++i) {
    timePops_[i] = addLabel(texts.timePop, kPopFont, kPopSize, kPopLabels[i].colour, kPopStart.x, kPopStart.y,
                            kPopLabels[i].z);
    timePops_[i]->setScale(kPopLabels[i].scale * meanFactor);
    timePops_[i]->setVisible(false);
  }

  timerSparkle_ = engine::ParticleSystem::create(kSparkle);
  timerSparkle_->stopSystem();
  timerSparkle_->setPosition(timerBack_->getPosition());
  addChild(timerSparkle_, kSparkleZ);
  coinSparkle_ = engine::ParticleSystem::create(kSparkle);
  coinSparkle_->stopSystem();
  coinSparkle_->setPosition(coinIcon_->getPosition());
  addChild(coinSparkle_, kSparkleZ);

  bestScore = readStoredBest();
  fun_Create_Lev_Comp();
  setTouchEnabled(true);

  KOBButtonImage* pauseItem = KOBButtonImage::imageAdd(kPauseButton, kPauseButton, this, &FrogFun::pause);
  pauseItem->applyScale(kPauseButtonScale * meanFactor);
  pauseButton = KOBButton::btnAdd(pauseItem, this, kPauseButtonAt.x * factorX_, kPauseButtonAt.y * factorY_);
  reorderChild(pauseButton, kPauseZ);
  pausePanel = KOBPausePanel::create();
  addChild(pausePanel, kPauseZ);
  const auto hold = [this] {
    KOBSound::stopEffect(tickSoundId);
    // Only the game layer's own timers and actions stop: what its children are doing (a jump in
    // flight, the stands' moves, the clouds) plays on behind the panel.
    pauseActionsAndTimers();
  };
  // The panel's Menu goes straight back to the chooser; the result board's asks for the ad.
  pausePanel->applyGame({this, pauseButton, &wayOut_, kButtonSound, KOBPausePanel::MenuWay::Straight, hold,
                         [this] { resumeActionsAndTimers(); }, [] { return FrogFun::scene(); }});

  KOBTimer::KOBSchedule(this, &FrogFun::idle_sound_of_jelly, kIdleInterval, engine::Node::kRepeatForever,
                        kIdleInterval);
  setKeypadEnabled(true);
  HostBridge::registerChangeLabelSelector(this);
  HostBridge::mainScreenFalse();
  KOBTimer::KOBSchedule(this, &FrogFun::hi);

  if (takeFirstTimeHint(kFrogGestureHint)) {
    const auto tip = [this](engine::Vec2 at) {
      return engine::Vec2{(at.x + kFingertipOffset.x) * factorX_, (at.y + kFingertipOffset.y) * factorY_};
    };
    jumpHint_.build(this, kHintHand, kHintZ, meanFactor, kHintRotation);
    jumpHint_.addTapMark(kShortHop, {kShortHopAt.x * factorX_, kShortHopAt.y * factorY_}, kHopZ, meanFactor);
    jumpHint_.addTapMark(kLongHop, {kLongHopAt.x * factorX_, kLongHopAt.y * factorY_}, kHopZ, meanFactor);
    jumpHint_.showTaps({tip(kShortJumpHintAt), tip(kLongJumpHintAt)}, kHintDelay);
  }
  return true;
}

// --- Scenery --------------------------------------------------------------------------------------

void FrogFun::fun_setCloud() {
  for (int k = 0; k < 5; ++k) {
    const float y1 = KOBRandom::fetchBetween(kCloudMinY, kCloudMaxY);
    const float y2 = KOBRandom::fetchBetween(kCloudMinY, kCloudMaxY);
    const float seconds = KOBRandom::fetchBetween(kCloudMinTime, kCloudMaxTime);
    clouds_[k] = addStretched(KOBString::stringWithFormat(kCloudFormat, k + 1)->fetchstring(), kCloudStartX,
                              y1, kCloudZ);
    clouds_[k]->applyAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
        KOBMoveTo::applyMove(0, kCloudStartX * factorX_, y1 * factorY_),
        KOBMoveTo::applyMove(seconds, kCloudEndX * factorX_, y2 * factorY_), nullptr)));
  }
}

void FrogFun::fun_SetRiverAnimation() {
  for (int i = 0; i < 3; ++i) {
    riverStrips_[i] = addStretched(kRiverStrip, kStripX[i], kStripY, kStripZ);
    riverStrips_[i]->applyAnchorPoint(0, 0.5f);
    // Made now, so no drift in play makes one: a drift is started as the one before it ends.
    for (int k = 0; k < 2; ++k)
      riverMoves_[i].keep(engine::MoveBy::create(kRiverInterval, {kRiverStep * factorX_, 0}));
  }
}

void FrogFun::fun_RiverMove(float) {
  driftAndWrap(riverStrips_, riverMoves_, kRiverInterval, kRiverStep * factorX_, kRiverWrapAt * factorX_);
}

void FrogFun::fun_backGround_Move() {
  driftAndWrap(panels_, panelMoves_, kBackgroundStepTime, kBackgroundStep * factorX_,
               kBackgroundWrapAt * factorX_);
}

// --- Stands ---------------------------------------------------------------------------------------

void FrogFun::fun_GenerateStand() {
  if (!generatorStarted) {
    generatorStarted = true;
    KOBImage* first = addStretched(kStand, kFirstStandAt.x, kFirstStandAt.y, kStandZ);
    first->applyTag(stands.nextTag++);

    normalFrog_ = addStretched(kNormalFrog, kFrogAt.x, kFrogAt.y, kFrogZ);
    normalFrog_->setColor(kFrogColour);
    eye_ = KOBImage::imageAdd(normalFrog_, kEye, kEyeAt.x, kEyeAt.y);
    eye_->setColor(kFrogColour);
    eye_->applyAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
        KOBScaleTo::applyScale(kEyeShut, 0), KOBDelayTime::applyDelayTime(kEyeOpenFor),
        KOBScaleTo::applyScale(kEyeShut, 1), KOBDelayTime::applyDelayTime(kEyeShutFor), nullptr)));
    jumpingFrog_ = addStretched(kJumpingFrog, kFrogAt.x, kFrogAt.y, kFrogZ);
    jumpingFrog_->setColor(kFrogColour);
    jumpingFrog_->applyHidden(true);
    return;
  }

  // Every landing asks for a batch, and a batch (1..5 stands and a gap) is longer on average than the
  // jump that led to it, so the river ahead would grow with each landing: in a long game (a quick
  // player takes enough clocks to play on for minutes) every jump would move thousands of stands
  // off screen. With two screens of river ahead, the next batch waits for a later landing; a jump
  // carries the river at most 400 left, so the stands two slots ahead are always there.
  if (engine::Node* last = getChildByTag(stands.nextTag - 1);
      last && last->getPositionX() >= kRiverAhead * factorX_)
    return;

  const int count = static_cast<int>(KOBRandom::fetchBelow(kMaxBatch)) + 1;
  for (int i = 0; i < count; ++i) {
    engine::Node* last = getChildByTag(stands.nextTag - 1);
    const float lastX = last ? last->getPositionX() : kFrogX * factorX_;
    const float x = lastX + (i == 0 ? kBatchGap : kSlot) * factorX_;
    KOBImage* stand = addStretched(kStand, 0, kStandY, kStandZ);
    stand->applyPositionX(x);
    stand->applyTag(stands.nextTag);

    const int d = static_cast<int>(KOBRandom::fetchBelow(kPickupDraw)) + 1;
    if (d == kCoinDraws[0] || d == kCoinDraws[1]) {
      KOBImage* glow = KOBImage::imageAdd(kCoinGlow);
      glow->applyPosition(x, kPickupY * factorY_);
      glow->applyScale(kPickupScale * meanFactor_);
      const engine::Size glowSize = glow->getContentSize();
      KOBImage::imageAdd(glow, kCoin, glowSize.width / 2, glowSize.height / 2);
      addChild(glow, kPickupZ, coinItems.nextTag++);
    } else if (d == kClockDraw) {
      KOBImage* clock = KOBImage::imageAdd(kClock);
      clock->applyPosition(x, kPickupY * factorY_);
      clock->applyScale(kPickupScale * meanFactor_);
      addChild(clock, kPickupZ, clockItems.nextTag++);
    }
    stands.nextTag += 1;
  }
}

void FrogFun::fun_RemoveStand() {
  // A collected coin or clock ends its flight hidden and parked far off the right edge (later jumps
  // still shift it a little), where the left-edge test alone would keep it for the rest of the
  // game: every jump would move it again, and a good player's game (each clock adds 5 s) would
  // pile them up without end. Parked items go too.
  const auto gone = [this](const engine::Node* item) {
    const float x = item->getPositionX();
    // Half of kParked.x leaves ample room for the 200 or 400 that later jumps take off a parked
    // item. The visibility test keeps this from catching a stand, since stands are not hidden.
    return x < kRemoveBelowX * factorX_ || (!item->isVisible() && x > kParked.x / 2);
  };
  // The floor moves over the leading run of gone items only: a coin parked out of turn (one taken
  // while an earlier one, jumped over, is still on screen) leaves the earlier one live.
  for (TagGroup* group : {&stands, &coinItems, &clockItems}) {
    bool leading = true;
    for (int tag = group->floorTag + 1; tag < group->nextTag; ++tag) {
      engine::Node* item = getChildByTag(tag);
      if (item && !gone(item)) {
        leading = false;
        continue;
      }
      // Removal can leave holes in the tag range, which is why loops over a group test the child
      // for null. With coin 5 still on the river and coin 6 parked, 6 is removed and the floor
      // stays at 4; once 5 has gone too, the floor passes 5 and then the missing 6.
      if (item) removeChild(item, true);
      if (leading) group->floorTag = tag;
    }
  }
}

// Takes a function that makes an action rather than an action, so that each item gets an instance
// with its own progress. Stands, coins and clocks must go through here together, or a pickup would
// drift off its stand.
template <typename MakeAction>
void FrogFun::forEachLiveItem(MakeAction make) {
  for (const TagGroup* group : {&stands, &coinItems, &clockItems}) {
    for (int tag = group->floorTag + 1; tag < group->nextTag; ++tag) {
      if (engine::Node* item = getChildByTag(tag)) item->runAction(make());
    }
  }
}

// Gives a meaningful answer only once the river has come to rest. Null means the frog is over a
// hole, which fun_ShowMainFrog treats as a fall.
engine::Node* FrogFun::standUnderFrog() const {
  for (int tag = stands.floorTag + 1; tag < stands.nextTag; ++tag) {
    engine::Node* stand = getChildByTag(tag);
    if (!stand) continue;
    const float x = stand->getPositionX();
    // A window of one design point either side absorbs rounding from many added moves, yet is far
    // narrower than a slot, so two stands cannot both match. If a stand at 784 is approached with
    // a short jump, it stops at 584 and nothing matches; a long jump brings it to 384.
    if (x > (kFrogX - kUnderFrogHalfWidth) * factorX_ && x < (kFrogX + kUnderFrogHalfWidth) * factorX_)
      return stand;
  }
  return nullptr;
}

// --- Jumping --------------------------------------------------------------------------------------

void FrogFun::fun_HideMainFrog() {
  // Two pictures stand for one frog. This swaps in the jumping one, and fun_ShowMainFrog has to
  // undo the swap on a landing or leave both hidden until the fall's sequence shows the resting
  // one.
  normalFrog_->applyHidden(true);
  jumpingFrog_->applyHidden(false);
}

void FrogFun::startJump(const Jump& jump) {
  KOBSound::playEffect(jump.sound);
  fun_backGround_Move();
  if (phase_ == Phase::BeforeFirstJump) KOBTimer::KOBSchedule(this, &FrogFun::fun_Timer, kTimerInterval);
  enterPhase(Phase::InTheAir);
  fun_HideMainFrog();
  jumpingFrog_->applyAction(KOBJumpBy::applyJump(jump.time, 0, 0, kJumpHeight, 1));

  const float dx = -jump.distance * factorX_;
  forEachLiveItem([&] { return engine::MoveBy::create(jump.time, {dx, 0}); });

  // The landing check must see the stands where the jump has carried them. The engine runs timers
  // before actions within a frame, so a timer due with the moves' last step would find every stand
  // one step short; a delayed call among this layer's own actions runs after the moves started
  // above (actions step in the order their nodes first ran one) and pauses with the layer exactly
  // like a timer would.
  runAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(jump.time),
                                       engine::CallFunc::create([this] { fun_ShowMainFrog(); }), nullptr));
}

void FrogFun::fun_ShowMainFrog(float) {
  if (standUnderFrog()) {
    enterPhase(Phase::OnStand);
    normalFrog_->applyHidden(false);
    jumpingFrog_->applyHidden(true);
    settleOnStand();
    fun_GenerateStand();
    fun_RemoveStand();
    return;
  }

  KOBSound::playEffect(kFallSound);
  enterPhase(Phase::InTheWater);
  KOBTimer::KOBScheduleOnce(this, &FrogFun::fun_TapOn, kTapOnAfter);
  jumpingFrog_->applyHidden(true);

  splash_->applyPosition(kFrogAt.x * factorX_, kFrogAt.y * factorY_);
  splash_->applyAction(
      KOBSequence::applySequence(KOBFrameAnimation::applyFrame(kSplashFrameTime, splashFrames_),
                                 KOBMoveTo::applyMove(0, kParked.x, kParked.y), nullptr));

  const float frogX = kFrogAt.x * factorX_, frogY = kFrogAt.y * factorY_;
  normalFrog_->stopAllActions();
  normalFrog_->applyAction(KOBSequence::applySequence(
      KOBDelayTime::applyDelayTime(kFallWait), KOBFadeOut::applyFadeOut(0),
      KOBMoveTo::applyMove(0, frogX, frogY), KOBShow::create(),
      KOBSpawn::applySpawn(KOBFadeIn::applyFadeIn(kComeBackTime),
                           KOBJumpTo::applyJump(kComeBackTime, frogX, frogY, kComeBackHeight, 1), nullptr),
      nullptr));

  const float back = kWayBack * factorX_;
  forEachLiveItem([&] {
    return KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kFallWait),
                                      engine::MoveBy::create(kComeBackTime, {back, 0}), nullptr);
  });
  KOBTimer::KOBScheduleOnce(this, &FrogFun::fun_Check_Back_Coin_Time, kCheckBackAfter);
}

void FrogFun::fun_Check_Back_Coin_Time(float) {
  // The frog may have come back to a stand that a long jump passed over, so its coin or clock is
  // collected here just as after an ordinary landing.
  KOBSound::playEffect(kComeBackSound);
  settleOnStand();
}

void FrogFun::fun_TapOn(float) { enterPhase(Phase::OnStand); }

void FrogFun::enterPhase(Phase phase) {
  // Over is final: the score is counted and stored, so a jump that ends later changes nothing.
  if (phase_ != Phase::Over) phase_ = phase;
}

bool FrogFun::fetchCanJump() const { return phase_ == Phase::BeforeFirstJump || phase_ == Phase::OnStand; }

void FrogFun::settleOnStand() {
  ripple_->stopAllActions();
  engine::FrameAnimation* ripple = rippleRuns_.idle();
  if (!ripple) ripple = rippleRuns_.keep(KOBFrameAnimation::applyFrame(kRippleFrameTime, rippleFrames_));
  ripple_->applyAction(ripple);
  if (engine::Node* stand = standUnderFrog()) {
    engine::JumpBy* dip = standDips_.idle();
    if (!dip) dip = standDips_.keep(KOBJumpBy::applyJump(kDipTime, 0, 0, kStandDip, 1));
    stand->runAction(dip);
  }
  collectPickups();
  engine::JumpBy* dip = frogDips_.idle();
  if (!dip) dip = frogDips_.keep(KOBJumpBy::applyJump(kDipTime, 0, 0, kFrogDip, 1));
  normalFrog_->applyAction(dip);
}

void FrogFun::collectPickups() {
  // Once the time has run out the score is final: a jump still in flight lands, but collects
  // nothing, so the count-up, the stored best and the counter cannot disagree.
  if (phase_ == Phase::Over) return;
  const float low = (kFrogX - kUnderFrogHalfWidth) * factorX_,
              high = (kFrogX + kUnderFrogHalfWidth) * factorX_;
  const auto underFrog = [&](engine::Node* item) {
    return item && item->getPositionX() > low && item->getPositionX() < high;
  };
  const auto flyTo = [&](engine::Node* item, engine::Vec2 to) {
    item->runAction(KOBSequence::applySequence(KOBMoveTo::applyMove(kPickupFlight, to.x, to.y),
                                               KOBHide::create(),
                                               KOBMoveTo::applyMove(0, kParked.x, kParked.y), nullptr));
  };

  for (int tag = coinItems.floorTag + 1; tag < coinItems.nextTag; ++tag) {
    engine::Node* coin = getChildByTag(tag);
    if (!underFrog(coin)) continue;
    coins += 1;
    flyTo(coin, coinIcon_->getPosition());
    KOBTimer::KOBScheduleOnce(this, &FrogFun::fun_ResertCoinParticle, kPickupFlight);
    popLabels(coinPops_);
  }
  for (int tag = clockItems.floorTag + 1; tag < clockItems.nextTag; ++tag) {
    engine::Node* clock = getChildByTag(tag);
    if (!underFrog(clock)) continue;
    timeLeft += kClockBonus;
    flyTo(clock, timerBack_->getPosition());
    KOBTimer::KOBScheduleOnce(this, &FrogFun::fun_ResertTimerParticle, kPickupFlight);
    popLabels(timePops_);
  }
}

void FrogFun::popLabels(engine::Label* const (&labels)[3]) {
  const float meanFactor = meanFactor_;
  for (int i = 0; i < 3; ++i) {
    engine::Label* label = labels[i];
    // A pickup on the next stand can come before the last pop's 0.6 s are over; the old run is
    // dropped and the text starts again from below.
    label->stopAllActions();
    label->runAction(KOBSequence::applySequence(
        KOBHide::create(), KOBMoveTo::applyMove(0, kPopStart.x * factorX_, kPopStart.y * factorY_),
        KOBScaleTo::applyScale(0, kPopStartScale * meanFactor), KOBShow::create(),
        KOBSpawn::applySpawn(KOBScaleTo::applyScale(kPopRise, kPopLabels[i].scale * meanFactor),
                             KOBMoveTo::applyMove(kPopRise, kPopEnd.x * factorX_, kPopEnd.y * factorY_),
                             nullptr),
        KOBDelayTime::applyDelayTime(kPopHold), KOBHide::create(), nullptr));
  }
}

void FrogFun::fun_ResertCoinParticle(float) {
  // After the game the count-up uses `coins` as its countdown; the counter keeps the final score
  // it was given when the time ran out.
  if (phase_ != Phase::Over) coinCounter_->setString(std::to_string(coins));
  coinSparkle_->stopSystem();
  coinSparkle_->resetSystem();
}

void FrogFun::fun_ResertTimerParticle(float) {
  // Writes the current timeLeft rather than adding 5 to the shown text, because a tick may have
  // counted it down during the flight.
  timerText_->setString(std::to_string(timeLeft));
  timerSparkle_->stopSystem();
  timerSparkle_->resetSystem();
}

// --- Timer and the end of the game ----------------------------------------------------------------

void FrogFun::idle_sound_of_jelly(float) { KOBSound::playEffect(kIdleSound); }

void FrogFun::fun_Timer(float) {
  KOBTimer::KOBUnschedule(this, &FrogFun::idle_sound_of_jelly);
  idleTicks += 1;
  // onTouchesBegan sets idleTicks back to 0, so the sound comes after three ticks without a touch,
  // and then on each third one while the player stays idle.
  if (idleTicks % kIdleEveryTicks == 0) KOBSound::playEffect(kIdleSound);
  timerText_->setString(std::to_string(timeLeft));
  // The value is shown first and lowered afterwards, so the display reaches 0 a full second before
  // the end. With 20 left, the first tick shows 20 and leaves 19; the tick that shows 0 leaves -1
  // and ends the game.
  timeLeft -= 1;
  tickSoundId = KOBSound::playEffect(kTickSound);
  if (timeLeft >= 0) return;
  endGame();
}

void FrogFun::endGame() {
  enterPhase(Phase::Over);
  KOBSound::stopEffect(tickSoundId);
  KOBSound::playEffect(kGameOverSound);
  pauseButton->applyHidden(true);
  KOBTimer::KOBUnschedule(this, &FrogFun::fun_Timer);
  timerBack_->applyHidden(true);
  timerFront_->applyHidden(true);
  timerText_->setVisible(false);
  timerSparkle_->setVisible(false);
  resultBoard->applyPosition(0, 0);
  coinCounter_->setString(std::to_string(coins));
  if (coins < 1) return;

  timeLeft = 0;
  boardMenuItem_->setEnabled(false);
  boardReplayItem_->setEnabled(false);
  // The count-up's interval is shorter than any frame, which means once a frame; asked for as such,
  // since this engine's timers would otherwise catch up on every interval a frame covers.
  KOBTimer::KOBSchedule(this, &FrogFun::fun_Display_Score);
  if (bestScore < coins) {
    bestScore = coins;
    engine::KeyValueStore& store = engine::Services::store();
    store.setIntegerForKey(Best_Score, coins);
    store.flush();
    bestScoreValue_->setString(std::to_string(coins));
  }
  setTouchEnabled(false);
  KOBTimer::KOBScheduleOnce(this, &FrogFun::setTouchOn, kTouchOnAfter);
}

void FrogFun::fun_Display_Score(float) {
  // The time can run out in mid-jump, and this freezes the arc. The landing call runs on the layer
  // rather than on the frog, so it still comes and hides this picture.
  jumpingFrog_->stopAllActions();
  yourScoreValue_->setString(std::to_string(scoreShown));
  scoreShown += 1;
  const int before = coins;
  coins -= 1;
  // Testing the value before the decrement makes the count-up last exactly as many frames as there
  // were coins: with 3 coins, the third frame sees 1, leaves 0 and unschedules itself. Called with
  // coins below 1 it would not stop, which endGame's early return prevents.
  if (before == 1) {
    timeLeft = 0;
    boardMenuItem_->setEnabled(true);
    boardReplayItem_->setEnabled(true);
    KOBTimer::KOBUnschedule(this, &FrogFun::fun_Display_Score);
  }
}

void FrogFun::setTouchOn(float) { setTouchEnabled(true); }

int FrogFun::readStoredBest() {
  const engine::KeyValueStore::Values& values = engine::Services::store().values();
  const auto found = values.find(Best_Score);
  if (found == values.end()) return 0;
  const int* stored = std::get_if<int>(&found->second);
  if (stored && *stored >= 0 && *stored <= kMaxBestScore) return *stored;
  engine::warn("FrogFun: the stored \"%s\" is not a best score; the game counts from 0", Best_Score);
  return 0;
}

void FrogFun::fun_Create_Lev_Comp() {
  resultBoard = KOBLayer::layerAdd(this);
  reorderChild(resultBoard, kBoardLayerZ);
  resultBoard->applyPosition(kBoardParked.x, kBoardParked.y);

  const auto place = [this](engine::Node* node, const BoardPlace& at) {
    node->setPosition(at.at.x * factorX_, at.at.y * factorY_);
    resultBoard->reorderChild(node, at.z);
  };

  // A button without action over the whole screen: it takes every touch the board's own buttons
  // do not, so nothing beneath reacts once the game is over.
  KOBButtonImage* blockerItem = KOBButtonImage::imageAdd(kBoardBlocker, kBoardBlocker);
  blockerItem->applyScaleX(factorX_);
  blockerItem->applyScaleY(factorY_);
  blockerItem->setOpacity(kBlockerOpacity);
  place(KOBButton::btnAdd(blockerItem, resultBoard, 0, 0), kBlockerPlace);

  KOBImage* board = KOBImage::imageAdd(resultBoard, kBoard);
  board->applyScaleX(factorX_);
  board->applyScaleY(factorY_);
  place(board, kBoardPlace);

  const float meanFactor = meanFactor_;
  boardMenuItem_ = KOBButtonImage::imageAdd(kBoardMenu, kBoardMenu, this, &FrogFun::fun_btnHomeAction);
  boardMenuItem_->applyScale(kBoardButtonScale * meanFactor);
  place(KOBButton::btnAdd(boardMenuItem_, resultBoard, 0, 0), kBoardMenuPlace);
  boardReplayItem_ =
      KOBButtonImage::imageAdd(kBoardReplay, kBoardReplay, this, &FrogFun::fun_btnreplayAction);
  boardReplayItem_->applyScale(kBoardButtonScale * meanFactor);
  place(KOBButton::btnAdd(boardReplayItem_, resultBoard, 0, 0), kBoardReplayPlace);

  const FrogTexts& texts = textsFor(LanguageID);
  const auto label = [&](const char* text, const char* font, float size, const BoardPlace& at) {
    engine::Label* made = engine::Label::create(text, font, size);
    made->setScale(meanFactor);
    made->setColor(kBoardTextColour);
    resultBoard->addChild(made);
    place(made, at);
    return made;
  };
  yourScoreCaption_ = label("Your \n Score", kCaptionFont, kCaptionFirstSize, kYourCaptionPlace);
  bestScoreCaption_ = label("Best \n Score", kCaptionFont, kCaptionFirstSize, kBestCaptionPlace);
  yourScoreValue_ = label("00", kValueFont, kValueSize, kYourValuePlace);
  bestScoreValue_ = label(std::to_string(bestScore).c_str(), kValueFont, kValueSize, kBestValuePlace);
  for (engine::Label* caption : {yourScoreCaption_, bestScoreCaption_})
    caption->setFontSize(texts.captionSize);
  yourScoreCaption_->setString(texts.yourScore);
  bestScoreCaption_->setString(texts.bestScore);
  // The board stretches with the screen's width, the captions with its mean factor.
  const float captionRoom = kCaptionWidth * factorX_ / meanFactor;
  for (engine::Label* caption : {yourScoreCaption_, bestScoreCaption_})
    caption->setScale(meanFactor * KOBLabelFit::scaleToFit(caption, captionRoom));
}

// --- Ways out ---------------------------------------------------------------------------------------

void FrogFun::fun_btnHomeAction(engine::Ref*) {
  wayOut_.popWithInterstitial(settings::AdUnitMain, kButtonSound);
}

void FrogFun::fun_btnreplayAction(engine::Ref*) {
  if (wayOut_.isTaken()) return;
  KOBSound::playEffect(kButtonSound);
  engine::Scene* again = FrogFun::scene();
  if (!again || !wayOut_.claim()) return;
  KOBNavigation::presentView(again);
}

void FrogFun::ChangeLabelSelector(engine::Node*, const std::string&) {
  // The same exit as fun_btnHomeAction, but without passing a button sound.
  wayOut_.popWithInterstitial(settings::AdUnitMain);
}

void FrogFun::onBackKey() { wayOut_.backKey(); }

void FrogFun::hi(float) { HostBridge::hideMore(); }

// --- Pause ----------------------------------------------------------------------------------------

void FrogFun::pause(engine::Ref*) {
  jumpHint_.dismissAndRemove();
  pausePanel->applyPause();
}

// --- Touches --------------------------------------------------------------------------------------

void FrogFun::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  // The hint goes at the first touch, which still does what it does.
  jumpHint_.dismissAndRemove();
  const engine::Vec2 point = touches.front()->getLocation();
  if (pausePanel->applyTouch(point)) return;

  idleTicks = 0;
  if (!fetchCanJump()) return;
  const float x = point.x / factorX_;
  if (x < kFrogX) {
    startJump({kShortDistance, kShortTime, kShortJumpSound});
  } else if (x > kFrogX) {
    startJump({kLongDistance, kLongTime, kLongJumpSound});
  }
}
