// The play-throughs kept in scripts/, replayed through the real binary: baseball from level 1 to
// level 5 and past it, basketball to level 3. The ball games store nothing; what they carry between
// matches (the level, the result, the stars) shows in the screens that follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallRun.h"
#include "support/SkipUnless.h"

namespace balltest {
namespace {

std::vector<Json> dumpsOf(const Trace& trace, const std::string& scene) {
  std::vector<Json> out;
  for (const Json& dump : trace.ofType("dump"))
    if (dump.value("scene", "") == scene) out.push_back(dump);
  return out;
}

// Which girl layers of a match dump are shown: A (x -300) and B (x 120), and the body A shows.
struct Girls {
  bool a = false, b = false;
  std::string aBody;
};
Girls girls(const Json& dump) {
  Girls out;
  for (const Json& node : layerChildren(dump)) {
    if (node.value("class", "") != "Layer") continue;
    const bool isA = node.value("x", 0.0) == -300;
    (isA ? out.a : out.b) = node.value("visible", false);
    if (!isA) continue;
    for (const Json& part : node.value("children", Json::array()))
      if (part.value("file", "").find("_body_") != std::string::npos) out.aBody = part.value("file", "");
  }
  return out;
}
bool hintShown(const Json& dump) {
  for (const Json& node : layerChildren(dump))
    if (node.value("text", "") == "tap on the ball") return node.value("visible", false);
  return false;
}
size_t buttons(const Json& dump) {
  size_t n = 0;
  for (const Json& node : layerChildren(dump)) n += node.value("class", "") == "Menu";
  return n;
}
bool titled(const Json& dump, const std::string& title) {
  for (const Json& node : layerChildren(dump))
    if (node.value("text", "") == title) return true;
  return false;
}

class BallKeptScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
};

TEST_F(BallKeptScripts, BaseballFromLevelOneToFiveAndPastIt) {
  const Trace trace = run(readScript("baseball_levels_1_to_5.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  // Five won matches, each followed by its result screen; the next button leads into the next one.
  const std::vector<Json> results = dumpsOf(trace, "BaseBallHittingViewLevel");
  ASSERT_EQ(results.size(), 5u);
  for (size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE("result of level " + std::to_string(i + 1));
    EXPECT_TRUE(titled(results[i], "Level Completed"));
    EXPECT_EQ(buttons(results[i]), i < 4 ? 3u : 2u);  // no next level after level 5
  }
  // Levels 1 and 2 filled the bar (three stars); 3 to 5 ended by the clock at 80 % (two).
  EXPECT_EQ(soundCount(trace, "Top performance.m4a"), 6u);
  EXPECT_EQ(soundCount(trace, "Whistel.m4a"), 3u);
  EXPECT_EQ(soundCount(trace, "Try again.m4a"), 0u);

  // Match dumps: levels 2 to 5 after their countdowns, then level 5 again (the back key on the last
  // result screen kept the count) just after it began and after its countdown, then level 1 after
  // MENU.
  const std::vector<Json> matches = dumpsOf(trace, "BaseBall");
  ASSERT_EQ(matches.size(), 7u);
  const Girls level2 = girls(matches[0]);
  EXPECT_TRUE(level2.a && !level2.b);
  for (size_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 2));
    const Girls both = girls(matches[i]);
    EXPECT_TRUE(both.a && both.b);
  }
  EXPECT_FALSE(hintShown(matches[4]));
  const Girls again = girls(matches[5]);
  EXPECT_TRUE(again.a && again.b);
  EXPECT_EQ(trace.logCount("BallMatch: level 6 has no table; playing level 5 again"), 1u);
  EXPECT_TRUE(hintShown(matches[6]));
  // Six matches from the chooser's button and its result screens' next buttons, two more after it.
  EXPECT_EQ(sceneTimes(trace, "BaseBall").size(), 7u);
}

TEST_F(BallKeptScripts, BasketballFromLevelOneToThree) {
  const Trace trace = run(readScript("basketball_levels_1_to_3.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<Json> results = dumpsOf(trace, "BasketBallHittingViewLevel");
  ASSERT_EQ(results.size(), 3u);
  for (const Json& result : results) {
    EXPECT_TRUE(titled(result, "Level Completed"));
    EXPECT_EQ(buttons(result), 3u);
  }
  const std::vector<Json> matches = dumpsOf(trace, "BasketBall");
  ASSERT_EQ(matches.size(), 2u);  // levels 2 and 3 after their countdowns
  const Girls level2 = girls(matches[0]), level3 = girls(matches[1]);
  EXPECT_TRUE(level2.a && !level2.b);
  EXPECT_EQ(level2.aBody, "char1_body_1.png");
  EXPECT_TRUE(level3.a && level3.b);
  EXPECT_EQ(level3.aBody, "char4_body_1.png");
  // The result screen's menu button ends it on the title screen with its chooser.
  const std::vector<std::string> changes = trace.sceneChanges();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), "pop Start_Screen 1");
}

// The exit strip of a match dump: where it is and whether it is shown.
struct Strip {
  bool found = false, visible = false;
  double x = 0, y = 0;
};
Strip exitStrip(const Json& dump) {
  Strip out;
  for (const Json& node : layerChildren(dump)) {
    if (node.value("file", "") != "ColorTap_menu.png") continue;
    out = {true, node.value("visible", false), node.value("x", 0.0), node.value("y", 0.0)};
  }
  return out;
}

TEST_F(BallKeptScripts, BothGamesAreLeftByTheExitStripTappedWhereItIsSeen) {
  const Trace trace = run(readScript("exit_strip_both_games.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<Json> dumps = trace.ofType("dump");
  ASSERT_EQ(dumps.size(), 4u);
  for (size_t game = 0; game < 2; ++game) {
    const Json& match = dumps[game * 2];
    const std::string scene = game == 0 ? "BaseBall" : "BasketBall";
    SCOPED_TRACE(scene);
    EXPECT_EQ(match.value("scene", ""), scene);
    const Strip strip = exitStrip(match);
    ASSERT_TRUE(strip.found);
    EXPECT_TRUE(strip.visible);
    // At rest inside the 768 x 1024 screen, where the script taps it.
    EXPECT_DOUBLE_EQ(strip.x, 694);
    EXPECT_DOUBLE_EQ(strip.y, 92);
    // The tap left the match for the title with the chooser still open over it.
    EXPECT_EQ(dumps[game * 2 + 1].value("scene", ""), "Start_Screen");
  }
  EXPECT_EQ(sceneTimes(trace, "BaseBall").size(), 1u);
  EXPECT_EQ(sceneTimes(trace, "BasketBall").size(), 1u);
  EXPECT_EQ(soundCount(trace, "other buttons.ogg"), 2u) << "the strip's button sound, once a game";
}

}  // namespace
}  // namespace balltest
