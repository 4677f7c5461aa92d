/*
 * Builds the title screen and turns taps and the back key into scene changes, overlays and sound
 * switching. init() resolves the language first, since the title picture depends on it, then
 * places the pictures and sends one HTTP request whose answer is just logged. A released tap goes
 * through onTouchesEnded() to choose(), which sets phase_ and starts a timer; carryOutChoice()
 * then reads phase_ and calls the matching method. isOpenMore and the handles multi and mini2 tell
 * the back key what those methods have opened.
 */
#include "menus/Start_Screen.h"

#include <cstdio>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/node/Scene.h"
#include "engine/services/Services.h"
#include "menus/LanguageSelection.h"
#include "menus/Level_Screen.h"
#include "menus/MenuLayout.h"
#include "menus/MiniGame_LavelScreen.h"
#include "shared/AppViewHit.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "shared/SceneTable.h"
#include "shared/SoundSwitch.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseBackOut.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"

namespace {

namespace layout = menus::title;

constexpr const char* kSoundOn = layout::kSoundButton.file;
constexpr const char* kSoundOff = "sound-off-button.png";
constexpr const char* kTitleSound = "Lumi Salon.ogg";
constexpr const char* kClickSound = "other button.ogg";
constexpr const char* kPlaySound = "Button.m4a";
constexpr const char* kMiniGameSound = "main_Button.ogg";

// Building the title with sound on sets this effects volume; the sound engine takes it as full volume.
constexpr float kBuildEffectsVolume = 10.0f;

// Indexed by LanguageID 0..10.
constexpr const char* kTitlePictures[] = {
    "vd_title_chinese.png",
    "vd_title_french.png",
    "vd_title_german.png",
    "vd_title_spanish.png",
    "vd_title_russain.png",
    "vd_title_korea.png",
    "vd_title_japanese.png",
    "vd_title_dutch.png",
    "vd_title_arabic.png",
    "vd_title_hindi.png",
    "MainScreen_Halloween-lumi-salon.png",
};
// Also the last index of kTitlePictures: titlePictureFor() uses it both as upper bound and as
// fallback.
constexpr int kEnglish = 10;

// One step of the play button's wobble: an absolute turn and a scale together, both eased.
engine::FiniteTimeAction* wobbleStep(float angle, float scale) {
  constexpr float kStep = 0.22f;
  return KOBSpawn::applySpawn(engine::EaseSineInOut::create(engine::RotateTo::create(kStep, angle)),
                              engine::EaseSineInOut::create(engine::ScaleTo::create(kStep, scale)), nullptr);
}

}  // namespace

engine::Scene* Start_Screen::scene() {
  Start_Screen* layer = create();
  if (!layer) {
    engine::warn("Start_Screen: the title screen could not be built");
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

Start_Screen* Start_Screen::create() { return createWithInit(new Start_Screen()); }

const char* Start_Screen::titlePictureFor(int languageId) {
  if (languageId < 0 || languageId > kEnglish) languageId = kEnglish;
  return kTitlePictures[languageId];
}

// The order follows init(): six names, or five with a negative id. The sound-on picture is listed
// even when the sound is off, because addPictures() loads it first and applySoundSwitchPicture()
// swaps it afterwards.
std::vector<std::string> Start_Screen::launchPictures(int languageId) {
  std::vector<std::string> pictures = {layout::kBackground.file};
  if (languageId >= 0) pictures.push_back(titlePictureFor(languageId));
  for (const char* file :
       {kSoundOn, layout::kPlayButton.file, layout::kMiniGameButton.file, layout::kLanguageButton.file})
    pictures.push_back(file);
  return pictures;
}

// The steps depend on each other: screen factors before place(), the language before
// addPictures(), and the placed sound and play buttons before the flight. A picture that cannot be
// made ends the build with false.
bool Start_Screen::init() {
  if (!engine::Layer::init()) return false;

  windowSize_ = engine::Director::getInstance()->getWinSize();
  screenFactorX_ = KOBScreen::fetchFactorX();
  screenFactorY_ = KOBScreen::fetchFactorY();

  which_screen = 1;
  is_main_screen = true;
  // A screen built afresh has no overlay open: a flag left over from the screen it replaced (a
  // language chosen in an open overlay, say) would make the first back key close nothing.
  isOpenMore = 0;
  setKeypadEnabled(true);
  setTouchEnabled(true);

  background_ = KOBImage::imageAdd(layout::kBackground.file);
  if (!background_) return false;
  place(background_, layout::kBackground);

  HostBridge::getAd();
  HostBridge::showMore();
  HostBridge::mainScreenTrue();

  // Has to run before addPictures() and call_multilang(), which both read LanguageID.
  resolveLanguageID();
  engine::log("_________%d", LanguageID);

  if (!addPictures()) return false;
  HostBridge::call_multilang(LanguageID);

  startSoundButtonFlight();
  applySoundSwitchPicture();

  miniGameButton_ = KOBImage::imageAdd(layout::kMiniGameButton.file);
  languageButton_ = KOBImage::imageAdd(layout::kLanguageButton.file);
  if (!miniGameButton_ || !languageButton_) return false;
  place(miniGameButton_, layout::kMiniGameButton);
  place(languageButton_, layout::kLanguageButton);

  Flappy_HelpOnce = 0;
  firstTimeHintsOffered = 0;

  KOBSound::playEffect(kTitleSound);
  engine::log("Lumi Salon....init");

  KOBTimer::KOBScheduleOnce(this, &Start_Screen::showMore, 1.0f);
  sendAppViewHit();
  return true;
}

bool Start_Screen::addPictures() {
  title_ = KOBImage::imageAdd(titlePictureFor(LanguageID));
  // The sound button first, so the play button is drawn over it while it hides underneath.
  soundButton_ = KOBImage::imageAdd(kSoundOn);
  playButton_ = KOBImage::imageAdd(layout::kPlayButton.file);
  if (!title_ || !soundButton_ || !playButton_) {
    engine::warn("Start_Screen: a title picture could not be made");
    return false;
  }
  place(title_, layout::kTitle);
  place(soundButton_, layout::kSoundButton);
  place(playButton_, layout::kPlayButton);
  return true;
}

void Start_Screen::place(KOBImage* picture, const menus::Spot& spot) {
  picture->applyPosition(spot.x * screenFactorX_, spot.y * screenFactorY_);
  if (spot.scale != 1) picture->applyScale(spot.scale);
  addChild(picture, spot.z);
}

// Lets the sound button slide out from under the play button and then turn once. It waits 0.3 s
// and moves for 0.2 s, arriving at 0.5 s; the turn runs from 0.6 s to 0.9 s, so it does not
// overlap the move.
void Start_Screen::startSoundButtonFlight() {
  // Saved before the button is moved, as the next line overwrites the position the flight must
  // return to.
  const engine::Vec2 rest = soundButton_->fetchPosition();
  soundButton_->applyPosition(playButton_->fetchPositionX(), playButton_->fetchPositionY());
  soundButton_->applyAction(KOBSpawn::applySpawn(
      KOBSequence::applySequence(KOBDelayTime::applyDelayTime(0.3f),
                                 KOBEaseBackOut::applyAction(KOBMoveTo::applyMove(0.2f, rest.x, rest.y)),
                                 nullptr),
      KOBSequence::applySequence(KOBDelayTime::applyDelayTime(0.6f), KOBRotateTo::applyRotate(0.3f, 360),
                                 nullptr),
      nullptr));
}

// Brings the new button and the sound engine in line with sound_flag. addPictures() has loaded the
// sound-on picture, so 0 must swap it; a value other than 0 or 1 changes nothing here.
void Start_Screen::applySoundSwitchPicture() {
  if (sound_flag == 1) {
    soundButton_->imageChange(kSoundOn);
    KOBSound::resumeMusic();
    KOBSound::applyEffectsVolume(kBuildEffectsVolume);
  } else if (sound_flag == 0) {
    soundButton_->imageChange(kSoundOff);
    KOBSound::applyEffectsVolume(0);
  }
}

// The phase is set before the timer starts, because it is both the lock against a second choice
// and the message carryOutChoice() reads when the delay ends.
void Start_Screen::choose(Phase chosen) {
  if (phase_ != Phase::Choosing) return;
  enterPhase(chosen);
  // What the choice opens is built when the delay ends: its pictures are decoded meanwhile.
  if (chosen == Phase::PlayChosen) scenes::readAheadLevelScreen();
  if (chosen == Phase::MiniGamesChosen) MiniGame_LavelScreen::readAhead();
  KOBTimer::KOBScheduleOnce(this, &Start_Screen::carryOutChoice, kChoiceDelay);
}

// Goes by phase_, not by the timer's argument. If play_call() or a sibling was called directly
// during the delay, phase_ is already Choosing or Leaving and the late timer does nothing.
void Start_Screen::carryOutChoice(float) {
  switch (phase_) {
    case Phase::PlayChosen:
      play_call();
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

// Leaving is entered before presentView(), so a further call returns at the first line. If the
// chooser cannot be built, Choosing lets the player tap again.
void Start_Screen::play_call(float) {
  if (phase_ == Phase::Leaving) return;
  engine::Scene* chooser = Level_Screen::scene();
  if (!chooser) {
    enterPhase(Phase::Choosing);
    return;
  }
  enterPhase(Phase::Leaving);
  KOBNavigation::presentView(chooser);
}

// The phase returns to Choosing because the title stays beneath the overlay. isOpenMore and the
// handle multi are what onBackKey() later needs to know that something is open and to remove it.
void Start_Screen::Lang_call(float) {
  if (phase_ == Phase::Leaving) return;
  enterPhase(Phase::Choosing);
  HostBridge::hideMore();
  isOpenMore = 1;
  HostBridge::mainScreenFalse();
  KOBSound::playEffect(kClickSound);
  openOverlay(this, multi, LanguageSelection::create(), kLanguageOverlayZ);
}

void Start_Screen::mini_call(float) {
  if (phase_ == Phase::Leaving) return;
  enterPhase(Phase::Choosing);
  KOBSound::playEffect(kMiniGameSound);
  isOpenMore = 1;
  HostBridge::mainScreenFalse();
  openOverlay(this, mini2, MiniGame_LavelScreen::create(), kMiniGameOverlayZ);
}

void Start_Screen::showMore(float) { HostBridge::showMore(); }

void Start_Screen::enterPhase(Phase phase) { phase_ = phase; }

// A press gives feedback and chooses nothing; the choice is made on release. While an action still
// runs on the play button, a new press restarts neither the wobble nor the title sound.
void Start_Screen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  if (!KOBTouch::fetchHit(playButton_, touchPoint_) || playButton_->getNumberOfRunningActions() != 0) return;
  wobblePlayButton();
  KOBSound::stopAllEffects();
  KOBSound::playEffect(kTitleSound);
  engine::log("Lumi Salon....called in button tap");
}

// Six steps of 0.22 s and a last one of 0.05 s, 1.37 s in all. The angles are absolute, so the
// final turn to 0 sets the button upright; the sixth step has already restored scale 1.
void Start_Screen::wobblePlayButton() {
  playButton_->applyAction(KOBSequence::applySequence(
      wobbleStep(5, 0.96f), wobbleStep(-5, 1), wobbleStep(5, 0.96f), wobbleStep(-5, 1), wobbleStep(5, 0.96f),
      wobbleStep(-5, 1), engine::RotateTo::create(0.05f, 0), nullptr));
}

// The first hit in this order takes the tap. Play is tested before sound, which matters just after
// the build, when the sound button still lies beneath the play button: a tap there chooses play.
void Start_Screen::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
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
  } else if (KOBTouch::fetchHit(playButton_, touchPoint_)) {
    KOBActionEffects::applyButtonPop(playButton_);
    KOBSound::playEffect(kPlaySound);
    choose(Phase::PlayChosen);
  } else if (KOBTouch::fetchHit(soundButton_, touchPoint_)) {
    KOBSound::playEffect(kClickSound);
    KOBActionEffects::applyButtonPop(soundButton_);
    toggleSound();
  }
  engine::log("X==%f ,%f", static_cast<double>(touchPoint_.x), static_cast<double>(touchPoint_.y));
}

// Any sound_flag other than 1 counts as off, so the switch then turns the sound on.
void Start_Screen::toggleSound() {
  if (sound_flag == 1) {
    soundButton_->imageChange(kSoundOff);
    SoundSwitch::turnOff();
  } else {
    soundButton_->imageChange(kSoundOn);
    SoundSwitch::turnOn();
  }
}

// With the language selection open, mini2 names no open chooser, so claimClosing() answers true
// and the key goes on to close the selection.
void Start_Screen::onBackKey() {
  // A game chosen in the mini-game chooser in this frame is on its way (it is pushed at the next):
  // the key would close a chooser already left and tell the host the title is back.
  if (isOpenMore == 1 && !MiniGame_LavelScreen::claimClosing(mini2)) return;
  KOBSound::stopAllEffects();
  if (isOpenMore == 1) {
    engine::log("Start 1");
    HostBridge::mainScreenTrue();
    isOpenMore = 0;
    // isOpenMore does not tell which of the two overlays is open, so both handles are given to
    // removeOverlay().
    removeOverlay(this, mini2);
    removeOverlay(this, multi);
    engine::log("\n\n\nClose");
    HostBridge::showMore();
  } else {
    engine::log("Start else");
    isOpenMore = 0;
    KOBSound::stopAllEffects();
    engine::log("Open Web View......");
    engine::log("language ID=%d", LanguageID);
    HostBridge::getInstance();
    engine::log("Back Key Click");
  }
}

void Start_Screen::sendAppViewHit() {
  if (settings::analyticsEndpoint().empty()) {
    engine::log("app-view hit not sent: no analytics endpoint is set");
    return;
  }
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(AppViewHit::url(windowSize_));
  request->setTag(kAppViewTag);
  // The request keeps the screen alive until its answer is handled.
  request->setTarget(this);
  request->setResponseCallback(
      [this](engine::HttpResponse& response) { onHttpRequestCompleted(nullptr, &response); });
  engine::Services::http().send(request);
}

void Start_Screen::onHttpRequestCompleted(engine::Node*, engine::HttpResponse* response) {
  if (!response) return;
  const engine::HttpRequest* request = response->request();
  const std::string tag = request ? request->getTag() : std::string();
  if (!tag.empty()) engine::log("%s completed", tag.c_str());

  const int status = response->status();
  // A fixed 64-byte text: a long tag is cut short rather than written past the end.
  char statusText[64];
  std::snprintf(statusText, sizeof statusText, "HTTP Status Code: %d, tag = %s", status, tag.c_str());
  engine::log("response code: %d", status);
  engine::log("response code: %s", statusText);
  if (status == 200) engine::log("Success. Thank You");

  if (!response->succeeded()) {
    engine::log("response failed");
    engine::log("error buffer: %s", response->errorText().c_str());
    return;
  }
  // Through the log, not raw standard output: in a headless run standard output may carry the
  // trace, and a server's body must not be able to write lines into it.
  constexpr size_t kMostBodyShown = 4096;
  const std::string& body = response->body();
  // A body of 5000 bytes is logged as its first 4096 bytes followed by the full size of 5000; one
  // of exactly 4096 is logged whole.
  if (body.size() > kMostBodyShown) {
    engine::log("Http Test, dump data: %s... (%zu bytes in all)", body.substr(0, kMostBodyShown).c_str(),
                body.size());
  } else {
    engine::log("Http Test, dump data: %s", body.c_str());
  }
}
