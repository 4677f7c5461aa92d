// The salon base's top bar, seen through the spa scene: the gear and its settings panel states, the
// menu and sound buttons, the mini-game button and the chooser over the scene (one parked chooser
// at most), the buttons hidden while a tool is held, the back key and the host's message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/render/Texture.h"
#include "menus/Level_Screen.h"
#include "menus/MiniGame_LavelScreen.h"
#include "salon/SalonFixture.h"
#include "shared/Globals.h"
#include "support/SceneStandIns.h"
#include "toolkit/KOBImage.h"

namespace {

using salontest::SalonFixture;

constexpr float kGearX = 150, kGearY = 920;
constexpr float kMenuX = 260, kMenuY = 920;
constexpr float kSoundX = 360, kSoundY = 920;
constexpr float kMiniX = 600, kMiniY = 935;
constexpr float kChooserCloseX = 630, kChooserCloseY = 920;

class SalonTopBarTest : public SalonFixture {
 protected:
  void openPanel() {
    tap(kGearX, kGearY);
    advance(0.7);
    ASSERT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Open);
  }
  void openChooser() {
    tap(kMiniX, kMiniY);
    advance(0.4);
  }
  std::vector<MiniGame_LavelScreen*> choosers() const {
    std::vector<MiniGame_LavelScreen*> out;
    for (engine::Node* child : spa->getChildren())
      if (auto* chooser = dynamic_cast<MiniGame_LavelScreen*>(child)) out.push_back(chooser);
    return out;
  }
  double lastVolume(engine::SoundOp op) const {
    double volume = -1;
    for (const engine::SoundEvent& call : sound.calls())
      if (call.op == op) volume = call.volume;
    return volume;
  }
};

TEST_F(SalonTopBarTest, TheGearOpensAndClosesThePanelAndIgnoresPressesInBetween) {
  showSpaAtRest();
  KOBImage* menu = spa->fetchMenuButton();
  KOBImage* soundButton = spa->fetchSoundButton();
  tap(kGearX, kGearY);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Opening);
  EXPECT_EQ(timesPlayed("other button.ogg"), 1u);
  advance(0.3);
  tap(kGearX, kGearY);  // half way: nothing
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Opening);
  EXPECT_EQ(timesPlayed("other button.ogg"), 1u);
  advance(0.3);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Open);
  EXPECT_FLOAT_EQ(menu->getPositionX(), kMenuX);
  EXPECT_FLOAT_EQ(menu->getScaleX(), 1);
  EXPECT_FLOAT_EQ(menu->getRotation(), -360);
  EXPECT_FLOAT_EQ(soundButton->getPositionX(), kSoundX);
  EXPECT_FLOAT_EQ(soundButton->getScaleX(), 1);
  // the gear itself does not move
  EXPECT_FLOAT_EQ(spa->fetchSettingButton()->getPositionX(), kGearX);

  tap(kGearX, kGearY);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Closing);
  advance(0.2);
  tap(kGearX, kGearY);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Closing);
  advance(0.45);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Closed);
  EXPECT_FLOAT_EQ(menu->getPositionX(), kGearX);
  EXPECT_FLOAT_EQ(menu->getScaleX(), 0);
  EXPECT_FLOAT_EQ(soundButton->getPositionX(), kGearX);
  EXPECT_FLOAT_EQ(soundButton->getScaleX(), 0);
}

TEST_F(SalonTopBarTest, ThePanelButtonsAnswerOnlyWhileThePanelIsOpen) {
  showSpaAtRest();
  // closed: their folded boxes sit inside the gear, and a press where they open to does nothing
  tap(kSoundX, kSoundY);
  tap(kMenuX, kMenuY);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Closed);
  EXPECT_TRUE(played().empty());
}

TEST_F(SalonTopBarTest, TheSoundButtonTurnsBothVolumesOffAndOn) {
  showSpaAtRest();
  openPanel();
  clearRecords();
  tap(kSoundX, kSoundY);
  EXPECT_EQ(sound_flag, 0);
  EXPECT_EQ(lastVolume(engine::SoundOp::EffectsVolume), 0);
  EXPECT_EQ(lastVolume(engine::SoundOp::MusicVolume), 0);
  EXPECT_EQ(spa->fetchSoundButton()->getTexture()->name(), "sound-off-button.png");
  EXPECT_EQ(played(), (std::vector<std::string>{"other button.ogg"}));
  advance(0.5);
  tap(kSoundX, kSoundY);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_EQ(lastVolume(engine::SoundOp::EffectsVolume), 1);
  EXPECT_EQ(lastVolume(engine::SoundOp::MusicVolume), 0.5);
  EXPECT_EQ(spa->fetchSoundButton()->getTexture()->name(), "sound-on-button.png");
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Open);
}

TEST_F(SalonTopBarTest, TheMenuButtonLeavesForTheSalonChooser) {
  showSpaAtRest();
  openPanel();
  clearRecords();
  tap(kMenuX, kMenuY);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Leaving);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 1u);
  tap(kGearX, kGearY);  // leaving: the gear does nothing
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Leaving);
  advance(0.45);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 2u);
  stepFrames(2);
  EXPECT_NE(layerOf<Level_Screen>(), nullptr);
  spa = nullptr;
}

TEST_F(SalonTopBarTest, WhileAToolIsHeldTheButtonsHideAndAnOpenPanelShowsOpenAgain) {
  showSpaAtRest();
  openPanel();
  pick(2);
  EXPECT_TRUE(spa->fetchToolInUse());
  for (KOBImage* button : {spa->fetchSettingButton(), spa->fetchMenuButton(), spa->fetchSoundButton(),
                           spa->fetchMiniGameButton()})
    EXPECT_FALSE(button->isVisible());
  // a second finger on the hidden buttons does nothing
  touchDown(kGearX, kGearY, 1);
  touchDown(kMiniX, kMiniY, 2);
  stepFrames(1);
  advance(0.5);
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Open);
  EXPECT_EQ(mini.get(), nullptr);
  touchUp(kGearX, kGearY, 1);
  stepFrames(1);
  touchUp(kMiniX, kMiniY, 2);
  stepFrames(1);
  release();
  advance(0.5);
  EXPECT_FALSE(spa->fetchToolInUse());
  for (KOBImage* button : {spa->fetchSettingButton(), spa->fetchMenuButton(), spa->fetchSoundButton(),
                           spa->fetchMiniGameButton()})
    EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Open);
  EXPECT_FLOAT_EQ(spa->fetchMenuButton()->getPositionX(), kMenuX);
  EXPECT_FLOAT_EQ(spa->fetchMenuButton()->getScaleX(), 1);
}

TEST_F(SalonTopBarTest, TheMiniGameButtonOpensTheChooserOverTheSceneWithThePanelOpenOrClosed) {
  for (bool panelOpen : {false, true}) {
    SCOPED_TRACE(panelOpen ? "panel open" : "panel closed");
    showSpaAtRest();
    if (panelOpen) openPanel();
    clearRecords();
    tap(kMiniX, kMiniY);
    EXPECT_EQ(played(), (std::vector<std::string>{"other button.ogg"}));
    // it pops: squashed to nothing and grown back
    EXPECT_LT(spa->fetchMiniGameButton()->getScaleX(), 0.5f);
    advance(0.25);
    EXPECT_FLOAT_EQ(spa->fetchMiniGameButton()->getScaleX(), 1);
    EXPECT_EQ(mini.get(), nullptr);
    advance(0.1);
    ASSERT_NE(mini.get(), nullptr);
    EXPECT_EQ(mini->getParent(), spa);
    EXPECT_EQ(mini->getLocalZOrder(), SalonScene::kChooserZ);
    EXPECT_EQ(isOpenMore, 1);
    EXPECT_EQ(choosers().size(), 1u);
    // the chooser's backdrop takes the touches: no tool can be picked under it
    pick(2);
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
    release();
  }
}

TEST_F(SalonTopBarTest, OpeningTheChooserAgainLeavesOneChooser) {
  showSpaAtRest();
  openChooser();
  MiniGame_LavelScreen* first = dynamic_cast<MiniGame_LavelScreen*>(mini.get());
  ASSERT_NE(first, nullptr);
  // closed by its own button: it stays parked off screen as the spa's child
  tap(kChooserCloseX, kChooserCloseY);
  stepFrames(1);
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_EQ(choosers().size(), 1u);
  openChooser();
  ASSERT_EQ(choosers().size(), 1u);
  EXPECT_NE(choosers()[0], first);
  EXPECT_EQ(choosers()[0], mini.get());
  // and once more straight through the call
  spa->mini_call();
  stepFrames(1);
  EXPECT_EQ(choosers().size(), 1u);
  EXPECT_EQ(choosers()[0], mini.get());
}

TEST_F(SalonTopBarTest, BackClosesAnOpenChooserFirstThenLeavesForTheSalonChooser) {
  for (bool byHostMessage : {false, true}) {
    SCOPED_TRACE(byHostMessage ? "host message" : "back key");
    showSpaAtRest();
    openChooser();
    ASSERT_NE(mini.get(), nullptr);
    clearRecords();
    const auto back = [&] {
      if (byHostMessage) {
        spa->ChangeLabelSelector(nullptr, "");
      } else {
        backKey();
      }
      stepFrames(1);
    };
    back();
    EXPECT_TRUE(log.contains("in keybackclicked"));
    // The chooser the spa closes during a back key still hears that key and stops the effects too;
    // the host message reaches the spa alone.
    EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), byHostMessage ? 1u : 2u);
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(mini.get(), nullptr);
    EXPECT_TRUE(choosers().empty());
    EXPECT_EQ(layerOf<Phase1>(), spa);
    back();
    stepFrames(1);
    EXPECT_NE(layerOf<Level_Screen>(), nullptr);
    EXPECT_EQ(director()->getSceneDepth(), 1u);
  }
  spa = nullptr;
}

TEST_F(SalonTopBarTest, AGamePushedFromTheChooserPopsBackToTheSpaWithTheChooserOpen) {
  engine::Scene* game = nullptr;
  testsupport::standInMiniGame(5, [&game] {
    game = engine::Scene::create();
    game->addChild(engine::Layer::create());
    return game;
  });
  showSpaAtRest();
  openChooser();
  advance(1.1);  // the game buttons grow in
  tap(255, 275);
  stepFrames(1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(running(), game);
  EXPECT_EQ(director()->getSceneDepth(), 2u);
  advance(1.0);
  director()->popScene();
  stepFrames(1);
  EXPECT_EQ(layerOf<Phase1>(), spa);
  EXPECT_EQ(mini->getParent(), spa);
  EXPECT_LT(mini->getPositionX(), 1.0f);  // still open
  EXPECT_EQ(isOpenMore, 1);
  clearRecords();
  stepFrames(3);
  EXPECT_EQ(hostCalls("hideMore"), 3u);  // the spa runs again
  backKey();
  stepFrames(1);
  EXPECT_EQ(mini.get(), nullptr);
  EXPECT_EQ(layerOf<Phase1>(), spa);
}

// A back key in the middle of an animation: the panel half open, a tool on its way home, a strip
// falling. The scene is left at once and nothing of it runs afterwards.
TEST_F(SalonTopBarTest, BackInTheMiddleOfAnAnimationLeavesCleanly) {
  struct Case {
    const char* name;
    bool iconsGrown;
    std::function<void()> start;
  };
  const std::vector<Case> cases = {
      {"panel opening", true, [this] { tap(kGearX, kGearY); }},
      {"icons popping in", false, [this] { advance(1.2); }},
      {"tool returning", true,
       [this] {
         pick(1);
         release();
       }},
      {"syringe injecting", true,
       [this] {
         pick(6);
         dragTipTo(6, 398, 598, 1);
       }},
      {"mask brush lying", true,
       [this] {
         pick(3);
         dragTipTo(3, 396, 523, 3);
         release();
       }},
      {"tool held", true,
       [this] {
         pick(5);
         drag(500, 500, 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.iconsGrown) {
      showSpaAtRest();
    } else {
      showSpa();
    }
    c.start();
    stepFrames(3);
    backKey();
    stepFrames(2);
    EXPECT_NE(layerOf<Level_Screen>(), nullptr);
    EXPECT_GE(sound.count(engine::SoundOp::StopAllEffects), 1u);  // the laser's hum too
    clearRecords();
    advance(2.0);  // nothing of the spa runs on: no sound, no hideMore, no tool coming home
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(hostCalls("hideMore"), 0u);
    EXPECT_NE(layerOf<Level_Screen>(), nullptr);
  }
  spa = nullptr;
}

}  // namespace
