/*
 * Drives the mini-game chooser overlay frame by frame and checks its host calls, sounds, log
 * lines, button motion and the scene stack. The overlay is put on the fixture's root, on a title
 * screen at rest, or opened by the title itself, and recorders are cleared where only the next
 * step is to be compared. Globals such as isOpenMore, which_screen and mini2 are the state it
 * shares with the screen beneath, and the close tests set some of them by hand to stand for
 * another opener. One table gives the picture and place of each game, indexed by tag less one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/MenuItem.h"
#include "menus/MenuFixture.h"
#include "menus/MenuFixtureHelpers.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "support/SceneStandIns.h"

namespace {

using menutest::MenuFixture;
using menutest::spriteShowing;
using Methods = std::vector<std::string>;

struct GameButton {
  const char* picture;
  float x, y;
};
// The order is the tag order: tag 5 is entry 4, Base-Ball.png at 255, 275. Tags 1 to 3 stand above
// or level with tags 4 to 6 and make the top three of the spin test.
const GameButton kGames[] = {
    {"Find-Jelly.png", 255, 780}, {"Basket-Ball.png", 515, 780}, {"Foot-Ball.png", 255, 530},
    {"Flappy.png", 515, 530},     {"Base-Ball.png", 255, 275},   {"Jump-in-Water.png", 515, 275},
};
constexpr float kCloseX = 630, kCloseY = 920;

class MiniGameChooserTest : public MenuFixture {
 protected:
  // Opens the chooser over `opener` the way a screen does, and lets the buttons spin in.
  void openOver(engine::Layer* opener) {
    overlay = MiniGame_LavelScreen::create();
    ASSERT_NE(overlay, nullptr);
    opener->addChild(overlay, 100000);
    stepFrames(1);
  }
  // The 1.1 s outlast both the buttons' spin-in and the title's showMore at one second, so the
  // cleared recorders stay empty until the test acts. The title's own opening code is bypassed,
  // which leaves mini2 null.
  void openOverTheTitleAtRest() {
    show(Start_Screen::scene());
    title = layerOf<Start_Screen>();
    openOver(title);
    advance(1.1);
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
  }
  // The game item of tag 1..6.
  engine::MenuItem* item(int tag) const {
    // The picture is a child of the menu item, so the item is found through its parent; null if
    // the picture is not showing. The tag is not checked and must lie in 1 to 6.
    engine::Sprite* picture = spriteShowing(overlay, kGames[tag - 1].picture);
    return picture ? dynamic_cast<engine::MenuItem*>(picture->getParent()) : nullptr;
  }
  Start_Screen* title = nullptr;
  MiniGame_LavelScreen* overlay = nullptr;
};

TEST_F(MiniGameChooserTest, BuildMarksTheOverlayOpenRequestsAnInterstitialAndHidesMore) {
  openOver(root);
  EXPECT_EQ(chk_lang_page, 500);
  // Five is the ad URL, at index 0, plus the four method calls that hostMethods() returns without
  // it.
  ASSERT_GE(host.calls().size(), 5u);
  EXPECT_EQ(host.calls()[0].url, std::string("admob") + settings::AdUnitMain);
  EXPECT_EQ(host.calls()[0].kind, engine::HostEvent::Kind::OpenUrl);
  EXPECT_EQ(hostMethods(), (Methods{"hideMore", "mainScreenFalse", "hideMore", "mainScreenFalse"}));
  host.clearCalls();
  advance(0.5);
  EXPECT_EQ(hostMethods(), (Methods{"hideMore"}));
}

TEST_F(MiniGameChooserTest, GameButtonsStandOnTheirGridAndSpinInFromNothing) {
  openOver(root);
  for (int tag = 1; tag <= 6; ++tag) {
    SCOPED_TRACE(tag);
    engine::MenuItem* game = item(tag);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getTag(), tag);
    EXPECT_LT(game->getScale(), 0.1f);
    EXPECT_FLOAT_EQ(game->getParent()->getPositionX(), kGames[tag - 1].x);
    EXPECT_FLOAT_EQ(game->getParent()->getPositionY(), kGames[tag - 1].y);
  }
  advance(1.05);
  for (int tag = 1; tag <= 6; ++tag) {
    EXPECT_FLOAT_EQ(item(tag)->getScale(), 1);
    EXPECT_NEAR(item(tag)->getRotation(), 360, 0.01);
  }
}

TEST_F(MiniGameChooserTest, EveryFourSecondsAnOddDrawSpinsTheBottomThreeAndAnEvenOneTheTopThree) {
  openOver(root);
  advance(1.1);
  // Queued after the spin-in, so the first draw at 4 s takes the 7 and the second at 8 s the 10.
  device.queueRandomNumbers({7, 10});
  advance(3.0);  // 4.1 s: the first draw (odd) spins games 4, 5 and 6
  for (int tag = 1; tag <= 6; ++tag)
    EXPECT_EQ(item(tag)->getNumberOfRunningActions(), tag >= 4 ? 1u : 0u) << tag;
  advance(0.4);
  // The turn adds to the 360 degrees left by the spin-in, hence 720.
  for (int tag = 4; tag <= 6; ++tag) EXPECT_NEAR(item(tag)->getRotation(), 720, 0.01);
  advance(3.7);  // 8.2 s: the second (even) spins games 1, 2 and 3
  for (int tag = 1; tag <= 6; ++tag)
    EXPECT_EQ(item(tag)->getNumberOfRunningActions(), tag <= 3 ? 1u : 0u) << tag;
}

class MiniGamePickTest : public MiniGameChooserTest, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGamePickTest, PickingAGamePushesItsSceneAndPoppingItBringsBackTheOpenChooser) {
  const int tag = GetParam();
  engine::Scene* game = nullptr;
  // The factory keeps the scene it builds in game, so a pointer that is no longer null shows that
  // the pick reached it.
  testsupport::standInMiniGame(tag, [&game] { return game = standInScene(); });
  openOverTheTitleAtRest();

  tap(kGames[tag - 1].x, kGames[tag - 1].y);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"test", std::to_string(tag)}));
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"other button.ogg"}));
  stepFrames(1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(running(), game);
  // Two deep means the game lies over the title rather than replacing it, which lets the pop below
  // bring the same title and overlay back.
  EXPECT_EQ(director()->getSceneDepth(), 2u);

  director()->popScene();  // the game's way out
  stepFrames(1);
  EXPECT_EQ(layerOf<Start_Screen>(), title);
  EXPECT_EQ(overlay->getParent(), title);
  EXPECT_EQ(mini2.get(), nullptr);           // opened by the test, not by the title
  EXPECT_LT(overlay->getPositionX(), 1.0f);  // still open, on screen
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGamePickTest, ::testing::Range(1, 7));

TEST_F(MiniGameChooserTest, BackInAGameReturnsToTheTitleWithTheChooserStillSpinning) {
  testsupport::standInMiniGame(5, [] { return standInScene(); });
  openOverTheTitleAtRest();
  tap(kGames[4].x, kGames[4].y);
  stepFrames(1);
  EXPECT_EQ(overlay->fetchPhase(), MiniGame_LavelScreen::Phase::Open) << "open again beneath the game";
  advance(6.0);  // the chooser waits beneath, paused: no spin while the game runs
  for (int tag = 1; tag <= 6; ++tag) EXPECT_NEAR(item(tag)->getRotation(), 360, 0.01) << tag;
  director()->popScene();
  stepFrames(1);
  // The even 2 turns games 1 to 3 on to 720 while the others stay at 360. Coming within four
  // seconds of the return, it shows that the chooser's timer runs again.
  device.queueRandomNumbers({2});
  advance(4.0);
  for (int tag = 1; tag <= 6; ++tag) EXPECT_NEAR(item(tag)->getRotation(), tag <= 3 ? 720 : 360, 0.01) << tag;
}

TEST_F(MiniGameChooserTest, AGameThatCannotBeBuiltPushesNothingAndLogsOneLine) {
  // Football is built by now; a factory with no scene stands for a game that is not.
  testsupport::standInMiniGame(3, [] { return static_cast<engine::Scene*>(nullptr); });
  openOverTheTitleAtRest();
  engine::Scene* before = running();
  tap(kGames[2].x, kGames[2].y);
  stepFrames(1);
  EXPECT_EQ(overlay->fetchPhase(), MiniGame_LavelScreen::Phase::Open);
  EXPECT_EQ(running(), before);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0], "test");
  EXPECT_EQ(log.lines[1], "3");
  EXPECT_NE(log.lines[2].find("could not be built"), std::string::npos);
}

// The chooser is left once, but only a game that is on its way takes the way out: the back key of
// the same frame still closes the chooser.
TEST_F(MiniGameChooserTest, AGameThatCannotBeBuiltLeavesTheBackKeyOfItsFrameToCloseTheChooser) {
  testsupport::standInMiniGame(3, [] { return static_cast<engine::Scene*>(nullptr); });
  show(Start_Screen::scene());
  // Opened through the title here, so that mini2 and isOpenMore are set as the back key expects.
  layerOf<Start_Screen>()->mini_call();
  advance(1.1);
  ASSERT_NE(mini2.get(), nullptr);
  host.clearCalls();
  touchDown(kGames[2].x, kGames[2].y);
  stepFrames(1);
  touchUp(kGames[2].x, kGames[2].y);
  // The release and the back key wait for the same frame, so one step has to settle both.
  director()->getKeypadDispatcher()->queueBackKey();
  stepFrames(1);
  EXPECT_TRUE(log.contains("could not be built"));
  EXPECT_EQ(mini2.get(), nullptr);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(hostMethods(), (Methods{"mainScreenTrue", "showMore", "showMore"}));
  stepFrames(1);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

TEST_F(MiniGameChooserTest, APressReleasedOutsideTheGameStartsNothing) {
  int built = 0;
  testsupport::standInMiniGame(1, [&built] {
    ++built;
    return standInScene();
  });
  openOverTheTitleAtRest();
  touchDown(kGames[0].x, kGames[0].y);
  stepFrames(1);
  touchMove(kGames[0].x, 100);
  stepFrames(1);
  touchUp(kGames[0].x, 100);
  stepFrames(2);
  EXPECT_EQ(built, 0);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  EXPECT_TRUE(sound.calls().empty());
}

TEST_F(MiniGameChooserTest, TheBackdropTakesTouchesSoTheScreenBeneathNeverSeesThem) {
  openOverTheTitleAtRest();
  tap(389, 405);  // the title's play button, under the backdrop
  advance(0.5);
  EXPECT_EQ(layerOf<Start_Screen>(), title);
  EXPECT_FALSE(log.contains("Lumi Salon....called in button tap"));
  EXPECT_TRUE(sound.calls().empty());
}

// mainScreen and whichScreen are copied into the globals before the close; closeCalls are expected
// from the close button, backCalls from the first back key after it.
struct CloseCase {
  const char* name;
  bool mainScreen;
  int whichScreen;
  std::vector<std::string> closeCalls;
  std::vector<std::string> backCalls;
};

class MiniGameCloseTest : public MiniGameChooserTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MiniGameCloseTest, CloseParksTheOverlayAndTellsTheHostWhatTheScreenBeneathNeeds) {
  const CloseCase& c = GetParam();
  openOver(root);
  advance(1.1);
  is_main_screen = c.mainScreen;
  which_screen = c.whichScreen;
  isOpenMore = 1;
  host.clearCalls();

  tap(kCloseX, kCloseY);
  EXPECT_EQ(hostMethods(), c.closeCalls);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_FLOAT_EQ(overlay->getPositionX(), MiniGame_LavelScreen::kParkedX);
  EXPECT_FLOAT_EQ(overlay->getPositionY(), MiniGame_LavelScreen::kParkedY);
  EXPECT_EQ(overlay->getParent(), root);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"other button.ogg"}));

  // Parked, it keeps hearing the back key.
  host.clearCalls();
  sound.clearCalls();
  backKey();
  EXPECT_EQ(hostMethods(), c.backCalls);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 1u);
  backKey();
  // The recorder is not cleared between the two keys, so two calls mean one for each key.
  EXPECT_EQ(hostMethods().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Openers, MiniGameCloseTest,
    ::testing::Values(CloseCase{"Title", true, 1, {"showMore", "mainScreenTrue"}, {"showMore"}},
                      CloseCase{"SalonChooser", true, 10, {"showMore"}, {"showMore"}},
                      CloseCase{"SpaScene", false, 10, {}, {"hideMore"}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(MiniGameChooserTest, TouchesOnTheLayerLogWhereTheyEnded) {
  openOver(root);
  // Parking by hand takes the menu items out from under the tap, so it reaches the layer. The
  // logged place is the screen's 100, 200, not shifted by the overlay's position.
  overlay->setPosition(MiniGame_LavelScreen::kParkedX, MiniGame_LavelScreen::kParkedY);
  log.lines.clear();
  tap(100, 200);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"============================================", " locationX=100",
                                      " locationY=200", "============================================"}));
}

}  // namespace
