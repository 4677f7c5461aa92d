/*
 * Runs a dressing scene in which two creams are rubbed over a face and seven items step through
 * their variants at a tap. A touch is stored first, then read against toolState: a pick is
 * accepted only in Idle, moves rub the held cream, and a lift sends it home or leaves it lying.
 * Timers bring the state back to Idle, moverSet after an item and buttonEnd after a returning
 * cream. Both creams share faceTouched, creamDone and currentTool, and currentTool has to be set
 * before buttonCompletion. The item and button tables come from MakeUpItems.h and are indexed by
 * position.
 */
#include "salon/MakeUp.h"

#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/director/Director.h"
#include "engine/effects/RenderTexture.h"
#include "engine/node/Layer.h"
#include "engine/node/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/services/Services.h"
#include "salon/MakeUpItems.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBActionEffects.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBEaseBackInOut.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBJumpBy.h"
#include "toolkit/KOBMoveTo.h"
#include "toolkit/KOBRandom.h"
#include "toolkit/KOBRepeatForever.h"
#include "toolkit/KOBScene.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBTimer.h"
#include "toolkit/KOBTouch.h"

namespace {

using makeupitems::Change;
using makeupitems::GirlPart;
using makeupitems::ItemRow;
using makeupitems::kGirlParts;
using makeupitems::kItems;
using makeupitems::kPanelButtons;
using makeupitems::PanelButton;
using makeupitems::Preview;
// kPanelButtons and kItems are indexed with MakeUp's own constants, so a differing count would
// read past a table or pair an item with the wrong row.
static_assert(makeupitems::kButtonCount == MakeUp::kButtonCount &&
                  makeupitems::kItemCount == MakeUp::kItemCount &&
                  makeupitems::kFirstItem == MakeUp::kFirstItem,
              "one row for every button and item");

// ---- The scene's pictures (the girl's, the panel buttons and the items' rows: MakeUpItems.h) ---

constexpr const char* kBackground = "vd_makup_i_pad.png";
// Positions are in design points; factorX() and factorY() scale them where a picture is placed.
constexpr engine::Vec2 kBackgroundAt{384, 512};
constexpr const char* kChair = "vd_makup_chair.png";
constexpr engine::Vec2 kChairAt{384, 295};
// Shifts her whole layer, so a part placed at x 393 in it shows at 383 in the scene. The coats are
// children of the scene and do not get this shift.
constexpr engine::Vec2 kCharacterLayerAt{-10, 0};

// Must equal the file name of the face's row in kGirlParts: buildSceneImages finds faceImage by
// comparing the two strings.
constexpr const char* kFacePart = "vd_phase1_char_face.png";
// Item 9's braid hangs from its top edge, a little smaller than the rest of her.
constexpr engine::Vec2 kItem9Anchor{0.5f, 1.0f};
constexpr float kItem9Scale = 0.9f;

constexpr const char* kLeftPanel = "vd_makup_pannal_1.png";
constexpr engine::Vec2 kLeftPanelAt{100, 375};
constexpr const char* kRightPanel = "vd_makup_pannal_2.png";
constexpr engine::Vec2 kRightPanelAt{650, 385};
constexpr int kPanelZ = 5;

// ---- The ten panel buttons -------------------------------------------------------------------

constexpr int kHiddenButton9 = 8;
// Item 9 uses two slots: slot 8 holds the hidden button that taps are tested against, slot 9 the
// picture that chageFun replaces.
constexpr int kVisibleButton9 = 9;
constexpr int kButtonZ = 10;

// ---- Items 3..9 ------------------------------------------------------------------------------

constexpr int kSparkleZ = 50;
// The panel ignores taps this long after an item tap.
constexpr float kItemLock = 0.5f;
constexpr const char* kSoPretty = "so pretty.ogg";
constexpr const char* kILoveIt = "i love it.ogg";

// ---- The creams ------------------------------------------------------------------------------

constexpr const char* kStick = "vd_makup_use_stick.png";
constexpr const char* kApplicator = "vd_makup_use2_use.png";
constexpr engine::Vec2 kApplicatorAnchor{0.9f, 0.1f};
// Both places have a negative x, so a cream waits beyond the left edge until buttonStart moves it
// to the finger.
constexpr engine::Vec2 kHeldStart{-500, 730};
constexpr engine::Vec2 kHeldParked{-300, 512};

constexpr const char* kFaceCoat = "vd_makup_use_cream.png";
constexpr engine::Vec2 kFaceCoatAt{393, 523};
constexpr int kFaceCoatZ = 3;
constexpr const char* kFaceCoat2 = "vd_makup_use2_cream.png";
constexpr engine::Vec2 kFaceCoat2At{393, 576};

constexpr engine::Vec2 kSnapshotAt{384, 512};
// The order in depth matters: coat 1 at 3 lies under the still picture at 4, which lies under the
// panels at 5 and the buttons at 10. The still can therefore hide the coat without hiding the
// controls.
constexpr int kSnapshotZ = 4;
constexpr int kSnapshotTag = 0;

constexpr const char* kEraser = "fire.png";
// Far outside the screen, so the brush is out of sight between rubs.
constexpr engine::Vec2 kEraserParked{100000, 100000};
constexpr float kEraserScale = 3;
// Below the background at 0, which keeps the brush itself hidden while it stands at the contact
// point.
constexpr int kEraserZ = -1;

constexpr const char* kHand = "img_hand.png";
constexpr engine::Vec2 kHandAt{549, 502};
constexpr float kHandBobHeight = 10;
constexpr float kHandBobShortest = 1.0f, kHandBobLongest = 1.5f;
// The hand beside a cream left lying on the face, turned and placed as the spa's hint hands.
constexpr float kLyingHintRotation = -50;
constexpr engine::Vec2 kLyingHintOffset{50, 40};
// The first visit's hint: after this long without a pick, a hand drags cream 1 to her face (where
// the cream hand points).
constexpr float kGestureHintDelay = 5.0f;

// Cream 1 works a little above and left of the finger.
constexpr engine::Vec2 kStickTipOffset{-20, 40};
// A coat grows this much a move, up to kCoatFull; then it shows for kCoatHold and fades out.
constexpr int kCoatStep = 2;
// With steps of 2 from 0, 125 moves on the face bring the coat to 250 and the 126th finds it full
// and finishes the job. Pace depends on the number of move events, not on time or distance.
constexpr int kCoatFull = 250;
constexpr float kCoatHold = 0.5f, kCoatFade = 0.5f;
constexpr const char* kCream1Sound = "Single Spray.ogg";
constexpr const char* kCream2Sound = "mask.ogg";
constexpr float kCreamSoundTime = 0.4f;

// ---- The scene -------------------------------------------------------------------------------

constexpr engine::Vec2 kMiniGameButtonAt{600, 920};
constexpr engine::Vec2 kSoundButtonClosedAt{15, 920};
constexpr float kAdDialogDelay = 10.0f;

// The pattern must hold exactly one int conversion: a pattern ending in "%d.png" with 3 ends in
// "3.png". A result longer than 63 characters is cut off.
std::string withNumber(const char* pattern, int number) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, number);
  return name;
}

// Variants run from 1 to last and wrap: with last 5, 4 gives 5 and 5 gives 1.
int nextVariant(int v, int last) { return v + 1 > last ? 1 : v + 1; }

// Chooses which variant the panel button shows once the girl wears v. With lastVariant 5 and v 3,
// Next gives 4, AfterNext 5 and Current 3; with v 4, AfterNext passes the end and gives 1.
int previewNumber(const ItemRow& row, int v) {
  switch (row.preview) {
    case Preview::Next:
      return nextVariant(v, row.lastVariant);
    case Preview::AfterNext:
      return v + 2 > row.lastVariant ? 1 : v + 2;
    case Preview::Current:
      return v;
  }
  return v;
}

// Guards the arrays indexed by item - kFirstItem; buttons 1 and 2, the creams, are not items.
bool isItem(int n) { return n >= MakeUp::kFirstItem && n <= MakeUp::kLastItem; }

}  // namespace

engine::Scene* MakeUp::scene() { return KOBScene::sceneWith(create(), "MakeUp"); }

MakeUp* MakeUp::create() { return createWithInit(new MakeUp()); }

engine::WeakRef<engine::Layer>& MakeUp::chooserHandle() { return mini1; }

SalonScene::TopBarPlaces MakeUp::topBarPlaces() const { return {kMiniGameButtonAt, kSoundButtonClosedAt}; }

// The counters and jobs are set before anything is built. ToolBtnInit and buildCreamTools pass
// over pictures that fail to load, so the checks after them are what turns such a failure into a
// false result. The timers are started last, when nothing can fail any more.
bool MakeUp::init() {
  if (!SalonScene::init()) return false;
  applySalonStart("MAKEUP.....");

  for (int& v : variantCounters) v = 1;
  creamDone[0] = creamDone[1] = Job::Open;
  loopEffectPlaying = 0;

  if (!buildSceneImages()) return false;
  ToolBtnInit();
  buildCreamTools();
  if (!addTopButtons()) return false;
  for (KOBImage* button : panelButtons)
    if (!button) return false;
  if (!stickImage || !creamApplicator || !makeupHand || !faceCoat || !snapshotTexture) {
    engine::warn("MakeUp: a cream, its coat, the hand or the still picture could not be made");
    return false;
  }

  scheduleHideMore();
  KOBTimer::KOBScheduleOnce(this, &MakeUp::call_advertisement, kAdDialogDelay);
  return true;
}

// With a null parent the picture is made and placed but not added, which lets the caller choose
// its z or set it up first; with a parent it goes in at z 0. Returns null when the picture cannot
// be made, so callers test it.
KOBImage* MakeUp::stretchedImage(engine::Node* parent, const std::string& file, engine::Vec2 at) {
  KOBImage* image = KOBImage::imageAdd(file);
  if (!image) return nullptr;
  image->applyPosition(at.x * factorX(), at.y * factorY());
  applyStretch(image);
  if (parent) parent->addChild(image, 0);
  return image;
}

// Adds the background, the chair and her layer at the same z, so the order of the calls is the
// drawing order. The rows of kGirlParts stack in the same way inside her layer.
bool MakeUp::buildSceneImages() {
  background = stretchedImage(this, kBackground, kBackgroundAt);
  chair = stretchedImage(this, kChair, kChairAt);
  characterLayer = engine::Layer::create();
  if (!background || !chair || !characterLayer) {
    engine::warn("MakeUp: the background, the chair or the girl's layer could not be made");
    return false;
  }
  characterLayer->setPosition(kCharacterLayerAt.x * factorX(), kCharacterLayerAt.y * factorY());
  addChild(characterLayer, 0);

  for (const GirlPart& part : kGirlParts) {
    KOBImage* image = stretchedImage(characterLayer, part.file, part.at);
    if (!image) {
      engine::warn("MakeUp: the girl's picture %s could not be made", part.file);
      return false;
    }
    if (part.item == kLastItem) {
      image->applyAnchorPoint(kItem9Anchor.x, kItem9Anchor.y);
      // Replaces the scale that stretchedImage has just set, so the screen factors have to be
      // multiplied in again.
      image->applyScaleX(kItem9Scale * factorX());
      image->applyScaleY(kItem9Scale * factorY());
    }
    // Only rows that carry an item number are remembered; chageFun later changes or replaces the
    // picture through this array.
    if (isItem(part.item)) variantImages[part.item - kFirstItem] = image;
    if (std::string(part.file) == kFacePart) faceImage = image;
  }

  // Added after her layer at the same z, so this coat draws over her face. It starts invisible and
  // rubCream2 raises its alpha.
  faceCoat2 = stretchedImage(this, kFaceCoat2, kFaceCoat2At);
  KOBImage* leftPanel = stretchedImage(nullptr, kLeftPanel, kLeftPanelAt);
  KOBImage* rightPanel = stretchedImage(nullptr, kRightPanel, kRightPanelAt);
  if (!faceCoat2 || !leftPanel || !rightPanel) return false;
  faceCoat2->applyAlpha(0);
  addChild(leftPanel, kPanelZ);
  addChild(rightPanel, kPanelZ);
  return true;
}

// A button that cannot be made leaves its slot null and the loop goes on; init() then refuses the
// scene.
void MakeUp::ToolBtnInit() {
  for (int i = 0; i < kButtonCount; ++i) {
    KOBImage* button = KOBImage::imageAdd(kPanelButtons[i].file);
    if (!button) continue;
    button->applyPosition(kPanelButtons[i].at.x * factorX(), kPanelButtons[i].at.y * factorY());
    button->applyScale(meanFactor());
    addChild(button, kButtonZ);
    panelButtons[i] = button;
  }
  if (panelButtons[kHiddenButton9]) panelButtons[kHiddenButton9]->applyHidden(true);

  // Made without a parent so that they can be added at the buttons' z, above the panels, instead
  // of at z 0.
  stickImage = stretchedImage(nullptr, kStick, kHeldStart);
  creamApplicator = stretchedImage(nullptr, kApplicator, kHeldStart);
  if (creamApplicator) creamApplicator->applyAnchorPoint(kApplicatorAnchor.x, kApplicatorAnchor.y);
  for (KOBImage* held : {stickImage, creamApplicator})
    if (held) addChild(held, kButtonZ);

  makeupHand = stretchedImage(nullptr, kHand, kHandAt);
  if (makeupHand) {
    addChild(makeupHand, kButtonZ);
    makeupHand->applyHidden(true);
    const float period = KOBRandom::fetchBetween(kHandBobShortest, kHandBobLongest);
    // The jump has no net displacement, so the hand comes back to the same place after each bob
    // and does not drift however long it repeats. The period is drawn once per visit, between 1
    // and 1.5 s.
    makeupHand->applyAction(KOBRepeatForever::applyRepeatForever(
        KOBEaseBackInOut::applyAction(KOBJumpBy::applyJump(period, 0, 0, kHandBobHeight * factorY(), 1))));
  }
  lyingToolHint.build(this, kHand, kButtonZ + 1, kLyingHintRotation, meanFactor(),
                      kHandBobHeight * factorY());
  // The button is tested first, so the first-time hint is not asked for when there is no cream to
  // start the drag from.
  if (panelButtons[0] && takeFirstTimeHint(kMakeUpGestureHint)) {
    const engine::Vec2 cream = panelButtons[0]->fetchPosition();
    gestureHint.build(this, kHand, kButtonZ + 1, meanFactor(), kLyingHintRotation);
    gestureHint.showDrag({cream.x + kLyingHintOffset.x * factorX(), cream.y + kLyingHintOffset.y * factorY()},
                         {kHandAt.x * factorX(), kHandAt.y * factorY()}, kGestureHintDelay);
  }
}

// Prepares the three parts of cream 1's reveal: the brush that erases, the coat beneath and the
// still picture between the coat and the panels.
void MakeUp::buildCreamTools() {
  eraserBrush = engine::Sprite::create(kEraser);
  eraserBrush->setPosition(kEraserParked.x, kEraserParked.y);
  // The brush takes away what it is drawn over instead of adding its own picture; drawTexture
  // narrows this to the alpha channel.
  eraserBrush->setBlendFunc(engine::BlendFunc::ERASE);
  eraserBrush->setScale(kEraserScale * meanFactor());
  addChild(eraserBrush, kEraserZ);

  faceCoat = stretchedImage(nullptr, kFaceCoat, kFaceCoatAt);
  if (faceCoat) {
    faceCoat->applyAlpha(0);
    addChild(faceCoat, kFaceCoatZ);
  }

  const engine::Size window = engine::Director::getInstance()->getWinSize();
  snapshotTexture =
      engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
  snapshotTexture->setPosition(kSnapshotAt.x * factorX(), kSnapshotAt.y * factorY());
  snapshotTexture->setTag(kSnapshotTag);
  // Erasing lowers only the alpha and leaves the colours as they were, so the colours must be
  // multiplied by alpha when drawn. With premultiplied blending, erased spots would still add
  // their full colour.
  snapshotTexture->getSprite()->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
  addChild(snapshotTexture, kSnapshotZ);
}

KOBImage* MakeUp::heldImage(int cream) const { return cream == 0 ? stickImage : creamApplicator; }

// Returns 0 for a number that is not an item, which cannot be mistaken for a variant because those
// start at 1.
int MakeUp::fetchVariant(int item) const { return isItem(item) ? variantCounters[item - kFirstItem] : 0; }

KOBImage* MakeUp::fetchPanelButton(int index) const {
  return index >= 0 && index < kButtonCount ? panelButtons[index] : nullptr;
}

KOBImage* MakeUp::fetchVariantImage(int item) const {
  return isItem(item) ? variantImages[item - kFirstItem] : nullptr;
}

// ---- Touches ---------------------------------------------------------------------------------

void MakeUp::xtTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  lyingToolHint.cancel();
  // Once shown, the hint goes at the first touch; before that only a pick makes it unneeded.
  if (gestureHint.fetchPhase() == KOBGestureHint::Phase::Showing) gestureHint.dismiss();
  // The top buttons come first, and a touch they take picks nothing from the panel. A fresh pick
  // has already left the lying states, so the last call cannot act on it a second time.
  const bool topButtonTaken = touchTopButtons();
  if (!topButtonTaken && toolState == ToolState::Idle && (pickCream() || pickItem())) gestureHint.dismiss();
  takeLyingCream();
}

bool MakeUp::pickCream() {
  // The state is entered before buttonStart, which works out the cream from toolState. The still
  // picture is taken only while the job is open; a finished cream can be carried about but
  // uncovers nothing.
  if (KOBTouch::fetchHit(panelButtons[0], touchPoint)) {
    enterToolState(ToolState::Cream1Held);
    KOBActionEffects::applyButtonPop(panelButtons[0]);
    buttonStart();
    KOBSound::playEffect(kClickSound);
    if (creamDone[0] == Job::Open) {
      // An earlier lift off the face may have hidden the coat, so it is shown again before the
      // still covers it.
      if (faceCoat) faceCoat->applyHidden(false);
      reset();
    }
    return true;
  }
  if (KOBTouch::fetchHit(panelButtons[1], touchPoint)) {
    enterToolState(ToolState::Cream2Held);
    KOBSound::playEffect(kClickSound);
    KOBActionEffects::KOBEntryAction(panelButtons[1], 0.1f, 0.1f, KOBActionEffects::Squash);
    buttonStart();
    panelButtons[1]->applyScale(0);
    return true;
  }
  return false;
}

// Item n is tested against slot n - 1, which for item 9 is the hidden button in slot 8. The item's
// state shuts the panel until moverSet reopens it.
bool MakeUp::pickItem() {
  for (int n = kFirstItem; n <= kLastItem; ++n) {
    if (KOBTouch::fetchHit(panelButtons[n - 1], touchPoint)) {
      enterToolState(itemTapped(n));
      chageFun(n);
      return true;
    }
  }
  return false;
}

void MakeUp::takeLyingCream() {
  // Only the state changes here: the button is still hidden, the coat keeps its alpha and cream
  // 1's still picture keeps its erased parts, so rubbing goes on where it stopped.
  if (toolState == ToolState::Cream1Lying && KOBTouch::fetchHit(stickImage, touchPoint)) {
    enterToolState(ToolState::Cream1Held);
  } else if (toolState == ToolState::Cream2Lying && KOBTouch::fetchHit(creamApplicator, touchPoint)) {
    enterToolState(ToolState::Cream2Held);
  }
}

void MakeUp::xtTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  if (toolState == ToolState::Cream1Held) {
    rubCream1();
  } else if (toolState == ToolState::Cream2Held) {
    rubCream2();
  }
}

void MakeUp::xtTouchesEnded(const std::vector<engine::Touch*>& touches) {
  if (!storeTouchPoint(touches)) return;
  // faceTouched is 0 here when the cream has not met the face with its job open, so it goes home.
  // A cream completed during the move is already Returning and matches none of these tests, which
  // leaves its coat to fade undisturbed.
  if (toolState == ToolState::Cream1Held && faceTouched == 0) {
    currentTool = 0;
    buttonCompletion();
    if (faceCoat) faceCoat->applyHidden(true);
    snapshotTexture->clear(0, 0, 0, 0);
    eraserBrush->setPosition(kEraserParked.x, kEraserParked.y);
  }
  // Once an open job has touched the face, each lift leaves the cream lying, until a full coat
  // sets faceTouched back to 0.
  if (toolState == ToolState::Cream1Held && faceTouched == 1) enterToolState(ToolState::Cream1Lying);
  if (toolState == ToolState::Cream2Held && faceTouched == 0) {
    currentTool = 1;
    buttonCompletion();
    snapshotTexture->clear(0, 0, 0, 0);
    eraserBrush->setPosition(kEraserParked.x, kEraserParked.y);
  }
  if (toolState == ToolState::Cream2Held && faceTouched == 1) enterToolState(ToolState::Cream2Lying);
  // A cream left lying on the face blocks the rest of the scene until it is picked up again.
  if (toolState == ToolState::Cream1Lying || toolState == ToolState::Cream2Lying) {
    const engine::Vec2 at =
        (toolState == ToolState::Cream1Lying ? stickImage : creamApplicator)->fetchPosition();
    lyingToolHint.watch({at.x + kLyingHintOffset.x * factorX(), at.y + kLyingHintOffset.y * factorY()});
  }
}

// ---- Items -----------------------------------------------------------------------------------

void MakeUp::chageFun(int n) {
  if (!isItem(n)) return;
  const int i = n - kFirstItem;
  const ItemRow& row = kItems[i];
  const int v = nextVariant(variantCounters[i], row.lastVariant);
  variantCounters[i] = v;

  const std::string girlFile = withNumber(row.girlImage, v);
  if (row.change == Change::Readded) {
    // Taken out and put back last, so it draws above every other part of her.
    if (variantImages[i]) variantImages[i]->removeFromParent();
    variantImages[i] = stretchedImage(characterLayer, girlFile, row.readdedAt);
  } else if (variantImages[i]) {
    variantImages[i]->imageChange(girlFile);
  }

  // Items 3 to 8 replace the button in slots 2 to 7. Item 9 replaces slot 9 and leaves its hidden
  // tap button in slot 8 alone.
  const int slot = n == kLastItem ? kVisibleButton9 : n - 1;
  if (panelButtons[slot]) panelButtons[slot]->removeFromParent();
  // The button is built anew rather than given another file, so it stands at the row's buttonAt
  // and must be added again at the buttons' z.
  panelButtons[slot] =
      stretchedImage(nullptr, withNumber(row.buttonImage, previewNumber(row, v)), row.buttonAt);
  if (panelButtons[slot]) addChild(panelButtons[slot], kButtonZ);
  // The pop further down acts on slot n - 1, which for item 9 is the hidden button, so the visible
  // one gets its own.
  if (n == kLastItem) KOBActionEffects::applyButtonPop(panelButtons[slot]);

  addSparkle(n);
  playCompliment();
  KOBActionEffects::applyButtonPop(panelButtons[n - 1]);
  KOBTimer::KOBScheduleOnce(this, &MakeUp::moverSet, kItemLock);
}

// Called after the picture has been changed, so a row that names an item in sparkleOnItem follows
// the picture now in place. Other rows, or a missing picture, use the fixed sparkleAt.
void MakeUp::addSparkle(int n) {
  const ItemRow& row = kItems[n - kFirstItem];
  engine::Vec2 at{row.sparkleAt.x * factorX(), row.sparkleAt.y * factorY()};
  if (isItem(row.sparkleOnItem) && variantImages[row.sparkleOnItem - kFirstItem])
    at = variantImages[row.sparkleOnItem - kFirstItem]->getPosition();
  engine::ParticleSystem* sparkle = engine::ParticleSystem::create(row.sparkle);
  sparkle->setAutoRemoveOnFinish(true);  // a tap a second for an hour must not pile them up
  sparkle->setPosition(at.x, at.y);
  applyStretch(sparkle);
  addChild(sparkle, kSparkleZ);
}

void MakeUp::playCompliment() {
  // One half "so pretty", one quarter "i love it", one quarter nothing.
  if (KOBRandom::fetchBelow(2) == 0) {
    KOBSound::playEffect(kSoPretty);
  } else if (KOBRandom::fetchBelow(2) == 1) {
    KOBSound::playEffect(kILoveIt);
  }
}

// Can set Idle without looking at the current state: while an item state lasts, no pick is
// accepted and no cream is held, lying or returning.
void MakeUp::moverSet(float) { enterToolState(ToolState::Idle); }

// Stores the state and starts nothing; whoever enters an item state or Returning must also
// schedule the timer that leads back to Idle.
void MakeUp::enterToolState(ToolState state) { toolState = state; }

// ---- Creams ----------------------------------------------------------------------------------

void MakeUp::buttonStart() {
  // Cream1Held is 1 and Cream2Held is 2, so subtracting 1 gives the cream's index 0 or 1. Any
  // other state returns without effect.
  const int c = static_cast<int>(toolState) - 1;
  if (c != 0 && c != 1) return;
  // The hand points at the face only while this cream still has work to do.
  if (creamDone[c] == Job::Open && makeupHand) makeupHand->applyHidden(false);
  applyTopButtonsHidden();
  KOBActionEffects::KOBEntryAction(panelButtons[c], 0.1f, 0.1f, KOBActionEffects::Squash);
  KOBImage* held = heldImage(c);
  if (held) {
    held->applyHidden(false);
    // The cream jumps straight from its place off screen to the finger, before the first move
    // arrives.
    held->applyPosition(touchPoint.x, touchPoint.y);
  }
  if (panelButtons[c]) panelButtons[c]->applyHidden(true);
}

// Starts from opaque black so that the still covers fully, then draws the three layers from back
// to front. The coats, the hand and the panels are not drawn into it; a coat drawn here would show
// before it is rubbed on.
void MakeUp::reset() {
  snapshotTexture->clear(0, 0, 0, 1);
  snapshotTexture->begin();
  snapshotTexture->visit(background);
  snapshotTexture->visit(chair);
  snapshotTexture->visit(characterLayer);
  snapshotTexture->end();
}

void MakeUp::drawTexture() {
  const engine::ColorMask colours = snapshotTexture->getColorMask();
  // With only alpha writable, the brush makes holes and leaves the picture's colours untouched.
  // The former mask is put back afterwards, because the next reset() has to write colours too.
  snapshotTexture->setColorMask({false, false, false, true});
  snapshotTexture->begin();
  snapshotTexture->visit(eraserBrush);
  snapshotTexture->end();
  snapshotTexture->setColorMask(colours);
}

void MakeUp::rubCream1() {
  stickImage->applyPosition(touchPoint.x, touchPoint.y);
  // The tip, not the finger, is tested and erases: with factors of 1, a finger at (400, 500) works
  // at (380, 540).
  contactPoint = {touchPoint.x + kStickTipOffset.x * factorX(), touchPoint.y + kStickTipOffset.y * factorY()};
  const bool onFace = KOBTouch::fetchHit(faceCoat, contactPoint);
  // The first contact hides the hand and sets faceTouched, which from then on makes a lift leave
  // the cream on the face.
  if (onFace && faceTouched == 0 && creamDone[0] == Job::Open) {
    makeupHand->applyHidden(true);
    faceTouched = 1;
  }
  // Off the face, or with the job done, the cream just follows the finger without sound or coat.
  if (!onFace || creamDone[0] != Job::Open) return;
  loopSound(kCream1Sound, kCreamSoundTime);
  if (faceCoat->fetchAlpha() < kCoatFull) {
    faceCoat->applyAlpha(faceCoat->fetchAlpha() + kCoatStep);
    // The still picture gives way where the stick works, so the coat shows under the finger.
    eraserBrush->setPosition(contactPoint.x, contactPoint.y);
    drawTexture();
    return;
  }
  faceCoat->applyAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kCoatHold),
                                                   KOBFadeOut::applyFadeOut(kCoatFade), nullptr));
  // The coat is full. The flags are settled and the rest of the still is cleared so that the whole
  // coat shows while it holds and fades. currentTool is set before buttonCompletion, which reads
  // it.
  faceTouched = 0;
  creamDone[0] = Job::Done;
  snapshotTexture->clear(0, 0, 0, 0);
  currentTool = 0;
  buttonCompletion();
}

// Works without a still picture: the whole coat brightens evenly with each move on the face,
// wherever the finger rubs. The finger itself is the contact point, with no tip offset.
void MakeUp::rubCream2() {
  creamApplicator->applyPosition(touchPoint.x, touchPoint.y);
  // The face picture's box in characterLayer, compared with the scene point as it is.
  const bool onFace = KOBTouch::fetchHit(faceImage, touchPoint);
  if (onFace && faceTouched == 0 && creamDone[1] == Job::Open) {
    makeupHand->applyHidden(true);
    faceTouched = 1;
  }
  if (onFace && creamDone[1] == Job::Open) startLoopSound(kCream2Sound);
  // On or off the face, every move asks for the sound to stop a little later.
  KOBTimer::KOBScheduleOnce(this, &SalonScene::soundCheck, kCreamSoundTime);
  if (!onFace || creamDone[1] != Job::Open) return;
  if (faceCoat2->fetchAlpha() < kCoatFull) {
    faceCoat2->applyAlpha(faceCoat2->fetchAlpha() + kCoatStep);
    return;
  }
  faceCoat2->applyAction(KOBSequence::applySequence(KOBDelayTime::applyDelayTime(kCoatHold),
                                                    KOBFadeOut::applyFadeOut(kCoatFade), nullptr));
  // Cleared so that the next cream begins as one that has not touched the face.
  faceTouched = 0;
  creamDone[1] = Job::Done;
  currentTool = 1;
  buttonCompletion();
}

// Takes the cream from currentTool because toolState is overwritten with Returning here. That
// state refuses new picks, so currentTool still names the same cream when buttonEnd runs.
void MakeUp::buttonCompletion() {
  if (makeupHand) makeupHand->applyHidden(true);
  sendToolHome(heldImage(currentTool), panelButtons[currentTool]);
  enterToolState(ToolState::Returning);
  KOBTimer::KOBScheduleOnce(this, &MakeUp::buttonEnd, kToolReturnTime);
}

void MakeUp::buttonEnd(float) {
  enterToolState(ToolState::Idle);
  const engine::Vec2 parked{kHeldParked.x * factorX(), kHeldParked.y * factorY()};
  // The job's state goes along with the tool, and a true result brings the golden sparkle, at the
  // button of the cream just put back.
  if (putToolBack(heldImage(currentTool), panelButtons[currentTool], parked, creamDone[currentTool]))
    goldenParticle();
}

void MakeUp::goldenParticle() { celebrateJob(panelButtons[currentTool]); }

// ---- The host --------------------------------------------------------------------------------

void MakeUp::call_advertisement(float) {
  engine::log("Open Web View......");
  HostBridge::showAdDialog();
}
