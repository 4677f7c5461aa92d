// The football game through the real binary, headless, from scripts, judged on the trace: reached
// from the mini-game chooser, played, paused and left by every way out; with the screenshots of
// a shot in flight and of a goal written into the build tree for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shared/BuildSettings.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;
using gamerun::RunOptions;
using gamerun::Trace;
using Strings = std::vector<std::string>;

const std::filesystem::path kScripts = std::filesystem::path(__FILE__).parent_path() / "scripts";

// From the title screen's mini-game chooser into the game (it is pushed at about 2.77 s).
const char* kIntoTheGame = "wait 1.2\ntap 150 850\nwait 1.5\ntap 255 530\nwait 1\n";
// The same from the salon chooser's.
const char* kIntoTheGameFromTheSalonChooser =
    "wait 1.2\ntap 389 405\nwait 1.0\ntap 600 740\nwait 1.5\ntap 255 530\nwait 1\n";
const char* kTapTheBall = "tap 384 150\n";

std::string readScript(const std::string& name) { return gamerun::readScript(kScripts / name); }

void collect(const Json& nodes, std::vector<Json>& out) {
  if (!nodes.is_array()) return;
  for (const Json& node : nodes) {
    out.push_back(node);
    if (node.contains("children")) collect(node["children"], out);
  }
}

// The nodes of the game layer in a dump (empty when the game is not the running scene).
std::vector<Json> gameNodes(const Json& dump) {
  std::vector<Json> out;
  for (const Json& node : dump.value("nodes", Json::array()))
    if (node.value("class", "") == "football" && node.contains("children")) collect(node["children"], out);
  return out;
}

std::string scoreIn(const Json& dump) {
  for (const Json& n : gameNodes(dump))
    if (n.value("class", "") == "Label" && n.value("x", 0.0) == 430) return n.value("text", "");
  return "?";
}

std::string keeperFaceIn(const Json& dump) {
  for (const Json& n : gameNodes(dump)) {
    const std::string file = n.value("file", "");
    if (file.rfind("footballjelly", 0) == 0) return file;
  }
  return "?";
}

// The balls (tag and whether shown) lying at the kick spot.
std::vector<Json> ballsOnTheSpot(const Json& dump) {
  std::vector<Json> out;
  for (const Json& n : gameNodes(dump))
    if (n.value("file", "") == "football.png" && n.value("x", 0.0) == 384 && n.value("y", 0.0) == 150)
      out.push_back(n);
  return out;
}

bool hasChooserOpen(const Json& dump) {
  std::vector<Json> all;
  collect(dump.value("nodes", Json::array()), all);
  for (const Json& n : all)
    if (n.value("class", "") == "MiniGame_LavelScreen") return true;
  return false;
}

Strings effectsPlayed(const Trace& trace) {
  Strings out;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect") out.push_back(line.value("file", ""));
  return out;
}

// Effects played after the game was pushed.
Strings effectsInTheGame(const Trace& trace) {
  Strings out;
  bool in = false;
  for (const Json& line : trace.lines) {
    if (line.value("type", "") == "scene" && line.value("scene", "") == "football") in = true;
    if (in && line.value("type", "") == "sound" && line.value("op", "") == "playEffect")
      out.push_back(line.value("file", ""));
  }
  return out;
}

// Every trace line after the game was pushed, without the per-frame "hideMore".
std::vector<Json> linesInTheGame(const Trace& trace) {
  std::vector<Json> out;
  bool in = false;
  for (const Json& line : trace.lines) {
    if (line.value("type", "") == "scene" && line.value("scene", "") == "football") in = true;
    if (in && !(line.value("type", "") == "host" && line.value("method", "") == "hideMore"))
      out.push_back(line);
  }
  return out;
}

class FootballTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  }
  static Trace run(const std::string& script, RunOptions options = RunOptions()) {
    Trace trace = gamerun::runGame(script, std::move(options));
    EXPECT_EQ(trace.exitStatus, 0) << trace.errors;
    return trace;
  }
};

TEST_F(FootballTraceTest, PlayThroughTwoGoalsAWideShotASaveAGoalAndHome) {
  const Trace trace = run(readScript("playthrough.txt"));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1", "push football 2", "pop Start_Screen 1"}));
  // One dump on arrival, two per shot (at 1 s and 3 s), one back home.
  ASSERT_EQ(trace.ofType("dump").size(), 11u);
  const Strings scoresAtOneSecond = {scoreIn(trace.dump(1)), scoreIn(trace.dump(3)), scoreIn(trace.dump(5)),
                                     scoreIn(trace.dump(7)), scoreIn(trace.dump(9))};
  EXPECT_EQ(scoreIn(trace.dump(0)), "0");
  EXPECT_EQ(scoresAtOneSecond, (Strings{"1", "2", "2", "0", "1"}));
  Strings goalLines;
  for (const std::string& text : trace.logTexts())
    if (text.rfind("goal===", 0) == 0) goalLines.push_back(text);
  EXPECT_EQ(goalLines, (Strings{"goal===1", "goal===2", "goal===1"}));
  // Each shot is kicked, and each next ball lies on the spot 3 s after its release.
  size_t kicks = 0;
  for (const std::string& f : effectsPlayed(trace)) kicks += f == "kick.ogg";
  EXPECT_EQ(kicks, 5u);
  for (size_t shot = 0; shot < 4; ++shot) {
    const std::vector<Json> balls = ballsOnTheSpot(trace.dump(2 + 2 * shot));
    ASSERT_EQ(balls.size(), 1u) << "after shot " << shot + 1;
    EXPECT_EQ(balls[0].value("tag", 0), static_cast<int>(shot) + 2);
  }
  // The game keeps nothing: no store write or flush from the push to the way home.
  for (const Json& line : linesInTheGame(trace)) EXPECT_NE(line.value("type", ""), "store") << line.dump();
  // Home: the title with the chooser still open over it.
  EXPECT_TRUE(hasChooserOpen(trace.dump(10)));
  EXPECT_EQ(trace.dump(10).value("scene", ""), "Start_Screen");
}

TEST_F(FootballTraceTest, LeaveEarlyThroughThePausePanelsMenu) {
  const Trace trace = run(readScript("leave_early.txt"));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1", "push football 2", "pop Start_Screen 1"}));
  EXPECT_EQ(effectsInTheGame(trace), (Strings{"kick.ogg", "Button.ogg", "Button.ogg"}));
  const std::vector<Json> urls = trace.ofType("openurl");
  ASSERT_FALSE(urls.empty());
  EXPECT_EQ(urls.back().value("url", ""), std::string("admob") + settings::AdUnitMain);
  EXPECT_TRUE(hasChooserOpen(trace.dump(0)));
}

TEST_F(FootballTraceTest, ATapWithoutAMoveKicksNothingAndANewBallLiesThereAt2_8Seconds) {
  const Trace trace = run(std::string(kIntoTheGame) + kTapTheBall + "wait 2.7\ndump\nwait 0.2\ndump\n");
  EXPECT_EQ(effectsInTheGame(trace), Strings{"kick.ogg"});
  EXPECT_FALSE(trace.logContains("angele"));
  // 2.7 s after: the tapped ball is hidden (since 2.6 s) and drifting off, no new one yet.
  EXPECT_TRUE(ballsOnTheSpot(trace.dump(0)).empty());
  bool tappedBallHidden = false;
  for (const Json& n : gameNodes(trace.dump(0)))
    if (n.value("file", "") == "football.png" && n.value("tag", 0) == 1)
      tappedBallHidden = !n.value("visible", true);
  EXPECT_TRUE(tappedBallHidden);
  const std::vector<Json> after = ballsOnTheSpot(trace.dump(1));
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].value("tag", 0), 2);
  EXPECT_TRUE(after[0].value("visible", false));
  EXPECT_EQ(scoreIn(trace.dump(1)), "0");
}

TEST_F(FootballTraceTest, ADragHeldOverTwoHundredFramesBehavesLikeTheTap) {
  const Trace trace = run(std::string(kIntoTheGame) +
                          "down 384 150\nframes 1\nmove 386 156\nwait 3.6\nup 384 350\nwait 2.9\ndump\n");
  EXPECT_EQ(effectsInTheGame(trace), (Strings{"kick.ogg", "bumblee jump.ogg"}));
  EXPECT_TRUE(trace.logContains("football moved===201"));
  EXPECT_FALSE(trace.logContains("angele"));
  const std::vector<Json> balls = ballsOnTheSpot(trace.dump(0));
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0].value("tag", 0), 2);
  EXPECT_EQ(scoreIn(trace.dump(0)), "0");
}

TEST_F(FootballTraceTest, TheFacesStandStillDuringAKick) {
  // Kicked 1 s into the game, when the keeper is happy; his faces would change at 1.5 and 3.0 s.
  std::string script = std::string(kIntoTheGame) + kTapTheBall;
  for (int i = 0; i < 5; ++i) script += "wait 0.5\ndump\n";
  script += "wait 1.2\ndump\n";  // 3.7 s after the release: the faces go on
  const Trace trace = run(script);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(keeperFaceIn(trace.dump(i)), "footballjellyHappy.png")
        << (i + 1) * 0.5 << " s after the release";
  EXPECT_EQ(keeperFaceIn(trace.dump(5)), "footballjellyNormal.png");
}

TEST_F(FootballTraceTest, ResumeLeavesTouchOnEvenWhenPausedDuringAKick) {
  const Trace trace =
      run(std::string(kIntoTheGame) + kTapTheBall +
          "wait 0.3\ntap 150 930\nwait 0.3\ntap 390 500\nwait 0.3\n" + kTapTheBall + "wait 0.3\n");
  // The second tap on the (spent) ball reached the game: a second kick.
  EXPECT_EQ(effectsInTheGame(trace), (Strings{"kick.ogg", "Button.ogg", "Button.ogg", "kick.ogg"}));
}

struct LeaveCase {
  const char* name;
  const char* into;
  const char* way;
  const char* opener;
  Strings hostCalls;  // besides the per-frame "hideMore", from the way out on
  bool silences;
};

class FootballLeaveTest : public FootballTraceTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(FootballLeaveTest, EachWayOutPopsBackToTheOpenerWithAnInterstitial) {
  const LeaveCase& c = GetParam();
  // Left in the middle of a shot, 0.2 s after the release.
  const Trace trace =
      run(std::string(c.into) + "down 384 150\nframes 1\nmove 386 156\nframes 5\nup 293 328\nwait 0.2\n" +
          c.way + "\nwait 0.5\ndump\n");
  EXPECT_EQ(trace.sceneChanges().back(), std::string("pop ") + c.opener + " 1");
  // What the way out does, in order.
  Strings seen;
  bool after = false;
  for (const Json& line : linesInTheGame(trace)) {
    const std::string type = line.value("type", "");
    if (!after) {
      // the release logs its angle; the way out comes next, before the shot is judged
      after = type == "log" && line.value("text", "").rfind("angele==", 0) == 0;
      continue;
    }
    if (type == "host") seen.push_back(line.value("method", ""));
    if (type == "openurl") seen.push_back(line.value("url", ""));
    if (type == "sound" && line.value("op", "") == "stopAllEffects") seen.push_back("stopAllEffects");
    if (type == "scene") break;
  }
  Strings expected = c.hostCalls;
  if (c.silences) expected.push_back("stopAllEffects");
  expected.push_back(std::string("admob") + settings::AdUnitMain);
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(hasChooserOpen(trace.dump(0)));
  EXPECT_EQ(trace.dump(0).value("scene", ""), c.opener);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, FootballLeaveTest,
    ::testing::Values(
        LeaveCase{"BackKeyToTheTitle", kIntoTheGame, "back", "Start_Screen", {"mainScreenFalse"}, true},
        LeaveCase{
            "HostMessageToTheTitle", kIntoTheGame, "host ChangeLabelSelector", "Start_Screen", {}, false},
        LeaveCase{"BackKeyToTheSalonChooser",
                  kIntoTheGameFromTheSalonChooser,
                  "back",
                  "Level_Screen",
                  {"mainScreenFalse"},
                  true},
        LeaveCase{"HostMessageToTheSalonChooser",
                  kIntoTheGameFromTheSalonChooser,
                  "host ChangeLabelSelector",
                  "Level_Screen",
                  {},
                  false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(FootballTraceTest, TheBackgroundMidDragAndMidShotLeavesNothingHalfDone) {
  const Trace trace =
      run(std::string(kIntoTheGame) +
          // a drag cut off by the background: no kick, then or later from a tap elsewhere
          "down 384 150\nframes 1\nmove 386 160\nframes 5\nbackground\nwait 1\nforeground\nframes 2\n"
          "tap 600 300\nwait 0.5\n"
          // a shot in flight when the game leaves and comes back
          "down 384 150\nframes 1\nmove 386 156\nframes 5\nup 293 328\nwait 0.2\nbackground\nwait 1\n"
          "foreground\nwait 3\ndump\n");
  size_t kicks = 0;
  for (const std::string& f : effectsInTheGame(trace)) kicks += f == "kick.ogg";
  EXPECT_EQ(kicks, 1u);
  const std::vector<Json> balls = ballsOnTheSpot(trace.dump(0));
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0].value("tag", 0), 2);
  EXPECT_TRUE(balls[0].value("visible", false));
}

TEST_F(FootballTraceTest, BrokenPicturesAndSoundsLeaveTheGamePlayable) {
  testsupport::TempFolder assets;
  for (const char* file :
       {"football.png", "footballjellyHappy.png", "kick.ogg", "ball in net.ogg", "goal 1.ogg"})
    std::ofstream(assets.file(file)) << "broken";
  RunOptions options;
  options.extraArgs = {"--assets", assets.str()};
  const Trace trace = run(std::string(kIntoTheGame) +
                              "down 384 150\nframes 1\nmove 386 156\nframes 5\nup 293 328\nwait 3\ndump\n",
                          options);
  EXPECT_TRUE(trace.logContains("kick.ogg"));
  EXPECT_TRUE(trace.logContains("football.png"));
  EXPECT_TRUE(trace.logContains("goal===1"));
  ASSERT_EQ(ballsOnTheSpot(trace.dump(0)).size(), 1u);
}

// --- screenshots --------------------------------------------------------------------------------

struct ShotCase {
  const char* language;
  const char* name;
};

class FootballScreenshotTest : public FootballTraceTest, public ::testing::WithParamInterface<ShotCase> {};

// A shot in flight, the moment after a goal (the text grown, the stars bursting over it) and a
// little later, once the burst has thinned so the text can be read; in English, German (long
// words) and Arabic (right to left, chosen in the language selection).
TEST_P(FootballScreenshotTest, MidShotAndRightAfterAGoal) {
  const ShotCase& c = GetParam();
  const std::filesystem::path folder =
      std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "screenshots" / "football";
  std::filesystem::create_directories(folder);
  const std::string midShot = (folder / (std::string(c.name) + "-mid-shot.png")).string();
  const std::string goal = (folder / (std::string(c.name) + "-goal.png")).string();
  const std::string goalText = (folder / (std::string(c.name) + "-goal-text.png")).string();
  for (const std::string& file : {midShot, goal, goalText}) std::filesystem::remove(file);
  std::string script;
  RunOptions options;
  options.language = c.language;
  if (std::string(c.name) == "arabic") {
    // the language selection's Arabic button, then the mini-game chooser of the restarted title
    script = "wait 1.2\ntap 625 850\nwait 1.0\ntap 580 400\nwait 1.5\n";
  }
  script += std::string(kIntoTheGame) +
            "down 384 150\nframes 1\nmove 386 156\nframes 10\nup 293 328\nwait 0.25\n" + "screenshot " +
            midShot + "\nwait 0.4\nscreenshot " + goal + "\nwait 0.75\nscreenshot " + goalText + "\n";
  const Trace trace = run(script, options);
  EXPECT_TRUE(trace.logContains("goal===1"));
  EXPECT_TRUE(std::filesystem::exists(midShot));
  EXPECT_TRUE(std::filesystem::exists(goal));
  EXPECT_TRUE(std::filesystem::exists(goalText));
}

INSTANTIATE_TEST_SUITE_P(Languages, FootballScreenshotTest,
                         ::testing::Values(ShotCase{"en", "english"}, ShotCase{"de", "german"},
                                           ShotCase{"en", "arabic"}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) { return info.param.name; });

}  // namespace
