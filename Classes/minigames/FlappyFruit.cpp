/*
 * Runs a one-tap flying game against a clock: taps lift a bird that otherwise sinks, and it must
 * clear pillars, bees and the ground while it collects items. The whole course is laid out once at
 * build, in layer space. A hidden camera picture then advances, and the layer is shifted the other
 * way so that the view follows it. Phases lead from the tutorial to the first tap, the flight and
 * the end. During the flight each frame moves the camera, places everything that follows it, then
 * tests for crashes and items, while two timers drive the clock and the bees. Every end goes
 * through gameOver, which stops the timers and puts up the scoreboard, whose two pictures are then
 * the only things a touch on the layer can reach.
 */
#include "minigames/FlappyFruit.h"

#include "engine/action/Actions.h"
#include "engine/device/Device.h"
#include "engine/input/Touch.h"
#include "engine/label/Label.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/services/Services.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScene.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBStoredScore.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"
#include "toolkit/KOBWayOut.h"
#include "toolkit/KobMultiLanguageString.h"

namespace {

using engine::Vec2;

// --- layout at build -------------------------------------------------------------------------
struct Place {
  const char* file;
  float x, y;
  int z;
};
// The picture is hidden at build; only its position matters, as the x that the bird, the screen
// furniture and the layer's shift are computed from.
constexpr Place kCamera{"Icon.png", 384, 512, 5};
constexpr Place kBird{"Flying_Bird_Ani1.png", 184, 512, 5};  // camera x - 200
// Crashes and pickups are tested with this hidden picture's bounding box, not the bird's, so
// changing the bird's frames or its tilt does not change what it hits.
constexpr Place kHitBox{"Intersection.png", 184, 512, 5};
// A shallow panel along the top edge (y 894..1024) with both plates whole inside it: a bird flying
// high is hidden less, and never wholly.
constexpr Place kTopPanel{"WISDOM_Button_Panel.png", 384, 959, 5};
constexpr Place kTutorial{"Tutorial_flappy.png", 384, 512, 25};
constexpr Place kPlayButton{"Play_Button_Bg.png", 381, 200, 25};
constexpr Place kHelpPicture{"HelpScreen_FlappyFruit.png", 384, 512, 10};
constexpr Place kClockPlate{"Timer_bg.png", 223, 960, 5};
constexpr Place kScorePlate{"score_bg.png", 530, 957, 5};
constexpr Place kHomeButton{"LFD_pre.png", 140, 850, 20};

// A label's look and place. Not every x and y is a place in the layer: the play and help labels
// are centred on their pictures by the code, so their zeros go unread, and the score title's pair
// is added to its plate's, giving y 957 + 30 = 987.
struct Text {
  const char* text;  // a key of the translations for the translated ones
  const char* font;
  float size;
  float x, y;
  int z;
};
constexpr Text kPlayLabel{"Play", "Arial", 55, 0, 0, 0};           // at the item's centre
constexpr Text kHelpLabel{"Tap to play", "Arial", 40, 0, 0, 100};  // at the picture's centre
// A full minute reads 1:00 (not "0:60") until the first tick turns it into 0:59.
constexpr Text kMinutes{"1:", "Arial", 55, 233, 960, 5};
constexpr Text kSeconds{"00", "Arial", 55, 293, 960, 5};
constexpr const char* kUnderAMinute = "0:";
constexpr Text kScoreTitle{"Score", "Arial", 40, 0, 30, 5};  // score plate + (0, 30)
constexpr Text kScoreValue{"0", "Arial", 55, 530, 934, 5};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack{0, 0, 0};

constexpr const char* kBackgroundTile = "Flying_Bird_Bg.png";
constexpr const char* kGroundTile = "Flying_Bird_Grass.png";
constexpr const char* kPillar = "Piller.png";
constexpr int kBatchCapacity = 200;
constexpr int kBatchZ = 0;

// The help label pulses: to scale 1 in 0.5 s, then to 1.2 in 0.3 s.
constexpr float kHelpPulse[][2] = {{0.5f, 1.0f}, {0.3f, 1.2f}};
// Where the help picture goes at the first tap (it is hidden too).
constexpr Vec2 kHelpParked{45564, 54564};

// --- scenery ---------------------------------------------------------------------------------
constexpr int kTileCount = 50;
constexpr Vec2 kFirstGroundTile{384, 100};
constexpr Vec2 kFirstBackgroundTile{384, 512};
constexpr float kTileOverlap = 2;  // each tile starts 2 points before the previous one ends
constexpr const char* kSkyParticles = "all_puzzles_fullscreen.plist";
constexpr Vec2 kSkyParticlesAt{384, 512};

// --- the obstacle field ------------------------------------------------------------------------
constexpr float kFirstPillarX = 600;
// Pillar y = (r mod 201) + 25; the next pillar stands (r mod 51) + 450 further on.
constexpr uint32_t kPillarYSpread = 201;
constexpr float kPillarYBase = 25;
constexpr uint32_t kPillarGapSpread = 51;
constexpr float kPillarGapBase = 450;
// Items stand at X = pillar x + (r mod 26) + 225.
constexpr uint32_t kItemXSpread = 26;
constexpr float kItemXBase = 225;
// Balloon heights: low (r mod 151) + 150, or high (r mod 251) + 550.
constexpr const char* kBalloon = "Flying_Bird_Ballon.png";
constexpr uint32_t kBalloonLowSpread = 151, kBalloonHighSpread = 251;
constexpr float kBalloonLowBase = 150, kBalloonHighBase = 550;
// Group pictures and centre heights: low (r mod 201) + 250, or high (r mod 281) + 550.
constexpr const char* kCoin = "Flying_Bird_Coin.png";
constexpr const char* kStarFormat = "Flying_Bird_Star%d.png";  // %d = (r mod 3) + 1
constexpr uint32_t kStarCount = 3;
constexpr uint32_t kGroupLowSpread = 201, kGroupHighSpread = 281;
constexpr float kGroupLowBase = 250, kGroupHighBase = 550;
// Offsets of a group's items from (X, Y): two in a row, or three in a shallow vee.
constexpr Vec2 kPairOffsets[] = {{-100, 0}, {0, 0}};
constexpr Vec2 kVeeOffsets[] = {{-75, -75}, {0, 0}, {75, -75}};
constexpr int kItemZ = 3;
// Items wobble: to (1, 0.9) in 0.1 s, then to (0.9, 1) in 0.1 s.
constexpr float kItemWobbleSeconds = 0.1f;
constexpr float kItemWobbleLong = 1.0f, kItemWobbleShort = 0.9f;

// --- flight ----------------------------------------------------------------------------------
constexpr float kCameraStep = 6;  // each frame's move adds 6 points over 0.3 s
constexpr float kCameraStepSeconds = 0.3f;
constexpr float kCameraY = 512;
constexpr float kViewCentreX = 384;
constexpr float kBirdBehindCamera = -200;
constexpr const char* kBirdFrames[] = {"Flying_Bird_Ani6.png", "Flying_Bird_Ani1.png"};
constexpr float kBirdFrameSeconds = 0.1f;
constexpr float kNoseDownAngle = 20, kNoseUpAngle = -20;
constexpr float kTurnSeconds = 0.2f;
constexpr float kHop = 130, kHopSeconds = 0.2f;
constexpr float kSinkSeconds = 1.3f;  // to y 0 from wherever the bird is
constexpr float kDropSeconds = 0.5f;  // to the ground line after a crash
constexpr const char* kJumpSound = "bird jump.ogg";
constexpr const char* kFallSound = "fall.ogg";  // the ground or a bee

// Screen furniture kept on the camera (c = camera x): x = c + dx.
struct OnCamera {
  // The layer is shifted by 384 - c, so on screen an element stands at 384 + dx: the clock plate
  // at 384 - 231 = 153. The build positions above (223 for that plate) hold only until the first
  // update; a change meant for the flight belongs here.
  float dx, y;
};
constexpr OnCamera kHomeOnCamera{-250, 850};
constexpr OnCamera kClockPlateOnCamera{-231, 960};
constexpr OnCamera kMinutesOnCamera{-221, 960};
constexpr OnCamera kSecondsOnCamera{-161, 960};
constexpr OnCamera kScorePlateOnCamera{224, 957};
constexpr OnCamera kScoreValueOnCamera{226, 934};

// --- bees ----------------------------------------------------------------------------------------
constexpr float kBeeSeconds = 8;
constexpr const char* kBeeFrames[] = {"bee1.png", "bee2.png"};
constexpr float kBeeFrameSeconds = 0.2f;
constexpr float kBeeScale = 0.8f;
constexpr int kBeeZ = 10;
constexpr float kBeeAhead = 1000, kBeeBehind = -500;  // from the bird's x when the bee is made
constexpr uint32_t kBeeYSpread = 851;
constexpr float kBeeYBase = 100;
constexpr float kBeeFlightSeconds = 4;
constexpr const char* kBeeSound = "bee.ogg";

// --- clock ---------------------------------------------------------------------------------------
constexpr int kRedSeconds = 10;  // the last ten seconds are red and pulse
constexpr float kClockPulse[][2] = {{0.3f, 0.9f}, {0.3f, 1.0f}};

// --- collecting ------------------------------------------------------------------------------
constexpr const char* kVoiceLines[] = {
    "be careful.ogg",
    "good work.ogg",
    "you collect lots of fruit.ogg",
    "awesome.ogg",
    "correct move.ogg",
    "superb.ogg",
    "keep moving.ogg",
    "look there is a obstacle.ogg",
    "amazing.ogg",
    "you doing a great job.ogg",
};
// Taken from the table itself, so a line added to or removed from it needs no other change for the
// random pick to stay in range.
constexpr uint32_t kVoiceLineCount = sizeof kVoiceLines / sizeof kVoiceLines[0];
constexpr const char* kBlast = "WaterDropBlast.png";
constexpr int kBlastZ = 3;
constexpr float kBlastGrowSeconds = 0.4f, kBlastFadeSeconds = 2.0f;
constexpr const char* kCollectParticles = "starsSuccess.plist";
constexpr int kCollectParticlesZ = 10;
constexpr const char* kCoinSound = "coin collect.ogg";

// --- scoreboard: x = bird x - 200 + d, all from scale 0 to 1 in 0.3 s ----------------------------
constexpr float kBoardLeftOfBird = -200;
constexpr Place kBoardBox{"Level_Complete_BOX.png", 384, 512, 50};
constexpr Place kBoardHome{"level_complete_MENU.png", 250, 400, 50};
constexpr Place kBoardReplay{"level_complete_REPLAY.png", 500, 400, 50};
constexpr Text kBoardYourScore{"Your Score", "Bubblegum", 35, 250, 620, 50};
constexpr Text kBoardBestScore{"Best Score", "Bubblegum", 35, 500, 620, 50};
constexpr float kBoardTitleSizeTranslated = 20;  // LanguageID 1..9
constexpr Text kBoardYourValue{"00", "Bubblegum", 35, 250, 530, 54};
constexpr Text kBoardBestValue{"00", "Bubblegum", 35, 500, 530, 54};
constexpr engine::Color3B kBoardTextColour{94, 136, 0};
constexpr float kBoardGrowSeconds = 0.3f;
constexpr const char* kFailSound = "level fail.ogg";

constexpr int kWhichScreen = 10;
// Play, the HOME button and the scoreboard's pictures.
constexpr const char* kTapSound = "physical_Tap.ogg";

bool randomBit() { return KOBRandom::fetchBelow(2) == 1; }

KOBImage* placeImage(engine::Node* parent, const char* file, float x, float y, int z) {
  KOBImage* image = KOBImage::imageAdd(file);
  image->applyPosition(x, y);
  parent->addChild(image, z);
  return image;
}

// The position is passed apart from the style because some styles hold an offset, or no position
// at all; only the font, size and z are read from it here.
engine::Label* placeLabel(engine::Node* parent, const std::string& text, const Text& style, float x,
                          float y) {
  engine::Label* label = engine::Label::create(text, style.font, style.size);
  label->setPosition(x, y);
  parent->addChild(label, style.z);
  return label;
}

// A short string: the clock asks for one every second.
std::string numberText(int value) { return std::to_string(value); }

// Each step is {seconds, scale}. The array's size is part of the parameter type, so a table with
// another number of steps does not compile instead of being cut short.
engine::RepeatForever* pulse(const float (&steps)[2][2]) {
  return KOBRepeatForever::applyRepeatForever(
      KOBSequence::applySequence(KOBScaleTo::applyScale(steps[0][0], steps[0][1]),
                                 KOBScaleTo::applyScale(steps[1][0], steps[1][1]), nullptr));
}

// Plays the two files once, so one pass lasts twice the delay: 0.2 s for the bird's wings. A
// caller that wants a loop, as the bee does, wraps the result itself.
engine::FrameAnimation* frames(float delayPerFrame, const char* const (&files)[2]) {
  KOBArray list;
  for (const char* file : files) list.setObject(KOBString::stringWithFormat("%s", file));
  return KOBFrameAnimation::applyFrame(delayPerFrame, list);
}

}  // namespace

engine::Scene* FlappyFruit::scene() { return KOBScene::sceneWith(create(), "FlappyFruit"); }

FlappyFruit* FlappyFruit::create() { return createWithInit(new FlappyFruit()); }

// The order matters: the tag counters must be set before Create_Wall numbers pillars and items
// with them, Create_Wall needs the pillar batch from buildElements, and Start_Game touches the
// menus made there.
bool FlappyFruit::init() {
  if (!engine::Layer::init()) return false;

  which_screen = kWhichScreen;
  setTouchEnabled(true);

  nextPillarTag_ = kFirstPillarTag;
  nextItemTag_ = kFirstItemTag;
  nextBeeTag_ = kFirstBeeTag;
  // Read once, so a damaged value is reported once; every later write keeps this up to date.
  highScore_ = KOBStoredScore::fetchScore(kHighScoreKey, kMostItems);

  buildElements();
  setupScroller();
  Create_Wall();

  // The flag outlives the layer, so once Play has been pressed, a replay goes straight to waiting
  // for the first tap.
  if (Flappy_HelpOnce != 0) Start_Game();
  setKeypadEnabled(true);
  KOBTimer::KOBSchedule(this, &FlappyFruit::hi);
  return true;
}

void FlappyFruit::buildElements() {
  camera_ = placeImage(this, kCamera.file, kCamera.x, kCamera.y, kCamera.z);
  camera_->applyHidden(true);
  bird_ = placeImage(this, kBird.file, kBird.x, kBird.y, kBird.z);
  hitBox_ = placeImage(this, kHitBox.file, kHitBox.x, kHitBox.y, kHitBox.z);
  hitBox_->applyHidden(true);
  topPanel_ = placeImage(this, kTopPanel.file, kTopPanel.x, kTopPanel.y, kTopPanel.z);

  // This button is given no callback: it only shows the tutorial picture, and Start_Game is
  // reached through the Play button in front of it.
  tutorialMenu_ = KOBButton::btnAdd(KOBButtonImage::imageAdd(kTutorial.file, kTutorial.file), this,
                                    kTutorial.x, kTutorial.y);
  reorderChild(tutorialMenu_, kTutorial.z);

  KOBButtonImage* playItem =
      KOBButtonImage::imageAdd(kPlayButton.file, kPlayButton.file, this, &FlappyFruit::Start_Game);
  const engine::Size playSize = playItem->getContentSize();
  placeLabel(playItem, KobMultiLanguageString(kPlayLabel.text), kPlayLabel, playSize.width / 2,
             playSize.height / 2);
  playMenu_ = KOBButton::btnAdd(playItem, this, kPlayButton.x, kPlayButton.y);
  reorderChild(playMenu_, kPlayButton.z);

  helpPicture_ = placeImage(this, kHelpPicture.file, kHelpPicture.x, kHelpPicture.y, kHelpPicture.z);
  const engine::Size helpSize = helpPicture_->getContentSize();
  helpLabel_ = placeLabel(helpPicture_, KobMultiLanguageString(kHelpLabel.text), kHelpLabel,
                          helpSize.width / 2, helpSize.height / 2);
  helpLabel_->setColor(kRed);
  helpLabel_->runAction(pulse(kHelpPulse));

  clockPlate_ = placeImage(this, kClockPlate.file, kClockPlate.x, kClockPlate.y, kClockPlate.z);
  minutesLabel_ = placeLabel(this, kMinutes.text, kMinutes, kMinutes.x, kMinutes.y);
  secondsLabel_ = placeLabel(this, kSeconds.text, kSeconds, kSeconds.x, kSeconds.y);
  scorePlate_ = placeImage(this, kScorePlate.file, kScorePlate.x, kScorePlate.y, kScorePlate.z);
  scoreTitle_ = placeLabel(this, KobMultiLanguageString(kScoreTitle.text), kScoreTitle,
                           kScorePlate.x + kScoreTitle.x, kScorePlate.y + kScoreTitle.y);
  scoreTitle_->setColor(kBlack);
  scoreValue_ = placeLabel(this, kScoreValue.text, kScoreValue, kScoreValue.x, kScoreValue.y);

  // The three batches share one z, so the order of adding decides what covers what: background,
  // then ground, then pillars.
  backgroundBatch_ = engine::SpriteBatchNode::create(kBackgroundTile, kBatchCapacity);
  addChild(backgroundBatch_, kBatchZ);
  groundBatch_ = engine::SpriteBatchNode::create(kGroundTile, kBatchCapacity);
  addChild(groundBatch_, kBatchZ);
  pillarBatch_ = engine::SpriteBatchNode::create(kPillar, kBatchCapacity);
  addChild(pillarBatch_, kBatchZ);

  homeMenu_ = KOBButton::btnAdd(
      KOBButtonImage::imageAdd(kHomeButton.file, kHomeButton.file, this, &FlappyFruit::fun_HomeAction), this,
      kHomeButton.x, kHomeButton.y);
  reorderChild(homeMenu_, kHomeButton.z);
  // HOME stays dead while the tutorial is up; Start_Game switches it on.
  homeMenu_->setTouchEnabled(false);
}

void FlappyFruit::setupScroller() {
  // Lays the tiles in a row from the first one's centre, each a tile's width less the overlap
  // further on: a tile 768 wide would give steps of 766. The overlap hides seams between
  // neighbours while the layer scrolls. The row is finite and is not recycled, so the tile count
  // sets how far the scenery reaches.
  const auto lay = [](engine::SpriteBatchNode* batch, Vec2 first) {
    float x = first.x;
    for (int i = 0; i < kTileCount; ++i) {
      engine::Sprite* tile = engine::Sprite::createWithTexture(batch->getTexture());
      tile->setPosition(x, first.y);
      batch->addChild(tile);
      x += tile->getContentSize().width - kTileOverlap;
    }
  };
  lay(groundBatch_, kFirstGroundTile);
  lay(backgroundBatch_, kFirstBackgroundTile);

  sky_ = engine::ParticleSystem::create(kSkyParticles);
  sky_->setPosition(kSkyParticlesAt);
  addChild(sky_, 0);
}

// Builds the whole course in one pass. Each pillar gets a tag from its own range inside the batch
// and is followed by something to collect: a single balloon after even pillars, a group of two or
// three coins or stars after odd ones.
void FlappyFruit::Create_Wall() {
  float cursor = kFirstPillarX;
  for (int i = 1; i <= kPillarCount; ++i) {
    engine::Sprite* pillar = engine::Sprite::createWithTexture(pillarBatch_->getTexture());
    pillar->setPosition(cursor, static_cast<float>(KOBRandom::fetchBelow(kPillarYSpread)) + kPillarYBase);
    pillar->setFlipY(true);
    pillarBatch_->addChild(pillar, 0, nextPillarTag_++);
    // From here on the cursor belongs to the next pillar, so the items below are measured from
    // this pillar's own x. The first pillar stands at 600, the second at 1050 to 1100, and the
    // items between them are centred on 825 to 850, about halfway.
    cursor += static_cast<float>(KOBRandom::fetchBelow(kPillarGapSpread)) + kPillarGapBase;

    const float x =
        pillar->getPositionX() + static_cast<float>(KOBRandom::fetchBelow(kItemXSpread)) + kItemXBase;
    if (i % 2 == 0) {
      // The low band gives 150 to 300 and the high band 550 to 800, so a balloon is never in the
      // stretch between them.
      const float y = randomBit()
                          ? static_cast<float>(KOBRandom::fetchBelow(kBalloonLowSpread)) + kBalloonLowBase
                          : static_cast<float>(KOBRandom::fetchBelow(kBalloonHighSpread)) + kBalloonHighBase;
      addItem(kBalloon, x, y);
      continue;
    }
    // The picture is drawn once for the whole group, so its items all look alike.
    const std::string picture =
        randomBit() ? std::string(kCoin)
                    : std::string(KOBString::stringWithFormat(
                                      kStarFormat, static_cast<int>(KOBRandom::fetchBelow(kStarCount)) + 1)
                                      ->fetchstring());
    const float y = randomBit()
                        ? static_cast<float>(KOBRandom::fetchBelow(kGroupLowSpread)) + kGroupLowBase
                        : static_cast<float>(KOBRandom::fetchBelow(kGroupHighSpread)) + kGroupHighBase;
    // With the group centred on x 825, a pair stands at 725 and 825, and a vee at 750, 825 and 900
    // with its outer two 75 lower.
    if (randomBit()) {
      for (Vec2 offset : kPairOffsets) addItem(picture, x + offset.x, y + offset.y);
    } else {
      for (Vec2 offset : kVeeOffsets) addItem(picture, x + offset.x, y + offset.y);
    }
  }
}

// Items are direct children of the layer, as the bees are, and both are found by tag, so the two
// tag ranges must not run into each other.
void FlappyFruit::addItem(const std::string& picture, float x, float y) {
  KOBImage* item = KOBImage::imageAdd(picture);
  item->applyPosition(x, y);
  item->applyScale(1);
  addChild(item, kItemZ, nextItemTag_++);
  item->runAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
      KOBScaleTo::applyScale(kItemWobbleSeconds, kItemWobbleLong, kItemWobbleShort),
      KOBScaleTo::applyScale(kItemWobbleSeconds, kItemWobbleShort, kItemWobbleLong), nullptr)));
}

// Reached from the Play button, or from init when the tutorial was already seen. It only arms the
// game: the clock, the bees and the scrolling wait for the first tap.
void FlappyFruit::Start_Game() {
  // Tested before the flag is set, so the tap sound belongs to a real press of Play and not to the
  // automatic start.
  if (Flappy_HelpOnce == 0) KOBSound::playEffect(kTapSound);
  Flappy_HelpOnce = 1;
  enterPhase(Phase::WaitingForFirstTap);
  homeMenu_->setTouchEnabled(true);
  for (KOBButton* menu : {tutorialMenu_, playMenu_}) {
    menu->applyHidden(true);
    // Hiding is not relied on to stop touches: the menus are disabled as well.
    menu->setEnabled(false);
  }
}

void FlappyFruit::hi(float) { HostBridge::hideMore(); }

// --- touches ---------------------------------------------------------------------------------

void FlappyFruit::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  // Only the first touch of an event counts. It is converted to layer space because the layer has
  // scrolled, and the scoreboard's pictures are placed in that space.
  touchBegan(convertTouchToNodeSpace(touches.front()));
}

void FlappyFruit::enterPhase(Phase phase) { phase_ = phase; }

void FlappyFruit::touchBegan(Vec2 point) {
  // Once a way out is taken, a further tap must neither flap nor start a second change of screen.
  if (wayOut_.isTaken()) return;
  if (phase_ == Phase::Over) {
    if (KOBTouch::fetchHit(replayPicture_, point)) {
      // Replay presents a new scene itself, so it has to claim the way out by hand; the home
      // picture leaves through fun_HomeAction, which goes through the same object.
      wayOut_.claim();
      KOBSound::playEffect(kTapSound);
      KOBNavigation::presentView(FlappyFruit::scene());
    } else if (KOBTouch::fetchHit(homePicture_, point)) {
      fun_HomeAction();  // the scoreboard's home picture leaves as the HOME button does
    }
    return;
  }
  // The tutorial waits for its Play button: a tap beside it does not start the game beneath it.
  if (phase_ == Phase::Tutorial) return;
  if (phase_ == Phase::WaitingForFirstTap) {
    // Everything that moves or counts starts here, so time spent on the help picture costs
    // nothing. The same tap then falls through to flap, otherwise the bird would hang in place
    // until a second one.
    KOBTimer::KOBSchedule(this, &FlappyFruit::Timer, 1.0f);
    helpPicture_->applyPosition(kHelpParked.x, kHelpParked.y);
    helpPicture_->applyHidden(true);
    scheduleUpdate();
    KOBTimer::KOBSchedule(this, &FlappyFruit::Create_Bee, kBeeSeconds);
    enterPhase(Phase::Running);
  }
  flap();
}

void FlappyFruit::flap() {
  KOBSound::playEffect(kJumpSound);
  // Without this the sink of the previous tap would go on pulling against the new hop.
  bird_->stopAllActions();
  bird_->runAction(KOBSequence::applySequence(frames(kBirdFrameSeconds, kBirdFrames),
                                              engine::RotateTo::create(kTurnSeconds, kNoseDownAngle),
                                              nullptr));
  const Vec2 at = bird_->getPosition();
  // Above the ceiling a tap gives no height: the bird starts sinking at once, which keeps it from
  // climbing out of view.
  if (at.y > kCeilingY) {
    bird_->runAction(KOBMoveTo::applyMove(kSinkSeconds, at.x, 0));
    return;
  }
  // The sink takes 1.3 s from any height, so a high bird falls faster: tapped at y 512 it peaks at
  // 642 and drops about 494 points a second, tapped at 200 it peaks at 330 and drops about 254.
  // followCamera sets the bird's x again each frame, so these moves matter for their y.
  bird_->runAction(KOBSequence::applySequence(
      KOBSpawn::applySpawn(KOBMoveTo::applyMove(kHopSeconds, at.x, at.y + kHop),
                           engine::RotateTo::create(kTurnSeconds, kNoseUpAngle), nullptr),
      KOBMoveTo::applyMove(kSinkSeconds, at.x, 0), nullptr));
}

// --- the running game ----------------------------------------------------------------------------

void FlappyFruit::update(float) {
  if (phase_ == Phase::Over) return;
  // The end is measured from where the camera is now. A move lasts 0.3 s and one starts every
  // frame, so many overlap, about 18 at 60 frames a second, and their shares add up to a steady
  // glide.
  const float nextX = camera_->fetchPositionX() + kCameraStep;
  // A kept move that has become idle is given a new end and run again; a new one is made only when
  // none is idle, so the flight does not create an action for each frame.
  engine::MoveTo* step = cameraMoves_.idle();
  if (step)
    step->setEnd({nextX, kCameraY});
  else
    step = cameraMoves_.keep(KOBMoveTo::applyMove(kCameraStepSeconds, nextX, kCameraY));
  camera_->runAction(step);
  // Must come before the tests below, because it puts the hit box on the bird.
  followCamera();
  // Each kind of crash returns before the items are looked at, so the frame that ends the game
  // collects nothing.
  if (checkPillars() || checkBees()) return;
  // The sink aims at y 0, so a bird left alone ends up here. Its actions are stopped, and it stays
  // where it crossed the line.
  if (bird_->fetchPositionY() < kGroundY) {
    bird_->stopAllActions();
    KOBSound::playEffect(kFallSound);
    gameOver(false);
    return;
  }
  checkItems();
}

// Places everything that has to stay still on screen from the one camera x, then shifts the layer.
// A new piece of screen furniture must be added here too, or it scrolls away with the course.
void FlappyFruit::followCamera() {
  const float c = camera_->fetchPositionX();
  bird_->applyPositionX(c + kBirdBehindCamera);
  hitBox_->setPosition(bird_->getPosition());
  sky_->setPosition(camera_->getPosition());
  homeMenu_->setPosition(c + kHomeOnCamera.dx, kHomeOnCamera.y);
  topPanel_->applyPositionX(c);
  clockPlate_->applyPosition(c + kClockPlateOnCamera.dx, kClockPlateOnCamera.y);
  minutesLabel_->setPosition(c + kMinutesOnCamera.dx, kMinutesOnCamera.y);
  secondsLabel_->setPosition(c + kSecondsOnCamera.dx, kSecondsOnCamera.y);
  scorePlate_->applyPosition(c + kScorePlateOnCamera.dx, kScorePlateOnCamera.y);
  scoreTitle_->setPosition(scorePlate_->getPositionX() + kScoreTitle.x,
                           scorePlate_->getPositionY() + kScoreTitle.y);
  scoreValue_->setPosition(c + kScoreValueOnCamera.dx, kScoreValueOnCamera.y);
  // With the camera at 1384 the layer stands at -1000, so the bird at 1184 is drawn at 184, where
  // it began.
  setPosition(kViewCentreX - c, 0);
}

// Returns the lowest-tagged child whose box meets the hit box, or null. The tag range excludes
// endTag, so callers can pass their next free tag. Boxes are compared in the parents' own spaces,
// which agree only while the pillar batch stays unmoved and unscaled in the layer.
engine::Node* FlappyFruit::firstTouching(engine::Node* parent, int firstTag, int endTag,
                                         bool visibleOnly) const {
  const engine::Rect hit = hitBox_->getBoundingBox();
  for (int tag = firstTag; tag < endTag; ++tag) {
    engine::Node* node = parent->getChildByTag(tag);
    if (node && (!visibleOnly || node->isVisible()) && node->getBoundingBox().intersectsRect(hit))
      return node;
  }
  return nullptr;
}

// The drop is started on the bird itself, and gameOver stops only the layer's own actions, so the
// bird still falls while the scoreboard grows.
bool FlappyFruit::checkPillars() {
  if (!firstTouching(pillarBatch_, kFirstPillarTag, nextPillarTag_, false)) return false;
  dropBird();
  gameOver(true);
  return true;
}

bool FlappyFruit::checkBees() {
  engine::Node* bee = firstTouching(this, kFirstBeeTag, nextBeeTag_, false);
  if (!bee) return false;
  KOBSound::playEffect(kFallSound);
  // Only the bee is frozen. The bird is not given a new drop and goes on with the move its last
  // flap left it.
  bee->stopAllActions();
  gameOver(true);
  return true;
}

void FlappyFruit::checkItems() {
  // One a frame: an overlapping neighbour waits for the next.
  if (engine::Node* item = firstTouching(this, kFirstItemTag, nextItemTag_, true))
    collectItem(static_cast<KOBImage*>(item));
}

void FlappyFruit::collectItem(KOBImage* item) {
  // This is what marks an item as collected: were it still visible, it would be counted again on
  // the next frame.
  item->applyHidden(true);
  KOBSound::playEffect(kVoiceLines[KOBRandom::fetchBelow(kVoiceLineCount)]);
  KOBSound::playEffect(kCoinSound);

  KOBImage* blast = placeImage(this, kBlast, item->fetchPositionX(), item->fetchPositionY(), kBlastZ);
  blast->applyScale(0);
  blast->runAction(KOBSpawn::applySpawn(KOBScaleTo::applyScale(kBlastGrowSeconds, 1),
                                        KOBFadeOut::applyFadeOut(kBlastFadeSeconds), nullptr));
  engine::ParticleSystem* stars = engine::ParticleSystem::create(kCollectParticles);
  stars->setPosition(item->getPosition());
  stars->setAutoRemoveOnFinish(true);
  addChild(stars, kCollectParticlesZ);

  ++score_;
  scoreValue_->setString(numberText(score_));
  // highScore_ mirrors the stored value, so the store is written only when the score passes it and
  // is not read again for each item.
  if (score_ > highScore_) {
    highScore_ = score_;
    KOBStoredScore::applyScore(kHighScoreKey, score_);
  }
}

// Counts down once a second. The tick that brings the clock to 0 only shows it; the next one finds
// nothing left and ends the game, so 0:00 stays up for a second.
void FlappyFruit::Timer(float) {
  if (timeLeft_ >= 1) {
    --timeLeft_;
    secondsLabel_->setString(numberText(timeLeft_));
    if (timeLeft_ == kGameSeconds - 1) minutesLabel_->setString(kUnderAMinute);
    if (timeLeft_ < kRedSeconds) {
      // The seconds are printed without a leading zero, so below ten the zero moves into the left
      // label: "0:0" and "9" read 0:09.
      minutesLabel_->setString("0:0");
      for (engine::Label* label : {minutesLabel_, secondsLabel_}) {
        label->setColor(kRed);
        label->runAction(pulse(kClockPulse));
      }
    }
    return;
  }
  dropBird();
  gameOver(true);
}

// With the bird drawn at x 184, a bee starts at 1184 on screen, past the right edge, at a height
// of 100 to 950. It crosses 1500 points of the course in 4 s to a second random height. A flight
// is half as long as the wait between bees, so one has finished before the next appears.
void FlappyFruit::Create_Bee(float) {
  KOBSound::playEffect(kBeeSound);
  const float birdX = bird_->fetchPositionX();
  KOBImage* bee = KOBImage::imageAdd(kBeeFrames[0]);
  bee->applyPosition(birdX + kBeeAhead, static_cast<float>(KOBRandom::fetchBelow(kBeeYSpread)) + kBeeYBase);
  bee->applyScale(kBeeScale);
  addChild(bee, kBeeZ, nextBeeTag_++);
  bee->runAction(KOBRepeatForever::applyRepeatForever(frames(kBeeFrameSeconds, kBeeFrames)));
  bee->runAction(KOBMoveTo::applyMove(kBeeFlightSeconds, birdX + kBeeBehind,
                                      static_cast<float>(KOBRandom::fetchBelow(kBeeYSpread)) + kBeeYBase));
}

void FlappyFruit::dropBird() {
  bird_->stopAllActions();
  bird_->runAction(KOBMoveTo::applyMove(kDropSeconds, bird_->fetchPositionX(), kGroundY));
}

// --- game over -------------------------------------------------------------------------------

void FlappyFruit::gameOver(bool fullStop) {
  // Only the first end counts, so a second one cannot build another scoreboard on top.
  if (phase_ == Phase::Over) return;
  if (fullStop) {
    // Ending on the ground skips this block, yet the timers stop then too, because ShowScoreboard
    // cancels them for each kind of end.
    unscheduleUpdate();
    stopAllActions();
    KOBTimer::KOBUnscheduleAllSelectors(this);
  }
  enterPhase(Phase::Over);
  CreateScoreboard();
  ShowScoreboard();

  // The labels filled below exist only after CreateScoreboard. With 12 stored, a score of 15 is
  // saved and shown as the best, while a score of 9 leaves 12 on the board.
  int best = KOBStoredScore::fetchScore(kBestScoreKey, kMostItems);
  if (best <= score_) {
    KOBStoredScore::applyScore(kBestScoreKey, score_);
    best = score_;
  }
  bestScoreValue_->setString(numberText(best));
  yourScoreValue_->setString(numberText(score_));
}

void FlappyFruit::CreateScoreboard() {
  // The bird flies 200 behind the camera, so the board's origin is 400 behind it. With the camera
  // at 1384, the bird is at 1184, the origin at 984 and the box at 1368, which the layer's shift
  // of -1000 draws at 368.
  const float left = bird_->fetchPositionX() + kBoardLeftOfBird;
  const auto image = [&](const Place& place) {
    KOBImage* picture = placeImage(this, place.file, left + place.x, place.y, place.z);
    // Pictures and labels are made at scale 0 and stay unseen until ShowScoreboard grows them;
    // anything added to the board must also join the list there.
    picture->applyScale(0);
    return picture;
  };
  const auto text = [&](const Text& style, const std::string& shown, float size) {
    engine::Label* label = engine::Label::create(shown, style.font, size);
    label->setPosition(left + style.x, style.y);
    label->setColor(kBoardTextColour);
    label->setScale(0);
    addChild(label, style.z);
    return label;
  };
  const float titleSize =
      (LanguageID >= 1 && LanguageID <= 9) ? kBoardTitleSizeTranslated : kBoardYourScore.size;
  scoreboardBox_ = image(kBoardBox);
  homePicture_ = image(kBoardHome);
  replayPicture_ = image(kBoardReplay);
  yourScoreTitle_ = text(kBoardYourScore, KobMultiLanguageString(kBoardYourScore.text), titleSize);
  bestScoreTitle_ = text(kBoardBestScore, KobMultiLanguageString(kBoardBestScore.text), titleSize);
  yourScoreValue_ = text(kBoardYourValue, kBoardYourValue.text, kBoardYourValue.size);
  bestScoreValue_ = text(kBoardBestValue, kBoardBestValue.text, kBoardBestValue.size);
}

void FlappyFruit::ShowScoreboard() {
  KOBSound::playEffect(kFailSound);
  // With update cancelled nothing follows the camera any more, so the view and the board stay put
  // even if the last camera moves are still finishing.
  KOBTimer::KOBUnscheduleAllSelectors(this);
  unscheduleUpdate();
  for (engine::Node* element :
       std::initializer_list<engine::Node*>{scoreboardBox_, homePicture_, replayPicture_, yourScoreTitle_,
                                            bestScoreTitle_, yourScoreValue_, bestScoreValue_}) {
    element->runAction(KOBScaleTo::applyScale(kBoardGrowSeconds, 1));
  }
}

// --- leaving ---------------------------------------------------------------------------------

void FlappyFruit::fun_HomeAction() { wayOut_.popWithInterstitial(settings::AdUnitAlt, kTapSound); }

void FlappyFruit::onBackKey() { wayOut_.backKey(); }
