/*
 * Builds and runs a treatment scene in which the player takes a tool from the panel, drags it over
 * the girl and works on a target until its job is done. The value of toolState decides what a
 * touch means: a press picks a tool, each move goes to that tool's work function, and a release
 * sends the tool home or leaves it lying on the face. A tool goes home through sendBack,
 * buttonCompletion and, after a delay, buttonEnd, which share currentTool. The doneFlags record
 * each job as Open, Done or Celebrated, and the last celebration sets off a final burst.
 */
#include "salon/Phase1.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/services/Services.h"
#include "shared/Globals.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseBackInOut.h"
#include "toolkit/KOBEaseElasticOut.h"
#include "toolkit/KOBFadeIn.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpBy.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBRotateTo.h"
#include "toolkit/KOBScaleTo.h"
#include "toolkit/KOBScene.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBSpawn.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"

namespace {

constexpr const char* kSpraySound = "Single Spray.ogg";
constexpr const char* kMaskSound = "mask.ogg";
constexpr const char* kMoleSound = "pimple remover.ogg";
constexpr const char* kLaserSound = "laser.ogg";
constexpr const char* kInjectionSound = "injection(1).ogg";

// What a tool says when it is taken while its job is open.
constexpr const char* kVoiceLines[spa::kToolCount] = {"1hair colour.ogg",
                                                      "1gently it hurts.ogg",
                                                      "1remove all the dirt plz.ogg",
                                                      "1i hate the mask.ogg",
                                                      "1remove all the blackheads.ogg",
                                                      "1laser treatment.ogg",
                                                      "1injection for the wrinkles.ogg",
                                                      "1i hate the mask.ogg"};

constexpr const char* kSprayParticle = "Spr1_particle.plist";
constexpr const char* kCreamParticle = "Spr2_particle.plist";
constexpr const char* kMoleParticle = "Ice_particle1.plist";
constexpr const char* kFinalParticle = "PressView_Finish1Par.plist";
constexpr int kParticleZ = 9;
constexpr spa::Point kFinalBurst{384, 512};
// Where a particle effect waits when it is switched off.
constexpr float kParkedFar = 100000;
constexpr float kParkedNear = 10000;
constexpr float kParticleOn = 1;
constexpr float kParticleOff = -1;

// Tool panel entry: eight pops, 0.1 s apart, the first 1.0 s after the scene is built.
constexpr float kEntryDelay = 1.0f;
// With eight pops the last one starts at 1.0 + 7 * 0.1 = 1.7 s.
constexpr float kEntryInterval = 0.1f;
constexpr float kEntryGrow = 0.3f;
constexpr float kEntryElasticPeriod = 0.3f;

// How much each move changes a target's opacity, and where its job ends.
constexpr int kHairStep = 3, kHairFull = 200, kHairDone = 250;
constexpr int kWaxStep = 4, kWaxFull = 200, kWaxDone = 250;
// Here the opacity falls. From 255, 93 moves of 2 bring it to 69, and the next move finds it no
// longer above 70 and hides the spots.
constexpr int kDirtStep = 2, kDirtGone = 70;
// From 0, 84 moves of 3 reach 252, and the move after that ends the job.
constexpr int kMaskStep = 3, kMaskDone = 250;
// From 255, 47 moves of 4 bring an injury to 67, and the next move hides it.
constexpr int kLaserStep = 4, kLaserGone = 70;
constexpr int kPerfumeStep = 2, kPerfumeDone = 250;

constexpr float kSprayLoop = 0.4f;
constexpr float kMaskLoop = 0.6f;
constexpr float kWaxSoundCheck = 0.2f;
constexpr float kHairHintFlash = 0.5f;
constexpr float kHairFade = 0.5f;
constexpr float kTargetFade = 1.0f;  // a removed mole, an injected skin
constexpr float kSyringeHold = 1.5f;
constexpr float kSyringeFrame = 0.4f;
constexpr float kStripPulse = 0.5f, kStripPulseScale = 0.9f;
// The three frames of a pulled strip last 3 * 0.2 = 0.6 s, the same as kStripWait, so the strip
// starts to fall when its frames have run. Keep the two in step when changing either.
constexpr float kStripFrame = 0.2f, kStripWait = 0.6f, kStripFall = 1.0f;
constexpr float kStripLift = 20, kStripFallToY = -200, kStripTurn = -360;
constexpr float kLaserPulse = 0.2f, kLaserPulseScale = 0.95f;
constexpr float kHintJumpHeight = 10;
constexpr float kHintPeriodMin = 1.0f, kHintPeriodSpread = 0.5f;

// A part counts as finished at 2. Hair, moles, injuries and skins go straight from 0 to 2; only
// the wax strips use 1, for a strip that is laid but not yet pulled off.
bool allDone(const int (&flags)[3]) { return flags[0] == 2 && flags[1] == 2 && flags[2] == 2; }

// Raises (or lowers) a picture's opacity by `step`, within 0..255.
void addOpacity(KOBImage* image, int step) {
  // Nothing is clamped here. The range holds because each caller tests its threshold before it
  // calls: the highest result is 249 + 3 = 252 for the mask, and the laser stops lowering once the
  // value is 70 or less.
  image->applyAlpha(image->fetchAlpha() + static_cast<float>(step));
}

// The animation lasts delayPerFrame * count seconds. `files` must hold at least `count` names, as
// no end marker is looked for.
engine::FrameAnimation* frames(float delayPerFrame, const char* const* files, int count) {
  KOBArray list;
  // The name goes in as an argument of "%s", so a percent sign in a file name is not read as a
  // format.
  for (int i = 0; i < count; ++i) list.setObject(KOBString::stringWithFormat("%s", files[i]));
  return KOBFrameAnimation::applyFrame(delayPerFrame, list);
}

}  // namespace

engine::Scene* Phase1::scene() { return KOBScene::sceneWith(create(), "Phase1"); }

Phase1* Phase1::create() { return createWithInit(new Phase1()); }

engine::WeakRef<engine::Layer>& Phase1::chooserHandle() { return mini; }

SalonScene::TopBarPlaces Phase1::topBarPlaces() const { return {{600, 935}, {150, 920}}; }

// This and the three getters below accept an index outside the range: a flag then reads as Open
// and a picture as null, so a caller needs no check of its own.
SalonScene::Job Phase1::fetchDoneFlag(int tool) const {
  return tool >= 0 && tool < spa::kToolCount ? doneFlags[tool] : Job::Open;
}

KOBImage* Phase1::fetchToolIcon(int tool) const {
  return tool >= 0 && tool < spa::kToolCount ? toolIcons[tool].get() : nullptr;
}

KOBImage* Phase1::fetchToolImage(int tool) const {
  return tool >= 0 && tool < spa::kToolCount ? toolImages[tool].get() : nullptr;
}

KOBImage* Phase1::fetchHintHand(int hand) const {
  return hand >= 0 && hand < spa::kHintHandCount ? hintHands[hand].get() : nullptr;
}

// Counts over the direct children of the scene only; an effect added to a layer inside it is not
// included.
size_t Phase1::fetchLiveParticleCount() const {
  size_t count = 0;
  for (const engine::Node* child : getChildren())
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(child))
      count += particles->getParticleCount();
  return count;
}

// Turns a point of the layout tables into scene coordinates. Width and height have separate
// factors, so with factors 1.5 and 2 the point {100, 100} becomes {150, 200}.
engine::Vec2 Phase1::scaled(spa::Point point) const { return {point.x * factorX(), point.y * factorY()}; }

// The order matters: the girl and the targets come first, then the tools and hints, and last the
// parts that read positions from finished pictures.
bool Phase1::init() {
  if (!SalonScene::init()) return false;
  applySalonStart();
  resetTreatment();
  if (!buildRoomAndGirl()) return false;
  InitInjury();
  for (const spa::Picture& panel : spa::kPanels)
    if (!addPicture(this, panel.file, panel.position, spa::kPanelZ)) return false;
  ToolBtnInit();
  hintInit();
  lyingToolHint.build(this, spa::kHintHandFile, spa::kToolZ + 1, spa::kHintHandRotation, meanFactor(),
                      kHintJumpHeight * factorY());
  // InitInjury and ToolBtnInit carry on past a missing picture, and this check turns the gap into
  // a failed init. The work functions rely on it and use their pictures without null tests. The
  // hint hands are not part of the check, which is why showHint and hintOff test them.
  if (!addTopButtons() || !hasEveryPicture()) return false;
  // The drag starts at the icon of tool 0, so this has to stay below the check that the icon
  // exists.
  if (takeFirstTimeHint(kSpaGestureHint)) {
    const engine::Vec2 tip = scaled(spa::kLyingToolHintOffset);
    const engine::Vec2 tool = toolIcons[0]->fetchPosition(), face = scaled(spa::kFaceHint);
    gestureHint.build(this, spa::kHintHandFile, spa::kToolZ + 1, meanFactor(), spa::kHintHandRotation);
    gestureHint.showDrag({tool.x + tip.x, tool.y + tip.y}, face, spa::kGestureHintDelay);
  }

  // These two effects stay for the life of the scene and are only moved and switched on or off.
  // The ice and the final burst are made when needed and remove themselves when finished.
  sprayParticle = engine::ParticleSystem::create(kSprayParticle);
  creamParticle = engine::ParticleSystem::create(kCreamParticle);
  for (engine::ParticleSystem* particles : {sprayParticle.get(), creamParticle.get()}) {
    particles->setPosition(toolIcons[0]->fetchPosition());
    addChild(particles, kParticleZ);
    particles->setLife(kParticleOff);
  }
  scheduleHideMore();
  return true;
}

void Phase1::resetTreatment() {
  for (Job& flag : doneFlags) flag = Job::Open;
  enterToolState(ToolState::NoTool);
  for (int i = 0; i < 3; ++i) clothStates[i] = injuryHealed[i] = moleRemoved[i] = hairColoured[i] = 0;
  // While one of these is 1, releasing its tool leaves the tool lying on the face instead of
  // sending it home.
  maskTouched = perfumeTouched = 0;
  loopEffectPlaying = 0;
}

// Places a picture at a scaled layout position, stretches it to the screen and adds it to
// `parent`. When the file cannot be loaded it warns and returns an empty Image, so the caller
// decides whether that is fatal.
Phase1::Image Phase1::addPicture(engine::Node* parent, const char* file, spa::Point position, int z) {
  KOBImage* image = KOBImage::imageAdd(file);
  if (!image) {
    engine::warn("Phase1: no picture %s", file);
    return Image();
  }
  const engine::Vec2 at = scaled(position);
  image->applyPosition(at.x, at.y);
  applyStretch(image);
  parent->addChild(image, z);
  return Image(image);
}

bool Phase1::buildRoomAndGirl() {
  for (const spa::SceneImage& row : spa::kSceneImages) {
    engine::Node* parent = this;
    if (row.parent == spa::Parent::Character) {
      // The first row that belongs to the girl creates her layer and later rows reuse it, so the
      // layer joins the scene at that row's place in the table.
      if (!characterLayer) {
        characterLayer = KOBLayer::layerAdd(this);
        if (!characterLayer) return false;
        characterLayer->applyPosition(spa::kCharacterLayer.x * factorX(), spa::kCharacterLayer.y * factorY());
      }
      parent = characterLayer.get();
    }
    Image image = addPicture(parent, row.file, row.position, row.z);
    if (!image) return false;
    // Such a picture is in its place from the start, and a later step only has to raise its
    // opacity.
    if (row.transparent) image->applyAlpha(0);
    // Pictures that change during play are kept in members. For the two hair slots row.index is
    // used unchecked and must be 0..2.
    switch (row.slot) {
      case spa::Slot::FaceCream:
        faceCream = image;
        break;
      case spa::Slot::PerfumeMist:
        perfumeMist = image;
        break;
      case spa::Slot::HairLayer:
        hairLayers[row.index] = image;
        break;
      case spa::Slot::ColouredHair:
        colouredHair[row.index] = image;
        break;
      case spa::Slot::HairPart:
        hairPart = image;
        break;
      case spa::Slot::OnHead:
        onHead = image;
        break;
      case spa::Slot::Plain:
        break;
    }
  }
  // The hair arrays are not tested here; hasEveryPicture covers them later in init.
  return faceCream && perfumeMist && hairPart && onHead;
}

bool Phase1::hasEveryPicture() const {
  for (int k = 0; k < spa::kToolCount; ++k)
    if (!toolIcons[k] || !toolImages[k]) return false;
  for (int i = 0; i < 3; ++i)
    if (!hairLayers[i] || !colouredHair[i] || !waxHairs[i] || !waxCloths[i] || !moles[i] || !injuries[i] ||
        !skins[i])
      return false;
  return tipProbe && dirtSpots && laserMachine;
}

// Results are stored even when a picture is missing, so the lines that use one straight away test
// it first. The final decision is left to hasEveryPicture.
void Phase1::InitInjury() {
  for (int i = 0; i < 3; ++i) {
    skins[i] = addPicture(this, spa::kSkins[i].file, spa::kSkins[i].position, 0);
    injectionPoints[i] = scaled(spa::kInjectionPoints[i]);
  }
  dirtSpots = addPicture(this, spa::kDirtSpots.file, spa::kDirtSpots.position, 0);
  for (int i = 0; i < 3; ++i)
    injuries[i] = addPicture(this, spa::kInjuries[i].file, spa::kInjuries[i].position, 0);
  for (int i = 0; i < 3; ++i) moles[i] = addPicture(this, spa::kMoleFile, spa::kMoles[i], 0);
  for (int i = 0; i < 3; ++i)
    waxHairs[i] = addPicture(this, spa::kWaxHairs[i].file, spa::kWaxHairs[i].position, 0);
  for (int i = 0; i < 3; ++i) {
    waxCloths[i] = addPicture(this, spa::kWaxClothFile, spa::kWaxHairs[i].position, 0);
    // The strips lie on their hair patches from the start but unseen; workWax raises their
    // opacity.
    if (waxCloths[i]) waxCloths[i]->applyAlpha(0);
  }
  laserMachine = addPicture(this, spa::kLaserMachine.file, spa::kLaserMachine.position, spa::kLaserMachineZ);
  if (laserMachine) {
    const float sx = factorX(), sy = factorY();
    // The pulse is multiplied by the screen factors because the picture is already stretched by
    // them. With a width factor of 1.2 it swings between 1.14 and 1.2; a plain 0.95 to 1 would
    // undo the stretch.
    laserMachine->applyAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
        KOBScaleTo::applyScale(kLaserPulse, kLaserPulseScale * sx, kLaserPulseScale * sy),
        KOBScaleTo::applyScale(kLaserPulse, sx, sy), nullptr)));
  }
}

void Phase1::ToolBtnInit() {
  for (int k = 0; k < spa::kToolCount; ++k) {
    toolIcons[k] = addPicture(this, spa::kTools[k].icon, spa::kTools[k].iconPosition, spa::kToolZ);
    // Scale 0 is also the sign for xtTouchesBegan that an icon has not popped in and cannot be
    // picked.
    if (toolIcons[k]) toolIcons[k]->applyScale(0);
  }
  entryCounter = 0;
  // The count is the number of repeats after the first call, hence one less than the number of
  // tools.
  KOBTimer::KOBSchedule(this, &Phase1::toolEntry, kEntryInterval, spa::kToolCount - 1, kEntryDelay);
  for (int k = 0; k < spa::kToolCount; ++k) {
    toolImages[k] = addPicture(this, spa::kTools[k].held, spa::kHeldStart, spa::kToolZ);
    if (toolImages[k])
      toolImages[k]->applyAnchorPoint(spa::kTools[k].heldAnchor.x, spa::kTools[k].heldAnchor.y);
  }
  // One hidden picture stands for the working end of whichever tool is held. It is never seen;
  // placeTip moves it, and the work functions test its position or its box against the targets.
  tipProbe = addPicture(this, spa::kTipProbe.file, spa::kTipProbe.position, 0);
  if (tipProbe) tipProbe->applyHidden(true);
}

void Phase1::toolEntry(float) {
  // entryCounter is the index of the next icon, so a call beyond the last tool must not reach the
  // array.
  if (entryCounter >= spa::kToolCount) return;
  KOBImage* icon = toolIcons[entryCounter].get();
  if (icon) {
    KOBActionEffects::KOBEntryAction(icon, 0.3f, 0.1f, KOBActionEffects::Squash);
    icon->applyAction(KOBEaseElasticOut::applyEaseElasticOut(KOBScaleTo::applyScale(kEntryGrow, meanFactor()),
                                                             kEntryElasticPeriod));
    icon->applyScale(0);
  }
  ++entryCounter;
}

void Phase1::hintInit() {
  for (Image& hand : hintHands) {
    hand = addPicture(this, spa::kHintHandFile, spa::kHintHandStart, spa::kToolZ);
    if (!hand) continue;
    hand->applyHidden(true);
    hand->applyRotation(spa::kHintHandRotation);
    // Each hand gets its own period between 1.0 and 1.5 s, so hands shown together do not jump in
    // step.
    const float period = KOBRandom::fetchBetween(kHintPeriodMin, kHintPeriodMin + kHintPeriodSpread);
    hand->applyAction(KOBRepeatForever::applyRepeatForever(
        KOBEaseBackInOut::applyAction(KOBJumpBy::applyJump(period, 0, 0, kHintJumpHeight * factorY(), 1))));
  }
}

void Phase1::showHint(int hand, engine::Vec2 point) {
  KOBImage* image = hintHands[hand].get();
  if (!image) return;
  image->applyHidden(false);
  image->applyPosition(point.x, point.y);
}

// Shows hands for the tool now in use, and only where work is left. Jobs with one target use hand
// 0; jobs with three use hand i for target i. With clothStates {1, 0, 2} only hand 1 appears,
// beside the one patch that has no strip yet.
void Phase1::hintOn() {
  const auto beside = [this](const Image& target, spa::Point offset) {
    const engine::Vec2 at = target->fetchPosition();
    return engine::Vec2{at.x + offset.x * factorX(), at.y + offset.y * factorY()};
  };
  switch (toolState) {
    case ToolState::Hair:
      if (doneFlags[0] == Job::Open) showHint(0, scaled(spa::kHairHint));
      break;
    case ToolState::Wax:
      for (int i = 0; i < 3; ++i)
        if (clothStates[i] == 0) showHint(i, beside(waxHairs[i], spa::kWaxHintOffset));
      break;
    case ToolState::Dirt:
      if (doneFlags[2] == Job::Open) showHint(0, scaled(spa::kDirtHint));
      break;
    case ToolState::Mask:
    case ToolState::Perfume:
      if (doneFlags[heldTool()] == Job::Open) showHint(0, scaled(spa::kFaceHint));
      break;
    case ToolState::Moles:
      if (doneFlags[4] != Job::Open) break;
      for (int i = 0; i < 3; ++i)
        if (moleRemoved[i] == 0) showHint(i, beside(moles[i], spa::kMoleHintOffset));
      break;
    case ToolState::Laser:
      if (doneFlags[5] != Job::Open) break;
      for (int i = 0; i < 3; ++i)
        if (injuryHealed[i] == 0) showHint(i, beside(injuries[i], spa::kInjuryHintOffset));
      break;
    case ToolState::Syringe:
      if (doneFlags[6] != Job::Open) break;
      for (int i = 0; i < 3; ++i)
        if (skinInjected[i] == 0) showHint(i, beside(skins[i], spa::kSkinHintOffset));
      break;
    default:
      break;
  }
}

// Hides all the hands whichever tool showed them. The float parameter lets a timer call it too, as
// pickTool does for the hair.
void Phase1::hintOff(float) {
  for (Image& hand : hintHands)
    if (hand) hand->applyHidden(true);
}

// --- touches -------------------------------------------------------------------------------------

void Phase1::xtTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  lyingToolHint.cancel();
  // Once shown, the hint goes at the first touch; before that only a pick makes it unneeded.
  if (gestureHint.fetchPhase() == KOBGestureHint::Phase::Showing) gestureHint.dismiss();
  touchTopButtons();
  // A tool can be picked only when no other is held, lying on the face or on its way back. This
  // keeps currentTool valid until buttonEnd has used it.
  if (toolState == ToolState::NoTool) {
    for (int k = 0; k < spa::kToolCount; ++k) {
      KOBImage* icon = toolIcons[k].get();
      // An icon still at scale 0 has not popped in yet: there is nothing to touch.
      if (icon && icon->getScaleX() != 0 && KOBTouch::fetchHit(icon, touchPoint)) {
        pickTool(k);
        break;
      }
    }
  }
  // Strips can be pulled in every tool state, so this stands outside the test above.
  pullStrips();
  // Touching a lying tool puts it back into its held state, and the following moves work with it
  // again. The job goes on from the opacity it had reached.
  if (toolState == ToolState::MaskLying && KOBTouch::fetchHit(toolImages[3].get(), touchPoint)) {
    enterToolState(ToolState::Mask);
  } else if (toolState == ToolState::PerfumeLying && KOBTouch::fetchHit(toolImages[7].get(), touchPoint)) {
    enterToolState(ToolState::Perfume);
  }
}

void Phase1::pickTool(int tool) {
  gestureHint.dismiss();
  // A tool whose job is finished can still be taken and carried about; it just says nothing and
  // gets no hint.
  const bool open = doneFlags[tool] == Job::Open;
  if (tool == 0 || tool == 4) KOBSound::stopAllEffects();
  if (tool == 6) {
    KOBSound::playEffect(kClickSound);
    if (open) KOBSound::playEffect(kVoiceLines[tool]);
    // An injection runs a frame animation on this picture, so each pick starts again from the
    // first frame.
    if (toolImages[6]) toolImages[6]->imageChange(spa::kSyringeFrames[0]);
  } else {
    if (open) KOBSound::playEffect(kVoiceLines[tool]);
    KOBSound::playEffect(kClickSound);
  }
  // workHair never hides the hint itself, so a timer takes it away after half a second.
  if (tool == 0 && open) KOBTimer::KOBScheduleOnce(this, &Phase1::hintOff, kHairHintFlash);
  // The state has to be set before buttonStart, which gets the tool's index from heldTool and
  // shows hints according to toolState.
  enterToolState(heldState(tool));
  buttonStart();
}

// Swaps the panel icon for the held picture at the finger. toolState must already name a held
// tool, as the index is used unchecked.
void Phase1::buttonStart() {
  const int k = heldTool();
  applyTopButtonsHidden();
  hintOn();
  KOBActionEffects::KOBEntryAction(toolIcons[k].get(), 0.1f, 0.1f, KOBActionEffects::Squash);
  toolImages[k]->applyHidden(false);
  toolIcons[k]->applyHidden(true);
  toolImages[k]->applyPosition(touchPoint.x, touchPoint.y);
}

// Takes off each laid strip under the finger; one touch can pull several if they overlap. This,
// not workWax, is where the wax job ends, once all three strips are at 2.
void Phase1::pullStrips() {
  for (int i = 0; i < 3; ++i) {
    KOBImage* strip = waxCloths[i].get();
    if (clothStates[i] != 1 || !KOBTouch::fetchHit(strip, touchPoint)) continue;
    clothStates[i] = 2;
    waxHairs[i]->applyHidden(true);
    // The endless pulse from workWax has to stop first, or it would go on scaling the strip while
    // it falls.
    strip->stopAllActions();
    const engine::Vec2 patch = waxHairs[i]->fetchPosition();
    strip->applyPosition(patch.x, patch.y + kStripLift * factorX());
    // The frames and the sequence run side by side: 0.6 s of frames while the sequence waits, then
    // 1.0 s of falling to a point below the screen with one full turn.
    strip->applyAction(frames(kStripFrame, spa::kWaxClothFrames, 3));
    strip->applyAction(KOBSequence::applySequence(
        KOBDelayTime::applyDelayTime(kStripWait),
        KOBSpawn::applySpawn(KOBMoveTo::applyMove(kStripFall, patch.x, kStripFallToY * factorY()),
                             KOBRotateTo::applyRotate(kStripFall, kStripTurn), nullptr),
        nullptr));
  }
  if (allDone(clothStates) && doneFlags[1] == Job::Open) {
    doneFlags[1] = Job::Done;
    // The wax tool can only come back from the hand or the panel. When another tool is in the
    // hand, lying on the face or on its way back, sending the wax tool back would strand that
    // tool on the screen with its icon gone; the wax is celebrated in its panel instead.
    if (toolState == ToolState::NoTool || toolState == ToolState::Wax) {
      sendBack(1);
    } else {
      // celebrate looks for Celebrated in every flag, so this one is set before the call. The tool
      // is passed by number because currentTool may belong to another tool that is still on its
      // way back.
      doneFlags[1] = Job::Celebrated;
      celebrate(1);
    }
  }
}

void Phase1::xtTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  // A tool that is returning or lying has no case here, so a finger still dragging after a job has
  // ended no longer moves it.
  switch (toolState) {
    case ToolState::Hair:
      workHair();
      break;
    case ToolState::Wax:
      workWax();
      break;
    case ToolState::Dirt:
      workDirt();
      break;
    case ToolState::Mask:
      workMask();
      break;
    case ToolState::Moles:
      workMoles();
      break;
    case ToolState::Laser:
      workLaser();
      break;
    case ToolState::Syringe:
      workSyringe();
      break;
    case ToolState::Perfume:
      workPerfume();
      break;
    default:
      break;
  }
}

void Phase1::xtTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  // When a job ended during the drag, its work function has already sent the tool back and the
  // state is Returning. The release then does nothing, and the tool is not sent home twice.
  switch (toolState) {
    case ToolState::Hair:
      sendBack(0);
      break;
    case ToolState::Wax:
      sendBack(1);
      break;
    case ToolState::Dirt:
      sendBack(2);
      parkParticle(sprayParticle.get(), kParkedFar, kParkedFar, kParticleOff);
      break;
    case ToolState::Mask:
      // A mask brush that never reached the face goes home. Once it has touched, it stays where it
      // was let go until it is picked up and the job is finished.
      if (maskTouched == 0) {
        sendBack(3);
        parkParticle(creamParticle.get(), kParkedFar, kParkedFar, kParticleOff);
      } else {
        enterToolState(ToolState::MaskLying);
      }
      break;
    case ToolState::Moles:
      sendBack(4);
      break;
    case ToolState::Laser:
      // The machine is a separate picture that only follows the held laser, so it has to be moved
      // off by hand.
      laserMachine->applyPosition(spa::kLaserMachineAway.x * factorX(), spa::kLaserMachineAway.y * factorY());
      sendBack(5);
      break;
    case ToolState::Syringe:
      sendBack(6);
      break;
    case ToolState::Perfume:
      if (perfumeTouched == 0) {
        sendBack(7);
      } else {
        enterToolState(ToolState::PerfumeLying);
      }
      break;
    default:
      break;
  }
  // A tool left lying on the face blocks the rest of the scene until it is picked up again.
  if (toolState == ToolState::MaskLying || toolState == ToolState::PerfumeLying) {
    // The hint aims at the spot where the last move left the tool. The next touch cancels it at
    // the start of xtTouchesBegan.
    const engine::Vec2 at = toolImages[toolState == ToolState::MaskLying ? 3 : 7]->fetchPosition();
    lyingToolHint.watch(
        {at.x + spa::kLyingToolHintOffset.x * factorX(), at.y + spa::kLyingToolHintOffset.y * factorY()});
  }
}

// --- working the tools ---------------------------------------------------------------------------

engine::Vec2 Phase1::tipPoint() const { return tipProbe->fetchPosition(); }

// Hair, dirt, mask, skins and perfume are tested with the single tip point; wax, moles and laser
// use this whole box, which is easier to hit with.
engine::Rect Phase1::tipBox() const { return tipProbe->getBoundingBox(); }

// The cream picture's box stands for the face in several jobs, including those worked after the
// mask. The cream may therefore be hidden when its job ends but must not be removed.
engine::Rect Phase1::faceArea() const { return faceCream->getBoundingBox(); }

void Phase1::placeTip(spa::Point offset) {
  tipProbe->applyPosition(touchPoint.x + offset.x * factorX(), touchPoint.y + offset.y * factorY());
}

void Phase1::parkParticle(engine::ParticleSystem* particle, float x, float y, float life) {
  if (!particle) return;
  particle->setPosition(x, y);
  particle->setLife(life);
}

void Phase1::workHair() {
  toolImages[0]->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[0].tip);
  for (int i = 0; i < 3; ++i) {
    // The hit is tested on the uncoloured strand while the opacity of the coloured one changes. A
    // strand at 2 is skipped, so rubbing it again costs nothing.
    if (hairColoured[i] != 0 || !KOBTouch::fetchHit(hairLayers[i].get(), tipPoint())) continue;
    if (colouredHair[i]->fetchAlpha() < kHairFull) {
      addOpacity(colouredHair[i].get(), kHairStep);
      loopSound(kSpraySound, kSprayLoop);
    } else {
      colouredHair[i]->applyAlpha(kHairDone);
      hairColoured[i] = 2;
    }
  }
  if (allDone(hairColoured) && doneFlags[0] == Job::Open) {
    // All strands are coloured, so the loose hair fades out while the picture on her head fades in
    // over the same half second.
    hairPart->applyAction(KOBFadeOut::applyFadeOut(kHairFade));
    for (int i = 0; i < 3; ++i) {
      colouredHair[i]->applyAction(KOBFadeOut::applyFadeOut(kHairFade));
      hairLayers[i]->applyAction(KOBFadeOut::applyFadeOut(kHairFade));
    }
    onHead->applyAction(KOBFadeIn::applyFadeIn(kHairFade));
    doneFlags[0] = Job::Done;
    sendBack(0);
  }
}

void Phase1::workWax() {
  toolImages[1]->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[1].tip);
  for (int i = 0; i < 3; ++i) {
    // Only a patch without a finished strip takes wax. From opacity 0, 50 moves of 4 reach 200,
    // and the next contact sets 250 and makes the strip ready to pull.
    if (clothStates[i] != 0 || !waxHairs[i]->getBoundingBox().intersectsRect(tipBox())) continue;
    KOBTimer::KOBScheduleOnce(this, &SalonScene::soundCheck, kWaxSoundCheck);
    hintOff();
    KOBImage* strip = waxCloths[i].get();
    if (strip->fetchAlpha() < kWaxFull) {
      addOpacity(strip, kWaxStep);
    } else {
      strip->applyAlpha(kWaxDone);
      clothStates[i] = 1;
      const float sx = factorX(), sy = factorY();
      // The pulse marks a strip that can be pulled; pullStrips stops it.
      strip->applyAction(KOBRepeatForever::applyRepeatForever(KOBSequence::applySequence(
          KOBScaleTo::applyScale(kStripPulse, kStripPulseScale * sx, kStripPulseScale * sy),
          KOBScaleTo::applyScale(kStripPulse, sx, sy), nullptr)));
    }
  }
}

void Phase1::workDirt() {
  toolImages[2]->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[2].tip);
  // The spray follows the finger wherever it goes, but the sound and the fading below need the tip
  // on the dirt and the job still open.
  sprayParticle->setPosition(touchPoint.x + spa::kSprayFollow.x * factorX(),
                             touchPoint.y + spa::kSprayFollow.y * factorY());
  sprayParticle->setLife(kParticleOn);
  if (!KOBTouch::fetchHit(dirtSpots.get(), tipPoint()) || doneFlags[2] != Job::Open) return;
  loopSound(kSpraySound, kSprayLoop);
  hintOff();
  if (dirtSpots->fetchAlpha() > kDirtGone) {
    addOpacity(dirtSpots.get(), -kDirtStep);
  } else {
    dirtSpots->applyHidden(true);
    doneFlags[2] = Job::Done;
    sendBack(2);
    // sendBack has changed the state to Returning, so the release will not switch the spray off;
    // it has to happen here.
    parkParticle(sprayParticle.get(), kParkedFar, kParkedFar, kParticleOff);
  }
}

void Phase1::workMask() {
  const float line = spa::kHeldLine * factorY();
  // The cream's sideways offset follows the height factor, as the brush's picture does.
  const float creamX = touchPoint.x + spa::kCreamFollow.x * factorY();
  // The brush is never drawn below the held line: a finger lower than that still moves it
  // sideways, but its height stays at the line.
  if (touchPoint.y >= line) {
    toolImages[3]->applyPosition(touchPoint.x, touchPoint.y);
    placeTip(spa::kTools[3].tip);
    contactPoint = {touchPoint.x + spa::kMaskContact.x * factorX(), touchPoint.y};
    creamParticle->setPosition(creamX, touchPoint.y + spa::kCreamFollow.y * factorY());
  } else {
    toolImages[3]->applyPosition(touchPoint.x, line);
    contactPoint = {touchPoint.x + spa::kMaskContact.x * factorX(), line};
    creamParticle->setPosition(creamX, spa::kCreamBelowLineY * factorY());
  }
  creamParticle->setLife(kParticleOn);
  // Two points on the brush play different parts. This contact point decides whether a released
  // brush stays on the face, while the tip tested below decides whether cream is added.
  if (faceArea().containsPoint(contactPoint) && maskTouched == 0 && doneFlags[3] == Job::Open) {
    hintOff();
    maskTouched = 1;
  }
  if (!faceArea().containsPoint(tipPoint()) || doneFlags[3] != Job::Open) return;
  loopSound(kMaskSound, kMaskLoop);
  if (faceCream->fetchAlpha() < kMaskDone) {
    addOpacity(faceCream.get(), kMaskStep);
  } else {
    faceCream->applyHidden(true);
    // With the flag back at 0 and the job no longer open, a brush taken again later goes home on
    // release.
    maskTouched = 0;
    doneFlags[3] = Job::Done;
    sendBack(3);
    parkParticle(creamParticle.get(), kParkedNear, kParkedNear, kParticleOn);
  }
}

void Phase1::workMoles() {
  toolImages[4]->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[4].tip);
  if (toolImages[4]->getBoundingBox().intersectsRect(faceArea())) hintOff();
  for (int i = 0; i < 3; ++i) {
    // A single contact is enough: the tip's box has to cover the mole's position. The mark 2 is
    // set at once, so further moves during the one-second fade do not play the sound or the ice
    // again.
    if (moleRemoved[i] != 0 || !tipBox().containsPoint(moles[i]->fetchPosition())) continue;
    KOBSound::playEffect(kMoleSound);
    moleRemoved[i] = 2;
    moles[i]->applyAction(KOBFadeOut::applyFadeOut(kTargetFade));
    engine::ParticleSystem* ice = engine::ParticleSystem::create(kMoleParticle);
    ice->setAutoRemoveOnFinish(true);
    ice->setPosition(moles[i]->fetchPosition());
    addChild(ice, 0);
  }
  // The Open test keeps a tool taken again after the job from being sent back on its first move,
  // since all three marks stay at 2.
  if (allDone(moleRemoved) && doneFlags[4] == Job::Open) {
    doneFlags[4] = Job::Done;
    sendBack(4);
  }
}

void Phase1::workLaser() {
  toolImages[5]->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[5].tip);
  laserMachine->applyPosition(touchPoint.x + spa::kLaserMachineFollow.x * factorX(),
                              touchPoint.y + spa::kLaserMachineFollow.y * factorY());
  // The laser hums for as long as it is held; putting it back stops it.
  startLoopSound(kLaserSound);
  if (faceArea().intersectsRect(tipBox())) hintOff();
  for (int i = 0; i < 3; ++i) {
    if (injuryHealed[i] != 0 || !injuries[i]->getBoundingBox().intersectsRect(tipBox())) continue;
    if (injuries[i]->fetchAlpha() > kLaserGone) {
      addOpacity(injuries[i].get(), -kLaserStep);
    } else {
      injuries[i]->applyHidden(true);
      injuryHealed[i] = 2;
    }
  }
  if (allDone(injuryHealed) && doneFlags[5] == Job::Open) {
    // As with the spray, the release finds the state Returning and skips its own clean-up, so the
    // machine is moved away here.
    laserMachine->applyPosition(spa::kLaserMachineAway.x * factorX(), spa::kLaserMachineAway.y * factorY());
    doneFlags[5] = Job::Done;
    sendBack(5);
  }
}

// Each pick of the syringe ends with an injection, so three separate picks are needed unless the
// tip lies on several skins at once.
void Phase1::workSyringe() {
  KOBImage* syringe = toolImages[6].get();
  syringe->applyPosition(touchPoint.x, touchPoint.y);
  placeTip(spa::kTools[6].tip);
  if (faceArea().intersectsRect(tipBox())) hintOff();
  for (int i = 0; i < 3; ++i) {
    if (skinInjected[i] != 0 || !KOBTouch::fetchHit(skins[i].get(), tipPoint())) continue;
    KOBSound::playEffect(kInjectionSound);
    skinInjected[i] = 2;
    // Entering Returning now, before the syringe really leaves, keeps further moves from dragging
    // it off the skin and a release from sending it home early.
    enterToolState(ToolState::Returning);
    syringe->applyPosition(injectionPoints[i].x, injectionPoints[i].y);
    // Two frames of 0.4 s take 0.8 s, which fits within the 1.5 s the syringe is held in place.
    syringe->applyAction(frames(kSyringeFrame, spa::kSyringeFrames, 2));
    skins[i]->applyAction(KOBFadeOut::applyFadeOut(kTargetFade));
    if (allDone(skinInjected)) doneFlags[6] = Job::Done;
    // sendBack would start the way home immediately, so the two halves are done separately: the
    // tool is noted here and buttonCompletion follows after the hold. The job flag is already set
    // by then, ready for buttonEnd.
    currentTool = 6;
    KOBTimer::KOBScheduleOnce(this, &Phase1::buttonCompletion, kSyringeHold);
  }
}

void Phase1::workPerfume() {
  const float line = spa::kHeldLine * factorY();
  // Above the line both test points follow the finger. Below it the bottle stays at the line, the
  // contact point takes a fixed height and the tip keeps only its sideways offset.
  if (touchPoint.y >= line) {
    toolImages[7]->applyPosition(touchPoint.x, touchPoint.y);
    contactPoint = {touchPoint.x + spa::kPerfumeContact.x * factorX(),
                    touchPoint.y + spa::kPerfumeContact.y * factorY()};
    placeTip(spa::kTools[7].tip);
  } else {
    toolImages[7]->applyPosition(touchPoint.x, line);
    contactPoint = {touchPoint.x, spa::kPerfumeContactBelowLineY * factorY()};
    placeTip({spa::kPerfumeTipBelowLineX, 0});
  }
  if (faceArea().containsPoint(contactPoint) && perfumeTouched == 0 && doneFlags[7] == Job::Open) {
    hintOff();
    perfumeTouched = 1;
  }
  if (!faceArea().containsPoint(tipPoint()) || doneFlags[7] != Job::Open) return;
  loopSound(kMaskSound, kMaskLoop);
  // From 0, 125 moves of 2 reach 250, and the next one hides the mist and ends the job.
  if (perfumeMist->fetchAlpha() < kPerfumeDone) {
    addOpacity(perfumeMist.get(), kPerfumeStep);
  } else {
    perfumeMist->applyHidden(true);
    perfumeTouched = 0;
    doneFlags[7] = Job::Done;
    sendBack(7);
  }
}

// --- putting tools back --------------------------------------------------------------------------

void Phase1::sendBack(int tool) {
  currentTool = tool;
  buttonCompletion();
}

// Starts the way home and blocks picking by entering Returning. It works on currentTool, which
// must be set first and must stay unchanged until the timer calls buttonEnd.
void Phase1::buttonCompletion(float) {
  sendToolHome(toolImages[currentTool].get(), toolIcons[currentTool].get());
  enterToolState(ToolState::Returning);
  KOBTimer::KOBScheduleOnce(this, &Phase1::buttonEnd, kToolReturnTime);
}

void Phase1::buttonEnd(float) {
  hintOff();
  enterToolState(ToolState::NoTool);
  // The tool's flag is handed over with its pictures, and the job is celebrated only if
  // putToolBack returns true. A work function must therefore set Done before it sends the tool
  // back.
  if (putToolBack(toolImages[currentTool].get(), toolIcons[currentTool].get(), scaled(spa::kHeldParked),
                  doneFlags[currentTool]))
    goldenParticle();
}

void Phase1::enterToolState(ToolState state) { toolState = state; }

void Phase1::goldenParticle() { celebrate(currentTool); }

void Phase1::celebrate(int tool) {
  celebrateJob(toolIcons[tool].get());
  // The scene's final burst needs every flag at Celebrated. With seven there and one still Done or
  // Open, only the single tool's celebration is shown.
  for (Job flag : doneFlags)
    if (flag != Job::Celebrated) return;
  engine::ParticleSystem* burst = engine::ParticleSystem::create(kFinalParticle);
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(scaled(kFinalBurst));
  applyStretch(burst);
  addChild(burst, kRewardZ);
}
