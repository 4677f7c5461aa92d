#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/LanguageSelection.h"
#include "menus/Level_Screen.h"
#include "menus/MenuFixture.h"
#include "menus/MenuFixtureHelpers.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "support/SceneStandIns.h"

namespace {

using menutest::MenuFixture;
using menutest::spriteShowing;
using Methods = std::vector<std::string>;

// The spa and make-up points serve twice: as touch targets and as the positions where the two
// pictures must come to rest.
constexpr float kSpaX = 240, kSpaY = 750;
constexpr float kMakeUpX = 509, kMakeUpY = 330;
constexpr float kBackX = 600, kBackY = 875;
constexpr float kMiniGameX = 600, kMiniGameY = 740;
constexpr float kLanguageX = 600, kLanguageY = 600;

class LevelScreenTest : public MenuFixture {
 protected:
  // Returns after a single frame, with the entrance barely begun and the host calls of the build
  // still recorded, for tests that look at either.
  void showChooser() {
    show(Level_Screen::scene());
    chooser = layerOf<Level_Screen>();
    ASSERT_NE(chooser, nullptr);
  }
  void showChooserAtRest() {
    showChooser();
    // One second outlasts both the entrance, finished by 0.6 s, and the showMore due at half a
    // second, so neither disturbs the cleared records.
    advance(1.0);
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
  }
  // Returns with the overlay already built: 0.35 s covers the pause between touch and action. A
  // failed ASSERT here ends the helper, not the test.
  void openMiniGameChooser() {
    touchDown(kMiniGameX, kMiniGameY);
    stepFrames(1);
    touchUp(kMiniGameX, kMiniGameY);
    advance(0.35);
    ASSERT_NE(mini5.get(), nullptr);
  }
  void openLanguageSelection() {
    touchDown(kLanguageX, kLanguageY);
    stepFrames(1);
    touchUp(kLanguageX, kLanguageY);
    advance(0.35);
    ASSERT_NE(multi1.get(), nullptr);
  }
  // One frame lets the message be handled. A scene change it asks for may need another, so callers
  // that look for the title step again.
  void hostMessage() {
    messages.post(HostBridge::kChangeLabelSelector);
    stepFrames(1);
  }
  // Borrowed from the running scene. Once the title has taken over, compare it at most, and do not
  // follow it.
  Level_Screen* chooser = nullptr;
};

TEST_F(LevelScreenTest, BuildRequestsAnInterstitialAndTellsTheHostThenShowsMoreAfterHalfASecond) {
  showChooser();
  // Guards the indexes below, which would read past the end of a shorter list; the exact count is
  // checked after them.
  ASSERT_GE(host.calls().size(), 3u);
  EXPECT_EQ(host.calls()[0].kind, engine::HostEvent::Kind::OpenUrl);
  EXPECT_EQ(host.calls()[0].url, std::string("admob") + settings::AdUnitMain);
  EXPECT_EQ(host.calls()[1].method, "showMore");
  EXPECT_EQ(host.calls()[2].method, "mainScreenFalse");
  EXPECT_EQ(host.calls().size(), 3u);
  EXPECT_EQ(which_screen, 10);
  EXPECT_TRUE(is_main_screen);
  // Exactly one registration: with a second, one host message would be handled twice.
  EXPECT_EQ(messages.liveSelectorCount(HostBridge::kChangeLabelSelector), 1u);

  host.clearCalls();
  // Quiet at 0.4 s, then called by 0.6 s, which brackets the half second.
  advance(0.4);
  EXPECT_TRUE(hostMethods().empty());
  advance(0.2);
  EXPECT_EQ(hostMethods(), (Methods{"showMore"}));
}

TEST_F(LevelScreenTest, TheTwoChoicesGrowFromNothingWhileTurningOnce) {
  showChooser();
  for (const char* file : {"Level_spa-view.png", "Level_makeup.png"}) {
    engine::Sprite* choice = spriteShowing(chooser, file);
    ASSERT_NE(choice, nullptr) << file;
    EXPECT_EQ(choice->getLocalZOrder(), 5);
    // Not compared with zero, since show() has already stepped one frame of the growth.
    EXPECT_LT(choice->getScale(), 0.1f);
  }
  advance(0.6);
  engine::Sprite* spa = spriteShowing(chooser, "Level_spa-view.png");
  engine::Sprite* makeUp = spriteShowing(chooser, "Level_makeup.png");
  EXPECT_FLOAT_EQ(spa->getScale(), 1);
  // The full turn ends at 360 and is not brought back to 0.
  EXPECT_NEAR(spa->getRotation(), 360, 0.01);
  EXPECT_FLOAT_EQ(spa->getPositionX(), kSpaX);
  EXPECT_FLOAT_EQ(spa->getPositionY(), kSpaY);
  EXPECT_FLOAT_EQ(makeUp->getPositionX(), kMakeUpX);
  EXPECT_FLOAT_EQ(makeUp->getPositionY(), kMakeUpY);
  // Above the two choices, which are at 5.
  EXPECT_EQ(spriteShowing(chooser, "Level_back-button.png")->getLocalZOrder(), 15);
}

// In a right-to-left language the back arrow points right, against the way the child reads.
TEST_F(LevelScreenTest, TheBackArrowPointsAgainstTheWayTheLanguageReads) {
  for (const int language : {10, 2, 8}) {
    SCOPED_TRACE("language " + std::to_string(language));
    // The choice is stored as if made by hand and resolved before the chooser is built, so each
    // pass gets a chooser made for its own language. Only 8 expects a flipped arrow; 10 and 2 do
    // not.
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", language);
    resolveLanguageID();
    showChooser();
    EXPECT_EQ(spriteShowing(chooser, "Level_back-button.png")->isFlipX(), language == 8);
    for (const char* other : {"Level_spa-view.png", "Level_makeup.png", "MiniGame_Button.png"})
      EXPECT_FALSE(spriteShowing(chooser, other)->isFlipX()) << other;
  }
}

struct ChoiceCase {
  const char* name;
  float x, y;
  void (*standIn)(testsupport::SceneFactory);
  Level_Screen::Phase chosen;
};

class LevelScreenChoiceTest : public LevelScreenTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelScreenChoiceTest, ATouchDownOnAChoicePresentsItsSceneAfterAShortPause) {
  const ChoiceCase& c = GetParam();
  engine::Scene* salon = nullptr;
  // The factory notes the scene it builds, so salon stays null until the chooser asks for one. It
  // captures a local by reference, which holds because the fixture's teardown installs the game's
  // own factories again.
  c.standIn([&salon] { return salon = standInScene(); });
  showChooserAtRest();
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::Choosing);
  touchDown(c.x, c.y);
  stepFrames(1);  // answers as the finger goes down
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"other button.ogg"}));
  EXPECT_EQ(chooser->fetchPhase(), c.chosen);
  // Nothing is built at 0.2 s and the scene is running by 0.35 s, so the pause ends between the
  // two.
  advance(0.2);
  EXPECT_EQ(salon, nullptr);
  advance(0.15);
  ASSERT_NE(salon, nullptr);
  EXPECT_EQ(running(), salon);
  // A depth of 1 shows that the salon replaced the chooser and was not pushed on top of it.
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

TEST_P(LevelScreenChoiceTest, WhenTheSalonSceneCannotBeBuiltTheChoiceLogsAndStays) {
  const ChoiceCase& c = GetParam();
  // The cast gives the lambda the factory's return type; a bare nullptr would not convert.
  c.standIn([] { return static_cast<engine::Scene*>(nullptr); });
  showChooserAtRest();
  engine::Scene* before = running();
  touchDown(c.x, c.y);
  stepFrames(1);
  touchUp(c.x, c.y);
  advance(0.5);
  EXPECT_EQ(running(), before);
  size_t notBuilt = 0;
  // The comparison adds 0 or 1, so this counts lines that hold the text. One touch must log one
  // failure, not one for each frame spent waiting.
  for (const std::string& line : log.lines) notBuilt += line.find("could not be built") != std::string::npos;
  EXPECT_EQ(notBuilt, 1u);
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::Choosing) << "it can be chosen again";
}

INSTANTIATE_TEST_SUITE_P(Choices, LevelScreenChoiceTest,
                         ::testing::Values(ChoiceCase{"Spa", kSpaX, kSpaY, testsupport::standInPhase1,
                                                      Level_Screen::Phase::SpaChosen},
                                           ChoiceCase{"MakeUp", kMakeUpX, kMakeUpY,
                                                      testsupport::standInMakeUp,
                                                      Level_Screen::Phase::MakeUpChosen}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(LevelScreenTest, ATouchedChoiceTipsToMinusTenDegreesAndBackWhilePulsing) {
  // The chooser stays up for the whole turn: the spa scene cannot be built here.
  testsupport::standInPhase1([] { return static_cast<engine::Scene*>(nullptr); });
  showChooserAtRest();
  engine::Sprite* spa = spriteShowing(chooser, "Level_spa-view.png");
  touchDown(kSpaX, kSpaY);
  stepFrames(1);
  advance(0.2);
  // These are absolute angles: the entrance left the spa at 360, yet it tips to -10 and settles at
  // 0. The half degree of tolerance allows for a frame that does not fall exactly on the turning
  // point.
  EXPECT_NEAR(spa->getRotation(), -10, 0.5);
  EXPECT_LT(spa->getScale(), 1.0f);  // the pulse
  advance(0.25);
  EXPECT_NEAR(spa->getRotation(), 0, 0.01);
  EXPECT_NEAR(spa->getScale(), 1, 1e-3);
}

// Unlike the back key, which acts in the frame it arrives, the button waits out its pause first.
// Neither way of leaving costs an interstitial.
TEST_F(LevelScreenTest, BackButtonReturnsToTheTitle) {
  showChooserAtRest();
  touchDown(kBackX, kBackY);
  stepFrames(1);
  advance(0.35);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
  EXPECT_EQ(interstitials(), 0u);
}

// A button touched while another's choice waits pops and sounds, but the first choice wins: the
// spa is not presented over the mini-game chooser that was chosen first, nor the title over it.
TEST_F(LevelScreenTest, AButtonTouchedWhileAChoiceWaitsOnlyPopsAndSounds) {
  engine::Scene* salon = nullptr;
  testsupport::standInPhase1([&salon] { return salon = standInScene(); });
  showChooserAtRest();
  // This tap sets the phase and the two after it must not change it, although all three sound.
  tap(kMiniGameX, kMiniGameY);
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::MiniGamesChosen);
  tap(kSpaX, kSpaY);
  tap(kBackX, kBackY);
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::MiniGamesChosen);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>(3, "other button.ogg")));
  // Outlasts all three pauses, so a spa or title wrongly queued behind the first choice would have
  // appeared by now.
  advance(0.5);
  EXPECT_NE(mini5.get(), nullptr);
  EXPECT_EQ(salon, nullptr);
  EXPECT_EQ(layerOf<Level_Screen>(), chooser);
  // Opening the overlay ends the choice, and the chooser accepts a new one.
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::Choosing);
}

// Leaving is one-way: two back keys in one frame (or a key and the host's message) build one title.
TEST_F(LevelScreenTest, TwoWaysOutInOneFrameBuildOneTitle) {
  showChooserAtRest();
  // Both keys are queued before the frame is stepped, so the second is heard while the change
  // asked for by the first is still pending.
  director()->getKeypadDispatcher()->queueBackKey();
  director()->getKeypadDispatcher()->queueBackKey();
  stepFrames(1);
  EXPECT_EQ(chooser->fetchPhase(), Level_Screen::Phase::Leaving);
  hostMessage();
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
  // Counts titles built rather than shown: a second one would log its init even if it never ran.
  EXPECT_EQ(log.count("Lumi Salon....init"), 1u);
}

TEST_F(LevelScreenTest, BackWithNothingOpenGoesToTheTitleWithoutAnInterstitial) {
  showChooserAtRest();
  backKey();
  stepFrames(1);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
  EXPECT_EQ(interstitials(), 0u);
}

// Two keys in a row: the first finds the marks 1 and 500, closes the overlay, pays one
// interstitial and resets both to 0; the second finds them cleared and leaves.
TEST_F(LevelScreenTest, BackWithTheMiniGameChooserOpenClosesItWithOneInterstitialAndStays) {
  showChooserAtRest();
  openMiniGameChooser();
  EXPECT_EQ(isOpenMore, 1);
  EXPECT_EQ(chk_lang_page, 500);
  EXPECT_EQ(mini5->getLocalZOrder(), Level_Screen::kOverlayZ);
  // Drops earlier openings of URLs, so the count of 1 belongs to this key alone.
  host.clearCalls();

  backKey();
  stepFrames(1);
  EXPECT_EQ(interstitials(), 1u);
  EXPECT_EQ(mini5.get(), nullptr);
  EXPECT_EQ(layerOf<Level_Screen>(), chooser);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(chk_lang_page, 0);

  backKey();  // nothing open now
  stepFrames(1);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
}

// Follows the same path as the mini-game chooser, except that closing the language selection costs
// no interstitial.
TEST_F(LevelScreenTest, BackWithTheLanguageSelectionOpenClosesItAndStays) {
  showChooserAtRest();
  openLanguageSelection();
  EXPECT_EQ(chk_lang_page, 500);
  host.clearCalls();
  backKey();
  stepFrames(1);
  EXPECT_EQ(multi1.get(), nullptr);
  EXPECT_EQ(chk_lang_page, 0);
  EXPECT_EQ(interstitials(), 0u);
  EXPECT_EQ(layerOf<Level_Screen>(), chooser);
}

// The marks are set before the chooser is built, because its build has to clear them. If they
// survived, the first back key would be spent on closing an overlay that is not there.
TEST_F(LevelScreenTest, AChooserOpenedOnTheTitleLeavesNothingOpenOnANewSalonChooser) {
  chk_lang_page = 500;  // what a mini-game chooser built on the title leaves behind
  isOpenMore = 1;
  showChooserAtRest();
  backKey();
  stepFrames(1);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
  EXPECT_EQ(interstitials(), 0u);
}

// The logged line shows that the message was handled; the title appears after the extra frame.
TEST_F(LevelScreenTest, HostMessageWithNothingOpenReturnsToTheTitle) {
  showChooserAtRest();
  hostMessage();
  EXPECT_EQ(log.count("Tested OK"), 1u);
  stepFrames(1);
  EXPECT_NE(layerOf<Start_Screen>(), nullptr);
}

TEST_F(LevelScreenTest, HostMessageWithTheMiniGameChooserOpenClosesItAndStays) {
  showChooserAtRest();
  openMiniGameChooser();
  hostMessage();
  stepFrames(1);
  EXPECT_EQ(mini5.get(), nullptr);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(layerOf<Level_Screen>(), chooser);
  EXPECT_EQ(log.count("Tested OK"), 1u);
}

TEST_F(LevelScreenTest, AHostMessageAfterTheChooserIsGoneIsDropped) {
  showChooserAtRest();
  backKey();
  // The chooser must have been replaced before the message is posted, otherwise it would still
  // answer.
  stepFrames(2);
  Start_Screen* title = layerOf<Start_Screen>();
  ASSERT_NE(title, nullptr);
  hostMessage();
  stepFrames(1);
  // The same pointer as before means that the message did not build a second title.
  EXPECT_EQ(layerOf<Start_Screen>(), title);
  EXPECT_FALSE(log.contains("Tested OK"));
}

TEST_F(LevelScreenTest, TouchesThatMoveOrEndOnlyLogWhereTheyEnded) {
  showChooserAtRest();
  touchDown(100, 100);
  stepFrames(1);
  touchMove(120, 110);
  stepFrames(1);
  touchUp(130, 115);
  advance(0.5);
  // The single line gives the lift point (130, 115), not the start (100, 100) or the move (120,
  // 110), and no button lies under any of them.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"X==130.000000 Y==115.000000"}));
  EXPECT_TRUE(sound.calls().empty());
  EXPECT_TRUE(hostMethods().empty());
}

}  // namespace
