/*
 * Checks the pause panel alone and then as part of a running game. A panel waits parked far
 * outside the screen; opening brings it in, and a touch is matched to Menu, Resume or Replay. For
 * a game, applyGame must first hand over the layer, pause button, way out and callbacks;
 * applyPause then holds the game and opens the panel, and applyTouch carries out the choice. The
 * shared KOBWayOut makes sure a game is left once: as soon as it is taken, the panel's buttons do
 * nothing more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/transition/TransitionScene.h"
#include "game/GameFixture.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBPausePanel.h"
#include "toolkit/KOBWayOut.h"

namespace {

using gametest::GameFixture;

class KOBPausePanelTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The pictures have to exist before the panel is created, and their sizes matter: a 180 point
    // button at scale 0.8 gives the 144 point touch areas checked below.
    writePng("ColorTap_Board1.png", 768, 1024);
    for (const char* button : {"ColorTap_menu.png", "ColorTap_resume.png", "ColorTap_Replay.png"})
      writePng(button, 180, 180);
    panel = KOBPausePanel::create();
    ASSERT_NE(panel, nullptr);
    root->addChild(panel, 15);
  }
  KOBPausePanel* panel = nullptr;
};

TEST_F(KOBPausePanelTest, WaitsParkedAsASeeThroughFullScreenLayer) {
  EXPECT_EQ(panel->className(), "LayerColor");
  // Parked means moved far outside the 768 by 1024 screen; the panel stays a child of its parent
  // all the time.
  EXPECT_EQ(panel->getPosition(), engine::Vec2(20000, 20000));
  EXPECT_EQ(panel->getContentSize(), engine::Size(768, 1024));
  EXPECT_EQ(panel->getOpacity(), 0);
  EXPECT_FALSE(panel->fetchIsOpen());
  ASSERT_EQ(panel->getChildrenCount(), 4u);
  for (auto [choice, x] : {std::pair{KOBPausePanel::Menu, 200.0f},
                           {KOBPausePanel::Resume, 390.0f},
                           {KOBPausePanel::Replay, 580.0f}}) {
    engine::Sprite* button = panel->fetchButton(choice);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(x, 500));
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
  }
  EXPECT_EQ(panel->fetchButton(KOBPausePanel::None), nullptr);
}

TEST_F(KOBPausePanelTest, OpenPanelNamesTheButtonUnderTheTouchAndNothingElse) {
  panel->applyOpen();
  EXPECT_TRUE(panel->fetchIsOpen());
  struct Case {
    float x, y;
    KOBPausePanel::Choice expected;
  };
  // Each button is 144 points wide at scale 0.8; the gaps and the board answer nothing.
  const Case cases[] = {
      {200, 500, KOBPausePanel::Menu},   {271, 571, KOBPausePanel::Menu},
      {390, 500, KOBPausePanel::Resume}, {580, 500, KOBPausePanel::Replay},
      {295, 500, KOBPausePanel::None},   {200, 580, KOBPausePanel::None},
      {384, 900, KOBPausePanel::None},   {652.5f, 500, KOBPausePanel::None},
  };
  // Half a button is 72 points, so Menu covers x 128 to 272 and y 428 to 572: (271, 571) is just
  // inside and (200, 580) just above. Resume starts at x 318, which puts 295 in the gap, and
  // Replay ends at 652, just short of 652.5.
  for (const Case& c : cases)
    EXPECT_EQ(panel->fetchChoice({c.x, c.y}), c.expected) << "at (" << c.x << ", " << c.y << ")";
  panel->applyPark();
  EXPECT_FALSE(panel->fetchIsOpen());
  EXPECT_EQ(panel->getPosition(), engine::Vec2(20000, 20000));
}

// The pause a game gets from its panel: a game layer pushed over the fixture's scene, its pause
// button a picture at the panel's z-order below, and its hold and resume counted.
class KOBPausePanelGameTest : public KOBPausePanelTest {
 protected:
  void SetUp() override {
    KOBPausePanelTest::SetUp();
    pushGame();
  }
  void pushGame() {
    engine::Scene* scene = engine::Scene::create();
    game = engine::Layer::create();
    scene->addChild(game);
    pauseButton = engine::Node::create();
    game->addChild(pauseButton);
    gamePanel = KOBPausePanel::create();
    game->addChild(gamePanel, 15);
    // Pushed over the fixture's scene, which makes the depth 2. Leaving by Menu can then be seen
    // as 1, and a replay that replaces the game as still 2.
    KOBNavigation::pushView(scene);
    stepFrames(1);
    ASSERT_EQ(director()->getSceneDepth(), 2u);
  }
  // Hands the game to the panel and pauses it at once, so a test starts with the panel open. With
  // freshGameBuilds false, the factory returns null like a game that cannot be built.
  void attach(KOBPausePanel::MenuWay menuWay, bool freshGameBuilds) {
    KOBPausePanel::Game paused;
    paused.layer = game;
    paused.pauseButton = pauseButton;
    paused.wayOut = &wayOut;
    paused.buttonSound = "Button.ogg";
    paused.menuWay = menuWay;
    paused.hold = [this] { ++holds; };
    paused.resume = [this] { ++resumes; };
    // The flag is captured by value, because the panel keeps this function and calls it after
    // attach has returned.
    paused.freshGame = [freshGameBuilds]() -> engine::Scene* {
      return freshGameBuilds ? engine::Scene::create() : nullptr;
    };
    gamePanel->applyGame(std::move(paused));
    gamePanel->applyPause();
    // Pausing plays the button sound itself, so the records are cleared after it and the tests see
    // just what their own touches cause.
    host.clearCalls();
    sound.clearCalls();
  }
  bool touch(float x, float y) { return gamePanel->applyTouch({x, y}); }

  engine::Layer* game = nullptr;
  engine::Node* pauseButton = nullptr;
  KOBPausePanel* gamePanel = nullptr;
  KOBWayOut wayOut;
  int holds = 0, resumes = 0;
};

TEST_F(KOBPausePanelGameTest, PauseHoldsTheGameAndResumeTakesItUpAgain) {
  // Switched off first, so that the check after the pause proves applyPause switched the touches
  // on.
  game->setTouchEnabled(false);
  EXPECT_FALSE(touch(390, 500)) << "a parked panel leaves the touch to the game";
  KOBPausePanel::Game paused;
  paused.layer = game;
  paused.pauseButton = pauseButton;
  paused.wayOut = &wayOut;
  paused.buttonSound = "Button.ogg";
  paused.hold = [this] { ++holds; };
  paused.resume = [this] { ++resumes; };
  gamePanel->applyGame(std::move(paused));
  gamePanel->applyPause();
  EXPECT_EQ(sound.playedEffects(), std::vector<std::string>{"Button.ogg"});
  EXPECT_EQ(holds, 1);
  EXPECT_TRUE(gamePanel->fetchIsOpen());
  EXPECT_FALSE(pauseButton->isVisible());
  EXPECT_TRUE(game->isTouchEnabled()) << "the panel's buttons are answered through the game's touches";
  // True means the panel used up the touch, so the held game does not get it, even where no button
  // lies.
  EXPECT_TRUE(touch(384, 900)) << "a touch beside the buttons is the panel's too";
  EXPECT_EQ(resumes, 0);
  EXPECT_TRUE(touch(390, 500));
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"Button.ogg", "Button.ogg"}));
  EXPECT_FALSE(gamePanel->fetchIsOpen());
  EXPECT_TRUE(pauseButton->isVisible());
  EXPECT_FALSE(wayOut.isTaken());
}

TEST_F(KOBPausePanelGameTest, MenuLeavesOnceWithOrWithoutTheInterstitial) {
  using Way = KOBPausePanel::MenuWay;
  for (Way way : {Way::WithInterstitial, Way::Straight}) {
    const bool interstitial = way == Way::WithInterstitial;
    SCOPED_TRACE(interstitial ? "with the interstitial" : "without");
    // The first pass ended by leaving the game, so the second needs a new one. pushGame also
    // renews the layer, button and panel pointers, which belonged to the scene that was left.
    if (director()->getSceneDepth() == 1) pushGame();
    // The first pass took the way out, and a taken one would make the panel ignore Menu.
    wayOut = KOBWayOut();
    attach(way, true);
    EXPECT_TRUE(touch(200, 500));
    EXPECT_FALSE(touch(200, 500)) << "a second finger on Menu in the same frame finds the panel gone";
    EXPECT_TRUE(wayOut.isTaken());
    EXPECT_EQ(sound.playedEffects(), std::vector<std::string>{"Button.ogg"});
    EXPECT_EQ(host.openedUrls().size(), interstitial ? 1u : 0u);
    EXPECT_FALSE(gamePanel->fetchIsOpen());
    EXPECT_FALSE(game->isTouchEnabled());
    // The scene change is checked after a frame, while the panel and the touches had to be shut
    // off within the touch itself.
    stepFrames(1);
    EXPECT_EQ(director()->getSceneDepth(), 1u);
  }
}

TEST_F(KOBPausePanelGameTest, ReplayPresentsAFreshGameAndAGameThatCannotBeBuiltKeepsThisOne) {
  attach(KOBPausePanel::MenuWay::WithInterstitial, false);
  EXPECT_TRUE(touch(580, 500));
  // The fresh game is built before the way out is taken, so a failure costs nothing: the panel
  // stays open and Resume still works on the next touch.
  EXPECT_FALSE(wayOut.isTaken()) << "the game can still be left";
  EXPECT_TRUE(gamePanel->fetchIsOpen()) << "and its panel still answers";
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_TRUE(touch(390, 500));
  EXPECT_EQ(resumes, 1);

  // Resume closed the panel, so the same game is attached and paused again, this time with a
  // factory that builds.
  attach(KOBPausePanel::MenuWay::WithInterstitial, true);
  EXPECT_TRUE(touch(580, 500));
  EXPECT_TRUE(wayOut.isTaken());
  EXPECT_FALSE(gamePanel->fetchIsOpen());
  EXPECT_FALSE(game->isTouchEnabled());
  stepFrames(1);
  EXPECT_EQ(director()->getSceneDepth(), 2u) << "the fresh game takes this one's place";
  // The running scene is a transition at this point, so the fresh game comes in through one.
  EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(KOBPausePanelGameTest, AGameThatIsLeavingIsNoLongerAnsweredByItsPanel) {
  attach(KOBPausePanel::MenuWay::WithInterstitial, true);
  // The back key takes the way out while the panel is still open. Sounds up to here are cleared,
  // so that any later one would come from a button.
  wayOut.backKey();
  sound.clearCalls();
  // The touches are still used up, so none falls through to the leaving game, but they cause no
  // sound, no resume and no closing.
  for (float x : {200.0f, 390.0f, 580.0f}) EXPECT_TRUE(touch(x, 500));
  EXPECT_TRUE(sound.playedEffects().empty());
  EXPECT_EQ(resumes, 0);
  EXPECT_TRUE(gamePanel->fetchIsOpen());
}

}  // namespace
