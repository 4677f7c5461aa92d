// What the make-up scene tells the host, and every way out of it: the back key and the host's
// message (closing an open mini-game chooser first), the settings panel's menu button, and the
// mini-game button that opens the chooser over the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "menus/Level_Screen.h"
#include "menus/MiniGame_LavelScreen.h"
#include "salon/MakeUp.h"
#include "salon/makeup/MakeUpFixture.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"

namespace {

using makeuptest::MakeUpFixture;
using Methods = std::vector<std::string>;

// Helpers for opening the chooser, leaving the scene and asking which scene runs. The tests let
// frames run after leaving before they ask.
class MakeUpHostTest : public MakeUpFixture {
 protected:
  // Looks first for a direct child whose class name matches, then falls back to a typed search
  // that knows only Level_Screen and MakeUp. Any other unmatched name gives false, as does having
  // no running scene.
  bool running(const std::string& className) const {
    engine::Scene* scene = director()->getRunningScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren())
      if (child->className() == className) return true;
    if (className == "Level_Screen") return layerOf<Level_Screen>(scene) != nullptr;
    if (className == "MakeUp") return layerOf<MakeUp>(scene) != nullptr;
    return false;
  }
  // A failed assertion here returns from this helper only, not from the test, so a caller that
  // goes on to use the chooser checks for it itself.
  void openChooser() {
    tapAt(600, 920);
    advance(0.35);
    ASSERT_EQ(isOpenMore, 1);
    ASSERT_NE(mini1.get(), nullptr);
  }
  // Either way out that acts like the back key.
  void leaveBy(bool hostMessageWay) {
    if (hostMessageWay) {
      hostMessage();
    } else {
      backKey();
    }
  }
};

// Both globals start with values that building must change, 1 to 10 and true to false. The test
// uses showMakeUp because showMakeUpAtRest would clear the calls made during the build.
TEST_F(MakeUpHostTest, BuildingTellsTheHostAndKeepsMoreHiddenEveryFrame) {
  which_screen = 1;
  is_main_screen = true;
  showMakeUp();
  EXPECT_EQ(which_screen, 10);
  EXPECT_FALSE(is_main_screen);
  const Methods methods = host.methodNames();
  ASSERT_GE(methods.size(), 2u);
  EXPECT_EQ(methods[0], "mainScreenFalse");
  EXPECT_EQ(methods[1], "hideMore");
  EXPECT_TRUE(log.contains("MAKEUP....."));
  EXPECT_EQ(messages.liveSelectorCount(HostBridge::kChangeLabelSelector), 1u);

  host.clearCalls();
  stepFrames(30);
  EXPECT_EQ(hostCalls("hideMore"), 30u);
  // The total equals the hideMore count, so nothing else went to the host in these frames.
  EXPECT_EQ(host.methodNames().size(), 30u);
}

TEST_F(MakeUpHostTest, TheAdDialogIsAskedForOnceTenSecondsAfterTheBuild) {
  showMakeUp();
  host.clearCalls();
  // 9.9 s stays short of the request and 10.1 s is past it; the 20 s that follow would expose a
  // repeating one.
  advance(9.9);
  EXPECT_EQ(hostCalls("showAdDialog"), 0u);
  advance(0.2);
  EXPECT_EQ(hostCalls("showAdDialog"), 1u);
  EXPECT_TRUE(log.contains("Open Web View......"));
  advance(20);
  EXPECT_EQ(hostCalls("showAdDialog"), 1u);
}

// Runs each test once for each way out. The parameter goes to leaveBy: true is the host's message,
// false the back key.
class MakeUpLeavingTest : public MakeUpHostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MakeUpLeavingTest, WithTheChooserOpenOnlyTheChooserCloses) {
  showMakeUpAtRest();
  openChooser();
  MiniGame_LavelScreen* chooser = layerOf<MiniGame_LavelScreen>(makeUp);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->getLocalZOrder(), 100000);
  sound.clearCalls();

  // An open chooser uses up the first way out, so the scene must still run two frames later; only
  // the second call leaves it. The chooser is looked up afresh, since the earlier pointer may no
  // longer be valid.
  leaveBy(GetParam());
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(layerOf<MiniGame_LavelScreen>(makeUp), nullptr);
  EXPECT_TRUE(log.contains("in keybackclicked"));
  EXPECT_GE(countOf(engine::SoundOp::StopAllEffects), 1u);
  stepFrames(2);
  EXPECT_TRUE(running("MakeUp"));

  leaveBy(GetParam());
  stepFrames(2);
  EXPECT_TRUE(running("Level_Screen"));
}

TEST_P(MakeUpLeavingTest, WithACreamInHandTheWayOutStillLeaves) {
  showMakeUpAtRest();
  takeCream(0);
  // 30 moves raise the coat only to 60, so the cream is still held and its job open when the scene
  // is left.
  makeuptest::MakeUpFixture::rubAround(makeuptest::kRub1X, makeuptest::kRub1Y, 30);
  leaveBy(GetParam());
  stepFrames(2);
  EXPECT_TRUE(running("Level_Screen"));
  // A finger still down on the old scene lifts harmlessly.
  touchUp(makeuptest::kRub1X, makeuptest::kRub1Y);
  stepFrames(2);
  EXPECT_TRUE(running("Level_Screen"));
}

INSTANTIATE_TEST_SUITE_P(Ways, MakeUpLeavingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // GoogleTest appends this to the test name, so it must be unique and
                           // made of letters and digits.
                           return info.param ? std::string("HostMessage") : std::string("BackKey");
                         });

TEST_F(MakeUpHostTest, TheMenuButtonLeavesForTheSalonChooserAfterTheSettingsPanelOpens) {
  showMakeUpAtRest();
  tapAt(260, 920);  // the menu button, folded into the gear: nothing
  advance(0.5);
  EXPECT_TRUE(running("MakeUp"));
  tapAt(150, 920);
  advance(0.7);
  ASSERT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Open);
  tapAt(260, 920);
  EXPECT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Leaving);
  // The scene still runs 0.3 s after the tap and is gone by 0.5 s, so leaving comes after a delay.
  advance(0.3);
  EXPECT_TRUE(running("MakeUp"));
  advance(0.2);
  EXPECT_TRUE(running("Level_Screen"));
}

// Two taps on the gear open and close the panel, with 0.7 s for each movement. Closed, the menu
// button rests at the x where the gear is tapped, while the sound button goes to x 15 with its
// width scaled to 0.
TEST_F(MakeUpHostTest, ClosingThePanelSendsTheSoundButtonToTheLeftEdge) {
  showMakeUpAtRest();
  tapAt(150, 920);
  advance(0.7);
  tapAt(150, 920);
  advance(0.7);
  EXPECT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Closed);
  EXPECT_FLOAT_EQ(makeUp->fetchSoundButton()->getPositionX(), 15);
  EXPECT_FLOAT_EQ(makeUp->fetchSoundButton()->getPositionY(), 920);
  EXPECT_FLOAT_EQ(makeUp->fetchMenuButton()->getPositionX(), 150);
  EXPECT_FLOAT_EQ(makeUp->fetchSoundButton()->getScaleX(), 0);
}

}  // namespace
