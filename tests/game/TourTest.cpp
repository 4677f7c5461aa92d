// The whole game as one program: the tour script visits every scene from every place that opens
// it and leaves each by its ways out; the trace must show each of them shown and left, every game
// opened from the title, the salon chooser, the spa and the make-up scene, and the title alone on
// the stack at the end.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;

const char* const kGames[] = {"Boo_Mini", "BasketBall", "football", "FlappyFruit", "BaseBall", "FrogFun"};
const char* const kOpeners[] = {"Start_Screen", "Level_Screen", "Phase1", "MakeUp"};

std::string readTour() {
  return gamerun::readScript(std::filesystem::path(__FILE__).parent_path() / "scripts" / "tour.txt");
}

TEST(TourTest, EverySceneIsShownFromEveryPlaceThatOpensItAndLeftAndTheTitleIsAloneAtTheEnd) {
  LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  const std::string tour = readTour();
  ASSERT_FALSE(tour.empty());
  const gamerun::Trace trace = gamerun::runGame(tour);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;

  const std::vector<Json> changes = trace.ofType("scene");
  ASSERT_FALSE(changes.empty());
  // Which scene opened each game (the one running when it was pushed), and how often each scene
  // was shown and left.
  std::map<std::string, std::set<std::string>> openedFrom;
  std::map<std::string, int> shown, left;
  std::string running;
  for (const Json& change : changes) {
    const std::string scene = change.value("scene", "");
    if (change.value("op", "") == "push") openedFrom[scene].insert(running);
    if (!running.empty() && scene != running) ++left[running];
    if (scene != running) ++shown[scene];
    running = scene;
  }
  for (const char* game : kGames) {
    SCOPED_TRACE(game);
    EXPECT_THAT(openedFrom[game], ::testing::UnorderedElementsAreArray(kOpeners));
    EXPECT_EQ(shown[game], left[game]) << "shown and left as often";
  }
  for (const char* scene :
       {"Level_Screen", "Phase1", "MakeUp", "BaseBallHittingViewLevel", "BasketBallHittingViewLevel"}) {
    EXPECT_GE(shown[scene], 1) << scene;
    EXPECT_EQ(shown[scene], left[scene]) << scene;
  }
  // The salon scenes are each left by their three ways: the back key, the host's message and
  // their menu button.
  EXPECT_GE(shown["Phase1"], 3);
  EXPECT_GE(shown["MakeUp"], 3);
  EXPECT_EQ(changes.back().value("scene", ""), "Start_Screen");
  EXPECT_EQ(changes.back().value("depth", 0), 1);
  EXPECT_FALSE(trace.logContains("could not be built"));
  EXPECT_FALSE(trace.logContains("placeholder"));
}

}  // namespace
