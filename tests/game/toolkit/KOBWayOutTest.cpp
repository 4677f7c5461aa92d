/*
 * Pushes a second scene over the fixture's, leaves it through a KOBWayOut and compares what the
 * host and sound doubles recorded. The first way out taken claims the object, and later attempts
 * on the same object must add no pop, host call, sound or interstitial. The scene depth is read
 * after one more frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "shared/BuildSettings.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBWayOut.h"

namespace {

class KOBWayOutTest : public gametest::GameFixture {
 protected:
  // A game pushed over the fixture's scene, running.
  void pushGame() {
    KOBNavigation::pushView(engine::Scene::create());
    stepFrames(1);
    ASSERT_EQ(director()->getSceneDepth(), 2u);
    // The records are emptied once the pushed scene runs, so the later checks see only what
    // leaving it caused.
    host.clearCalls();
    sound.clearCalls();
  }
};

TEST_F(KOBWayOutTest, EachWayOutPopsOnceWithItsHostCallsSoundAndInterstitial) {
  struct Case {
    const char* name;
    std::function<void(KOBWayOut&)> leave;
    std::vector<std::string> hostCalls;
    std::vector<std::string> sounds;
    size_t stops;
    const char* adUnit;
  };
  const Case cases[] = {
      {"back key", [](KOBWayOut& w) { w.backKey(); }, {"mainScreenFalse"}, {}, 1, settings::AdUnitMain},
      {"button with a sound",
       [](KOBWayOut& w) { w.popWithInterstitial(settings::AdUnitAlt, "physical_Tap.ogg"); },
       {},
       {"physical_Tap.ogg"},
       0,
       settings::AdUnitAlt},
      {"button without one",
       [](KOBWayOut& w) { w.popWithInterstitial(settings::AdUnitMain); },
       {},
       {},
       0,
       settings::AdUnitMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case ends back at depth 1, so the next one needs its own push, and also a new KOBWayOut,
    // because a taken one stays taken.
    pushGame();
    KOBWayOut wayOut;
    EXPECT_FALSE(wayOut.isTaken());
    c.leave(wayOut);
    // Every other way out in the same frame does nothing now.
    wayOut.backKey();
    wayOut.popWithInterstitial(settings::AdUnitAlt, "physical_Tap.ogg");
    EXPECT_FALSE(wayOut.claim());
    EXPECT_TRUE(wayOut.isTaken());
    stepFrames(1);
    EXPECT_EQ(director()->getSceneDepth(), 1u);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(host.methodNames(), c.hostCalls);
    // The whole list is compared, so a second interstitial from the repeated attempts would fail
    // here as surely as a missing one.
    EXPECT_EQ(host.openedUrls(), std::vector<std::string>{std::string("admob") + c.adUnit});
    EXPECT_EQ(sound.playedEffects(), c.sounds);
    EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), c.stops);
  }
}

TEST_F(KOBWayOutTest, AClaimOfTheGamesOwnShutsTheOtherWaysOut) {
  pushGame();
  KOBWayOut wayOut;
  EXPECT_TRUE(wayOut.claim());
  wayOut.backKey();
  wayOut.popWithInterstitial(settings::AdUnitAlt, "physical_Tap.ogg");
  stepFrames(1);
  EXPECT_EQ(director()->getSceneDepth(), 2u);
  EXPECT_TRUE(host.methodNames().empty());
  EXPECT_TRUE(host.openedUrls().empty());
  EXPECT_TRUE(sound.playedEffects().empty());
}

}  // namespace
