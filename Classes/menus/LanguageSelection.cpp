/*
 * Builds the language overlay and carries out what the player taps on it. All the items share one
 * callback, which reads the item's tag: the close tag parks the overlay, a choosable language
 * number stores that language and presents a new title scene. The phase guards both ways out, so a
 * second tap after either is ignored. The globals changed here are shared with the screen beneath,
 * which reads them to decide what its back key does.
 */
#include "menus/LanguageSelection.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/MenuLayout.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "shared/SceneTable.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBScreen.h"
#include "toolkit/KOBSound.h"
#include "toolkit/KOBString.h"
#include "toolkit/KOBTimer.h"

namespace {

namespace layout = menus::language;

constexpr const char* kBackgroundPicture = layout::kBackdrop.file;
constexpr const char* kBoxPicture = layout::kBox.file;
constexpr const char* kClosePicture = layout::kClose.file;
constexpr const char* kClickSound = "other button.ogg";
constexpr uint8_t kBackgroundOpacity = layout::kBackdropOpacity;
constexpr float kLanguageScale = layout::kFlagScale;
constexpr float kCloseX = layout::kClose.x, kCloseY = layout::kClose.y;

}  // namespace

engine::Scene* LanguageSelection::scene() {
  LanguageSelection* layer = create();
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

LanguageSelection* LanguageSelection::create() { return createWithInit(new LanguageSelection()); }

engine::Vec2 LanguageSelection::gridPosition(int language) {
  if (language < 0 || language >= kLanguageCount) language = 0;
  return {layout::kColumns[language % 3], layout::kRows[language / 3]};
}

// x and y are design points and are scaled to the window here, so callers pass layout values
// unchanged. The tag must be set because Button_TouchMethod has nothing else to tell the items
// apart.
KOBButton* LanguageSelection::addButton(KOBButtonImage* item, float x, float y, float scale, int tag) {
  item->applyScale(scale);
  item->setTag(tag);
  return KOBButton::btnAdd(item, this, x * screenFactorX_, y * screenFactorY_);
}

bool LanguageSelection::init() {
  if (!engine::Layer::init()) return false;

  windowSize_ = engine::Director::getInstance()->getWinSize();
  screenFactorX_ = KOBScreen::fetchFactorX();
  screenFactorY_ = KOBScreen::fetchFactorY();

  setTouchEnabled(true);
  setKeypadEnabled(true);
  HostBridge::hideMore();

  // The dimming backdrop swallows every touch that lands on it, so nothing beneath reacts.
  backgroundItem_ = KOBButtonImage::imageAdd(kBackgroundPicture, kBackgroundPicture, this,
                                             &LanguageSelection::Button_TouchMethod);
  // Only the backdrop's own pictures are dimmed: the opacity of a node also fades its children, and
  // the box sits on the backdrop as a child.
  for (engine::Sprite* picture : {backgroundItem_->getNormalImage(), backgroundItem_->getSelectedImage()})
    if (picture) picture->setOpacity(kBackgroundOpacity);
  backgroundButton_ = addButton(backgroundItem_, layout::kBackdrop.x, layout::kBackdrop.y, 1, kBackgroundTag);

  // The box is a child of the backdrop item, so its centre is given in the backdrop's own
  // coordinates, not in those of the screen.
  const engine::Size backdrop = backgroundItem_->getContentSize();
  KOBImage::imageAdd(backgroundItem_, kBoxPicture, backdrop.width / 2, backdrop.height / 2);

  closeItem_ =
      KOBButtonImage::imageAdd(kClosePicture, kClosePicture, this, &LanguageSelection::Button_TouchMethod);
  closeButton_ = addButton(closeItem_, kCloseX, kCloseY, 1, kCloseTag);

  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string picture = KOBString::stringWithFormat("Language_%d.png", language)->fetchstring();
    languageItems_[language] =
        KOBButtonImage::imageAdd(picture, picture, this, &LanguageSelection::Button_TouchMethod);
    const engine::Vec2 at = gridPosition(language);
    // The tag is the language number itself, which is why the callback can hand it straight to
    // choose(). The close and backdrop tags, 1001 and 1000, lie well above the highest number, 10.
    languageButtons_[language] = addButton(languageItems_[language], at.x, at.y, kLanguageScale, language);
  }

  // Hides it a second time because the opener may still have a showMore waiting. Level_Screen runs
  // one 0.5 s after it is built: an overlay opened at 0.4 s is hidden at once, shown again by that
  // timer at 0.5 s and hidden for good by this one at 0.9 s.
  KOBTimer::KOBScheduleOnce(this, &LanguageSelection::hideMore, 0.5f);
  return true;
}

void LanguageSelection::hideMore(float) { HostBridge::hideMore(); }

void LanguageSelection::Button_TouchMethod(engine::Ref* item) {
  if (phase_ != Phase::Open) return;
  auto* node = dynamic_cast<engine::Node*>(item);
  if (!node) return;
  const int tag = node->getTag();
  if (tag == kCloseTag) {
    close();
  } else if (tag >= kFirstChoosableLanguage && tag <= kLastChoosableLanguage) {
    choose(tag);
  }
  // The backdrop (and anything else) does nothing.
}

// The overlay is moved away, not removed, so the phase is what makes it deaf to further taps.
// Clearing the two flags tells the opener that nothing is open over it: the next back key on
// Level_Screen then goes to the title.
void LanguageSelection::close() {
  enterPhase(Phase::Closed);
  chk_lang_page = 0;
  isOpenMore = 0;
  KOBSound::playEffect(kClickSound);
  setPosition(kParkedX, kParkedY);
  if (is_main_screen) {
    engine::log("showmore called.....");
    HostBridge::showMore();
  } else {
    engine::log("Hidemore called.....");
    HostBridge::hideMore();
  }
  // Depends on who opened the overlay: Level_Screen sets which_screen to 10, so closing over that
  // screen does not send this.
  if (which_screen == 1) HostBridge::mainScreenTrue();
}

void LanguageSelection::choose(int language) {
  enterPhase(Phase::LanguageChosen);
  engine::KeyValueStore& store = engine::Services::store();
  KOBSound::playEffect(kClickSound);
  // Set before the title is built further down, so that screens built from here on read the new
  // language, as Level_Screen does when it decides which way its back button points.
  LanguageID = language;
  store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
  store.flush();
  store.setIntegerForKey(languagekeys::MyLanguageCode, language);
  store.flush();
  setPosition(kParkedX, kParkedY);
  HostBridge::call_multilang(language);
  store.setIntegerForKey(languagekeys::IsSeTLanguageManually, 1);
  store.flush();
  store.setIntegerForKey(languagekeys::LanguageTag, language);
  store.flush();
  engine::Scene* title = scenes::startScreen();
  if (!title) {
    engine::warn("LanguageSelection: the title screen could not be built; staying here");
    enterPhase(Phase::Open);
    return;
  }
  KOBNavigation::presentView(title);
}

void LanguageSelection::enterPhase(Phase phase) { phase_ = phase; }

void LanguageSelection::logTouchEnded(engine::Vec2 point) {
  engine::log("X==%f ,%f", static_cast<double>(point.x), static_cast<double>(point.y));
}
