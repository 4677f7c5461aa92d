/*
 * Drives the language overlay with simulated touches over the two screens that open it, and checks
 * its layout, what a choice stores, what it tells the host and how it closes. One test builds the
 * overlay directly; the others go through openOverTheTitle() or openOverTheSalonChooser(), which
 * press the opener's own button, take the overlay from that screen's global (multi or multi1) and
 * clear the records, so that expectations see only what follows. Time moves only when a test steps
 * it, so a delayed call is checked by looking before and after it is due. The overlay and its
 * openers also share globals such as LanguageID, isOpenMore and is_main_screen, which the tests
 * read or set directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/MenuItemImage.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/LanguageSelection.h"
#include "menus/Level_Screen.h"
#include "menus/MenuFixture.h"
#include "menus/MenuFixtureHelpers.h"
#include "menus/Start_Screen.h"
#include "shared/Globals.h"
#include "shared/LanguageResolution.h"

namespace {

using engine::StoreEvent;
using engine::StoreOp;
using menutest::MenuFixture;
using menutest::spriteShowing;
using Methods = std::vector<std::string>;

// A close tap lands within 5 units of the point that opens the overlay on the title, so there it
// also proves that the title's button beneath does not answer.
constexpr float kCloseX = 620, kCloseY = 850;

class LanguageSelectionTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The observer holds this fixture's pointer and is set after the base setup, so writes made by
    // that setup are not recorded.
    store.setObserver([this](const StoreEvent& event) { storeEvents.push_back(event); });
  }
  void TearDown() override {
    // Dropped first, so that no write during the base teardown reaches storeEvents.
    store.setObserver(nullptr);
    MenuFixture::TearDown();
  }
  // The title screen with its language selection open, as the player opens it.
  void openOverTheTitle() {
    show(Start_Screen::scene());
    advance(1.0);
    tap(625, 850);
    advance(1.0);  // opened after 0.3 s, and its own delayed call is made
    selection = dynamic_cast<LanguageSelection*>(multi.get());
    // A failed ASSERT leaves only this helper: the test would go on with a null selection and
    // uncleared records.
    ASSERT_NE(selection, nullptr);
    clearRecords();
  }
  // The salon chooser with its language selection open.
  void openOverTheSalonChooser() {
    show(Level_Screen::scene());
    advance(1.0);
    touchDown(600, 600);
    stepFrames(1);
    touchUp(600, 600);
    // Long enough for the overlay to open (within 0.35 s) and to make its second hideMore half a
    // second later; a shorter wait would let that call slip in after clearRecords().
    advance(1.0);
    selection = dynamic_cast<LanguageSelection*>(multi1.get());
    ASSERT_NE(selection, nullptr);
    clearRecords();
  }
  // Tests compare whole lists or read front(), so anything left from opening the overlay would
  // shift their results.
  void clearRecords() {
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
    storeEvents.clear();
  }
  // Asks the overlay for the position, so taps follow a changed grid; the coordinates themselves
  // are pinned by the grid test.
  void tapLanguage(int language) {
    const engine::Vec2 at = LanguageSelection::gridPosition(language);
    tap(at.x, at.y);
  }
  std::vector<StoreEvent> storeEvents;
  // Borrowed from the opener's global. After a choice has restarted the title it must be fetched
  // again before use.
  LanguageSelection* selection = nullptr;
};

// Three to a row, with two in the last. Language 7 is in row 2, column 1, at (380, 400). The last
// row is 160 below the one before it, not 170, so equal steps would fail here.
TEST_F(LanguageSelectionTest, GridPlacesTheElevenLanguagesRowByRow) {
  const float expected[11][2] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                 {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
  openOverTheTitle();
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    engine::Sprite* picture = spriteShowing(selection, "Language_" + std::to_string(i) + ".png");
    ASSERT_NE(picture, nullptr);
    // The position is read from the item's parent, while tag and scale are on the item itself,
    // hence the climb from picture to item to holder.
    auto* item = dynamic_cast<engine::MenuItemImage*>(picture->getParent());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), i);
    EXPECT_FLOAT_EQ(item->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(item->getParent()->getPositionX(), expected[i][0]);
    EXPECT_FLOAT_EQ(item->getParent()->getPositionY(), expected[i][1]);
  }
}

TEST_F(LanguageSelectionTest, TheBackdropIsDimmedButTheBoxOnItIsNot) {
  openOverTheTitle();
  engine::Sprite* box = spriteShowing(selection, "PopUp_Box.png");
  ASSERT_NE(box, nullptr);
  auto* backdrop = dynamic_cast<engine::MenuItemImage*>(box->getParent());
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(backdrop->getTag(), LanguageSelection::kBackgroundTag);
  // The box is a child of the backdrop item, so the dimming to 150 of 255 is expected on the
  // item's normal image alone; the item stays at 255.
  EXPECT_EQ(backdrop->getNormalImage()->getOpacity(), 150);
  EXPECT_EQ(box->getOpacity(), 255);
  EXPECT_EQ(backdrop->getOpacity(), 255);
  EXPECT_FLOAT_EQ(box->getPositionX(), 384);
  EXPECT_FLOAT_EQ(box->getPositionY(), 512);
}

TEST_F(LanguageSelectionTest, BuildHidesMoreAndAgainAfterHalfASecond) {
  show(Start_Screen::scene());
  host.clearCalls();
  auto* overlay = LanguageSelection::create();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(hostMethods(), (Methods{"hideMore"}));
  layerOf<Start_Screen>()->addChild(overlay, 500000);
  host.clearCalls();
  // Still quiet at 0.45 s; the next 0.1 s reaches 0.55 s and so passes the half second.
  advance(0.45);
  EXPECT_TRUE(hostMethods().empty());
  advance(0.1);
  EXPECT_EQ(hostMethods(), (Methods{"hideMore"}));
}

TEST_F(LanguageSelectionTest, ChoosingArabicOnTheSalonChooserStoresItFlushedAndRestartsOnTheArabicTitle) {
  openOverTheSalonChooser();
  tapLanguage(8);
  EXPECT_EQ(LanguageID, 8);
  // Every write is followed by a flush, in this order.
  ASSERT_EQ(storeEvents.size(), 8u);
  const char* keys[] = {languagekeys::IsLocalAppLanguage, languagekeys::MyLanguageCode,
                        languagekeys::IsSeTLanguageManually, languagekeys::LanguageTag};
  const engine::StoreValue values[] = {true, 8, 1, 8};
  // Pair i occupies events 2i and 2i + 1: for LanguageTag, i is 3, so its Set is event 6 and its
  // Flush event 7.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(storeEvents[2 * i].op, StoreOp::Set);
    EXPECT_EQ(storeEvents[2 * i].key, keys[i]);
    EXPECT_EQ(storeEvents[2 * i].value, values[i]);
    EXPECT_EQ(storeEvents[2 * i + 1].op, StoreOp::Flush);
  }
  // Only the first call is pinned, because building the new title makes host calls of its own.
  EXPECT_EQ(hostMethods().front(), "call_multilang");
  EXPECT_EQ(host.calls().front().args, (std::vector<std::string>{"8"}));
  EXPECT_EQ(sound.playedEffects().front(), "other button.ogg");
  EXPECT_FLOAT_EQ(selection->getPositionX(), LanguageSelection::kParkedX);

  stepFrames(1);
  Start_Screen* title = layerOf<Start_Screen>();
  ASSERT_NE(title, nullptr);
  EXPECT_NE(spriteShowing(title, "vd_title_arabic.png"), nullptr);
  EXPECT_EQ(director()->getSceneDepth(), 1u);

  // A new start on a French device: the choice wins.
  device.setLanguage("fr");
  // The shared globals are reset, so the 8 expected below has to come back from the store, ahead
  // of the device's French.
  resetSharedGlobals();
  restartDirector();
  show(Start_Screen::scene());
  EXPECT_EQ(LanguageID, 8);
  EXPECT_NE(spriteShowing(layerOf<Start_Screen>(), "vd_title_arabic.png"), nullptr);
}

TEST_F(LanguageSelectionTest, ChoosingTheLanguageAlreadyActiveStillRestartsOnTheTitle) {
  device.setLanguage("en");
  openOverTheTitle();
  Start_Screen* before = layerOf<Start_Screen>();
  tapLanguage(10);
  stepFrames(1);
  Start_Screen* after = layerOf<Start_Screen>();
  ASSERT_NE(after, nullptr);
  // The old title may be gone by now, so before is compared as an address and not followed.
  EXPECT_NE(after, before);
  EXPECT_NE(spriteShowing(after, "MainScreen_Halloween-lumi-salon.png"), nullptr);
}

TEST_F(LanguageSelectionTest, EachButtonChoosesItsOwnLanguage) {
  for (int language = 0; language <= 10; ++language) {
    SCOPED_TRACE(language);
    openOverTheTitle();
    EXPECT_EQ(selection->fetchPhase(), LanguageSelection::Phase::Open);
    tapLanguage(language);
    // Read before the next frame, in which the new title replaces the screen holding this overlay.
    EXPECT_EQ(selection->fetchPhase(), LanguageSelection::Phase::LanguageChosen);
    EXPECT_EQ(LanguageID, language);
    EXPECT_EQ(store.getIntegerForKey(languagekeys::LanguageTag), language);
    EXPECT_EQ(store.getIntegerForKey(languagekeys::MyLanguageCode), language);
    stepFrames(1);
  }
}

struct CloseCase {
  const char* name;
  bool overTitle;
  std::vector<std::string> calls;
};

class LanguageSelectionCloseTest : public LanguageSelectionTest,
                                   public ::testing::WithParamInterface<CloseCase> {};

TEST_P(LanguageSelectionCloseTest, CloseParksTheOverlayAndTellsTheHostWhatTheScreenBeneathNeeds) {
  const CloseCase& c = GetParam();
  if (c.overTitle) {
    openOverTheTitle();
  } else {
    openOverTheSalonChooser();
  }
  // Taken before the tap, to show that closing moves the overlay away but leaves it attached to
  // the same parent.
  engine::Node* opener = selection->getParent();
  tap(kCloseX, kCloseY);
  EXPECT_EQ(hostMethods(), c.calls);
  EXPECT_EQ(log.lines.front(), "showmore called.....");
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(chk_lang_page, 0);
  EXPECT_FLOAT_EQ(selection->getPositionX(), LanguageSelection::kParkedX);
  EXPECT_FLOAT_EQ(selection->getPositionY(), LanguageSelection::kParkedY);
  EXPECT_EQ(selection->getParent(), opener);
  EXPECT_TRUE(storeEvents.empty());
  EXPECT_EQ(selection->fetchPhase(), LanguageSelection::Phase::Closed);
}

INSTANTIATE_TEST_SUITE_P(Openers, LanguageSelectionCloseTest,
                         ::testing::Values(CloseCase{"Title", true, {"showMore", "mainScreenTrue"}},
                                           CloseCase{"SalonChooser", false, {"showMore"}}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// The parked overlay is still a child of the chooser; the key leaves for the title because closing
// has set chk_lang_page back to 0.
TEST_F(LanguageSelectionTest, AfterClosingTheSalonChoosersBackKeyFindsNothingOpenAndGoesToTheTitle) {
  openOverTheSalonChooser();
  tap(kCloseX, kCloseY);
  host.clearCalls();
  backKey();
  stepFrames(1);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
}

// Being parked does not stop the overlay from hearing keys. The title answers with getInstance,
// then the overlay adds hideMore, which depends on is_main_screen being false when the key
// arrives.
TEST_F(LanguageSelectionTest, AClosedOverlayRepeatsItsBackKeyStepsOnTheOpener) {
  openOverTheTitle();
  tap(kCloseX, kCloseY);
  is_main_screen = false;  // as over a screen without the more-games button
  host.clearCalls();
  sound.clearCalls();
  backKey();
  EXPECT_EQ(hostMethods(), (Methods{"getInstance", "hideMore"}));
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 3u);  // twice by the title, once here
}

TEST_F(LanguageSelectionTest, TheBackdropTakesEveryTouchAndDoesNothing) {
  openOverTheTitle();
  tap(20, 20);     // the backdrop outside the box
  tap(740, 1000);  // the backdrop over the title's language button
  tap(384, 160);   // the box, below the buttons
  // Outlasts the 0.3 s before a button's action runs, so a touch that had reached the title's
  // button would show up in the checks.
  advance(0.5);
  EXPECT_TRUE(hostMethods().empty());
  EXPECT_TRUE(sound.calls().empty());
  EXPECT_TRUE(storeEvents.empty());
  EXPECT_FLOAT_EQ(selection->getPositionX(), 0);
  EXPECT_FALSE(log.contains("Lumi Salon....called in button tap"));
}

}  // namespace
