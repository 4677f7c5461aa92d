// The flying-fruit game through the real binary, reached the way a player reaches it (title, the
// mini-game chooser, the fourth game), judged on the trace. The scripts under scripts/ are kept in
// the repository; the flights that need steering (surviving the clock, landing on the ground past
// the first pillar, dropping onto a pair) are flown by the autopilot, whose script is then replayed
// by the binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "minigames/flappy/FlappyAutopilot.h"
#include "shared/BuildSettings.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace flappytest {
namespace {

using gamerun::Json;
using gamerun::Trace;

std::string scriptFile(const std::string& name) {
  return gamerun::readScript(std::filesystem::path(__FILE__).parent_path() / "scripts" / name);
}

// Where the runs leave their screenshots: under the build tree, for a person to look at.
std::string screenshotPath(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "screenshots" / "flappy";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

// Frames of every sound effect `file` played.
std::vector<int> framesOf(const Trace& trace, const std::string& file) {
  std::vector<int> frames;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect" && line.value("file", "") == file)
      frames.push_back(line.value("frame", 0));
  return frames;
}

// Stored sets of `key`, as "frame=value".
std::vector<std::pair<int, int>> setsOf(const Trace& trace, const std::string& key) {
  std::vector<std::pair<int, int>> sets;
  for (const Json& line : trace.ofType("store"))
    if (line.value("op", "") == "set" && line.value("key", "") == key)
      sets.emplace_back(line.value("frame", 0),
                        line["value"].is_number_integer() ? line["value"].get<int>() : -1);
  return sets;
}

// Every trace line but the host's "hideMore", which the game repeats every frame.
std::vector<std::string> eventsOf(const Trace& trace, const std::vector<std::string>& types) {
  std::vector<std::string> out;
  for (const Json& line : trace.lines) {
    const std::string type = line.value("type", "");
    if (std::find(types.begin(), types.end(), type) == types.end()) continue;
    if (type == "host" && line.value("method", "") == "hideMore") continue;
    if (type == "host") out.push_back("host " + line.value("method", ""));
    if (type == "openurl") out.push_back("openurl " + line.value("url", ""));
    if (type == "scene")
      out.push_back(line.value("op", "") + " " + line.value("scene", "") + " " +
                    std::to_string(line.value("depth", 0)));
    if (type == "sound")
      out.push_back(line.value("op", "") + (line.contains("file") ? " " + line.value("file", "") : ""));
  }
  return out;
}

// Whether the flying-fruit tutorial's menu is visible in dump `index`.
bool tutorialShown(const Trace& trace, size_t index) {
  const std::vector<gamerun::FoundNode> found =
      gamerun::nodesShowing(trace.dump(index), "Tutorial_flappy.png", "MenuItemImage");
  EXPECT_EQ(found.size(), 1u);
  return !found.empty() && found[0].parent.value("visible", false);
}

// The texts of every label in a dump.
std::vector<std::string> labelTexts(const Json& dump) {
  std::vector<gamerun::FoundNode> labels;
  gamerun::findNodes(
      dump.value("nodes", Json::array()), Json(),
      [](const Json& n) { return n.value("class", "") == "Label"; }, labels);
  std::vector<std::string> texts;
  for (const gamerun::FoundNode& l : labels) texts.push_back(l.node.value("text", ""));
  return texts;
}
bool contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A flight of the autopilot and its replay in the binary (on a fresh data folder unless given one).
struct Flown {
  Flight flight;
  Trace trace;
};
Flown flyAndReplay(const FlightRequest& request, const gamerun::RunOptions& options = gamerun::RunOptions()) {
  Flown flown;
  flown.flight = fly(request);
  if (flown.flight.goalReached) flown.trace = gamerun::runGame(flown.flight.script, options);
  return flown;
}

class FlappyTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
};

TEST_F(FlappyTrace, TheTutorialShowsOncePerVisitToTheTitle) {
  const Trace trace = gamerun::runGame(scriptFile("tutorial_once_a_visit.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(),
            (std::vector<std::string>{"run Start_Screen 1", "push FlappyFruit 2", "pop Start_Screen 1",
                                      "push FlappyFruit 2", "pop Start_Screen 1", "replace Level_Screen 1",
                                      "replace Start_Screen 1", "push FlappyFruit 2"}));
  ASSERT_EQ(trace.ofType("dump").size(), 3u);
  EXPECT_TRUE(tutorialShown(trace, 0));   // first visit: until Play
  EXPECT_FALSE(tutorialShown(trace, 1));  // again from the chooser: not again
  EXPECT_TRUE(tutorialShown(trace, 2));   // after the title was built again: once more
  // Play's sound once (the first game only); the tap above the tutorial flapped nothing.
  EXPECT_EQ(framesOf(trace, "physical_Tap.ogg").size(), 1u);
  EXPECT_TRUE(framesOf(trace, "bird jump.ogg").empty());
  // Each back key: "mainScreenFalse", all effects stopped, the main interstitial, then the pop.
  const std::vector<std::string> events = eventsOf(trace, {"host", "openurl", "scene", "sound"});
  const std::string interstitial = std::string("openurl admob") + settings::AdUnitMain;
  int backs = 0;
  for (size_t i = 0; i + 3 < events.size(); ++i) {
    if (events[i] == "host mainScreenFalse" && events[i + 1] == "stopAllEffects" &&
        events[i + 2] == interstitial && events[i + 3] == "pop Start_Screen 1")
      ++backs;
  }
  EXPECT_EQ(backs, 2);
}

TEST_F(FlappyTrace, OneTapThenNothingLosesAndTheScoreboardReplaysAndGoesHome) {
  const Trace trace = gamerun::runGame(scriptFile("first_tap_only.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(), (std::vector<std::string>{"run Start_Screen 1", "push FlappyFruit 2",
                                                            "replace FlappyFruit 2", "pop Start_Screen 1"}));
  const std::vector<int> flaps = framesOf(trace, "bird jump.ogg"), fails = framesOf(trace, "level fail.ogg");
  ASSERT_EQ(flaps.size(), 2u);
  ASSERT_EQ(fails.size(), 2u);
  for (size_t game = 0; game < 2; ++game) {
    SCOPED_TRACE("game " + std::to_string(game + 1));
    // Without another tap the game is over within the 1.3 s sink: the first pillar (the art's
    // pillars stand taller than the sinking bird when it reaches them) or else the ground.
    EXPECT_GT(fails[game], flaps[game]);
    EXPECT_LE(fails[game] - flaps[game], 78 + 12);
  }
  // A best score equal to the score (0 and 0) is written again, flushed; "HighScore" never moves.
  EXPECT_EQ(setsOf(trace, "Best_Flappy_bird"),
            (std::vector<std::pair<int, int>>{{fails[0], 0}, {fails[1], 0}}));
  EXPECT_TRUE(setsOf(trace, "HighScore").empty());
  EXPECT_GE(trace.ofType("store").size(), 4u);
  // The scoreboard of the first game shows 0 and 0; the replayed game starts clean.
  const Json over = trace.dump(0);
  EXPECT_EQ(gamerun::nodesShowing(over, "level_complete_REPLAY.png").size(), 1u);
  const Json fresh = trace.dump(1);
  EXPECT_TRUE(gamerun::nodesShowing(fresh, "level_complete_REPLAY.png").empty());
  EXPECT_EQ(gamerun::nodesShowing(fresh, "HelpScreen_FlappyFruit.png").at(0).node.value("visible", false),
            true);
  // Replay: the tap sound, a fresh game in place of the old one (no tutorial, no Play sound);
  // home: the tap sound and the flying fruit's own interstitial, back to the chooser on the title.
  const std::vector<std::string> events = eventsOf(trace, {"openurl", "scene", "sound"});
  const std::string alt = std::string("openurl admob") + settings::AdUnitAlt;
  const auto at = [&](const std::string& e) {
    return std::find(events.begin(), events.end(), e) - events.begin();
  };
  const auto replace = at("replace FlappyFruit 2");
  ASSERT_LT(replace, static_cast<long>(events.size()));
  EXPECT_EQ(events[replace - 1], "playEffect physical_Tap.ogg");
  EXPECT_EQ(events[replace + 1], "playEffect bird jump.ogg");
  const auto pop = at("pop Start_Screen 1");
  ASSERT_LT(pop, static_cast<long>(events.size()));
  EXPECT_EQ(events[pop - 1], alt);
  EXPECT_EQ(events[pop - 2], "playEffect physical_Tap.ogg");
  EXPECT_EQ(gamerun::nodesOfClass(trace.dump(2), "MiniGame_LavelScreen").size(), 1u);
}

TEST_F(FlappyTrace, TheBackgroundPausesTheFlightAndTheBackKeyLeavesMidHop) {
  const Trace trace = gamerun::runGame(scriptFile("back_mid_flight.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  // Two seconds away did not run the clock: it still shows 1:00.
  const Json during = trace.dump(0);
  bool sixty = false;
  std::vector<gamerun::FoundNode> labels;
  gamerun::findNodes(
      during.value("nodes", Json::array()), Json(),
      [](const Json& n) { return n.value("class", "") == "Label"; }, labels);
  bool oneMinute = false;
  for (const gamerun::FoundNode& l : labels) {
    sixty = sixty || l.node.value("text", "") == "00";
    oneMinute = oneMinute || l.node.value("text", "") == "1:";
  }
  EXPECT_TRUE(oneMinute);
  EXPECT_TRUE(sixty);
  const std::vector<std::string> events = eventsOf(trace, {"host", "openurl", "scene", "sound"});
  const std::vector<std::string> tail(events.end() - 4, events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"host mainScreenFalse", "stopAllEffects",
                                            std::string("openurl admob") + settings::AdUnitMain,
                                            "pop Start_Screen 1"}));
  EXPECT_EQ(gamerun::nodesOfClass(trace.dump(1), "MiniGame_LavelScreen").size(), 1u);
  EXPECT_TRUE(framesOf(trace, "level fail.ogg").empty());
}

TEST_F(FlappyTrace, ATapAboveTheCeilingOnlySinksAndTheHomeButtonLeavesMidFlight) {
  const Trace trace = gamerun::runGame(scriptFile("ceiling_then_home.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  ASSERT_EQ(trace.ofType("dump").size(), 4u);
  const std::vector<int> flaps = framesOf(trace, "bird jump.ogg");
  ASSERT_EQ(flaps.size(), 4u);  // the HOME tap is the button's, not a flap
  // The bird shows one of its two flap pictures.
  const auto bird = [&](size_t index) {
    std::vector<gamerun::FoundNode> found = gamerun::nodesShowing(trace.dump(index), "Flying_Bird_Ani1.png");
    if (found.empty()) found = gamerun::nodesShowing(trace.dump(index), "Flying_Bird_Ani6.png");
    EXPECT_EQ(found.size(), 1u) << "dump " << index;
    return found.empty() ? Json() : found[0].node;
  };
  // Three hops from 512 took the bird over the ceiling.
  const float before = bird(0).value("y", 0.0f);
  ASSERT_GT(before, 800.0f);
  // The fourth tap lifted nothing: from where it was, straight down to 0 in 1.3 s (78 frames).
  for (size_t index : {1u, 2u}) {
    SCOPED_TRACE("dump " + std::to_string(index));
    const int after = trace.dump(index).value("frame", 0) - flaps[3];
    EXPECT_NEAR(bird(index).value("y", 0.0f), before * (1.0f - static_cast<float>(after) / 78.0f), 0.5f);
  }
  EXPECT_LT(bird(2).value("y", 0.0f), bird(1).value("y", 0.0f));
  // HOME: the tap sound and the flying fruit's own interstitial, back to the chooser on the title.
  const std::vector<std::string> events = eventsOf(trace, {"host", "openurl", "scene", "sound"});
  ASSERT_GE(events.size(), 3u);
  const std::vector<std::string> tail(events.end() - 3, events.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"playEffect physical_Tap.ogg",
                                            std::string("openurl admob") + settings::AdUnitAlt,
                                            "pop Start_Screen 1"}));
  EXPECT_EQ(gamerun::nodesOfClass(trace.dump(3), "MiniGame_LavelScreen").size(), 1u);
  EXPECT_TRUE(framesOf(trace, "level fail.ogg").empty());
}

TEST_F(FlappyTrace, BrokenPicturesAndSoundsLeaveTheGamePlayable) {
  testsupport::TempFolder broken;
  for (const char* file : {"Piller.png", "Flying_Bird_Ani1.png", "level_complete_REPLAY.png", "bird jump.ogg",
                           "level fail.ogg"}) {
    std::ofstream(broken.file(file)) << "not what the name says";
  }
  gamerun::RunOptions options;
  options.assetsDir = broken.str();
  const Trace trace = gamerun::runGame(scriptFile("first_tap_only.txt"), options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(), (std::vector<std::string>{"run Start_Screen 1", "push FlappyFruit 2",
                                                            "replace FlappyFruit 2", "pop Start_Screen 1"}));
  EXPECT_EQ(framesOf(trace, "level fail.ogg").size(), 2u);
  EXPECT_TRUE(trace.logContains("Piller.png"));
  EXPECT_TRUE(trace.logContains("bird jump.ogg"));
}

TEST_F(FlappyTrace, TheTutorialTheHelpAndTheScoreboardInGermanAndArabic) {
  struct Case {
    const char* language;
    const char* settings;  // stored settings, for a language only the player can choose
    const char* shot;      // the screenshots' names end so
    const char* play;      // the translations of "Play" and "Tap to play"
    const char* help;
  };
  const Case cases[] = {
      {"de", nullptr, "de.png", "Spielen", "Tippen zum Spielen"},
      {"en",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings version=\"1\">\n"
       "  <bool key=\"IsLocalAppLanguage\">true</bool>\n  <int key=\"MyLanguageCode\">8</int>\n"
       "  <int key=\"IsSeTLanguageManually\">1</int>\n  <int key=\"LanguageTag\">8</int>\n</settings>\n",
       "ar.png", "\u0627\u0644\u0639\u0628", "\u0627\u0646\u0642\u0631 \u0644\u0644\u0639\u0628"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    testsupport::TempFolder data;
    if (c.settings) std::ofstream(data.file("settings.xml")) << c.settings;
    gamerun::RunOptions options;
    options.language = c.language;
    options.dataDir = data.str();
    // The tutorial with Play, the waiting help, the flight and the scoreboard, each on screen.
    const std::string script =
        std::string("wait 0.5\ntap 150 850\nwait 1.5\ntap 515 530\nwait 0.5\n") + "dump\nscreenshot " +
        screenshotPath(std::string("tutorial-") + c.shot) + "\ntap 381 200\nwait 0.5\ndump\nscreenshot " +
        screenshotPath(std::string("help-") + c.shot) + "\ntap 600 300\n" + "wait 0.1\nscreenshot " +
        screenshotPath(std::string("flight-") + c.shot) + "\nwait 2.5\ndump\nscreenshot " +
        screenshotPath(std::string("scoreboard-") + c.shot) + "\n";
    const Trace trace = gamerun::runGame(script, options);
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    ASSERT_EQ(trace.ofType("dump").size(), 3u);
    // Play, the help and the scoreboard's captions are the translations, not the English keys.
    EXPECT_TRUE(contains(labelTexts(trace.dump(0)), c.play));
    EXPECT_TRUE(contains(labelTexts(trace.dump(1)), c.help));
    const std::vector<std::string> texts = labelTexts(trace.dump(2));
    EXPECT_FALSE(contains(texts, "Your Score"));
    EXPECT_FALSE(contains(texts, "Best Score"));
    EXPECT_TRUE(std::filesystem::exists(screenshotPath(std::string("scoreboard-") + c.shot)));
  }
}

// --- flights flown by the autopilot --------------------------------------------------------------

TEST_F(FlappyTrace, AFlightThatSurvivesEndsSixtyOneSecondsAfterTheFirstTapWithTheClockAtZero) {
  FlightRequest request;
  request.goal = FlightGoal::SurviveTheClock;
  request.flightScreenshot = screenshotPath("flight-with-bee.png");
  request.scoreboardScreenshot = screenshotPath("scoreboard-time-up.png");
  testsupport::TempFolder data;
  gamerun::RunOptions options;
  options.dataDir = data.str();
  const Flown run = flyAndReplay(request, options);
  const Flight& flight = run.flight;
  const Trace& trace = run.trace;
  ASSERT_TRUE(flight.goalReached) << flight.why << "\n" << flight.script;
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  { std::ofstream(screenshotPath("survive-the-clock.txt")) << flight.script; }
  const std::vector<int> flaps = framesOf(trace, "bird jump.ogg"), fails = framesOf(trace, "level fail.ogg");
  ASSERT_FALSE(flaps.empty());
  ASSERT_EQ(fails.size(), 1u);
  // The replay is the pilot's game, frame for frame: the first tap and the end where it saw them.
  EXPECT_EQ(flaps.front(), static_cast<int>(flight.firstTapFrame));
  EXPECT_EQ(fails.front(), static_cast<int>(flight.gameOverFrame));
  EXPECT_EQ(fails.front() - flaps.front(), 61 * 60);
  EXPECT_TRUE(framesOf(trace, "fall.ogg").empty());
  EXPECT_GE(framesOf(trace, "bee.ogg").size(), 7u);
  // Half a second before the end the clock reads 0:00 ("0:0" and "0").
  const std::vector<std::string> texts = labelTexts(trace.dump(0));
  EXPECT_TRUE(contains(texts, "0:0"));
  EXPECT_TRUE(contains(texts, "0"));
  // Every point passed "HighScore" in a first game; the best is the score.
  const auto high = setsOf(trace, "HighScore");
  EXPECT_EQ(static_cast<int>(high.size()), flight.score);
  EXPECT_EQ(setsOf(trace, "Best_Flappy_bird"), (std::vector<std::pair<int, int>>{{fails[0], flight.score}}));

  // The same flight again on the same stored scores: the best, equal, is written again, while
  // "HighScore" is never passed and so never written.
  const Trace again = gamerun::runGame(flight.script, options);
  ASSERT_EQ(again.exitStatus, 0) << again.errors;
  EXPECT_TRUE(setsOf(again, "HighScore").empty());
  const std::vector<int> againFails = framesOf(again, "level fail.ogg");
  ASSERT_EQ(againFails.size(), 1u);
  EXPECT_EQ(setsOf(again, "Best_Flappy_bird"),
            (std::vector<std::pair<int, int>>{{againFails[0], flight.score}}));
}

TEST_F(FlappyTrace, PastTheFirstPillarNeverTappingAgainEndsOnTheGround) {
  FlightRequest request;
  request.goal = FlightGoal::GroundAfterTheFirstPillar;
  const Flown run = flyAndReplay(request);
  const Flight& flight = run.flight;
  const Trace& trace = run.trace;
  ASSERT_TRUE(flight.goalReached) << flight.why << "\n" << flight.script;
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<int> flaps = framesOf(trace, "bird jump.ogg"), falls = framesOf(trace, "fall.ogg");
  ASSERT_EQ(falls.size(), 1u);
  EXPECT_EQ(framesOf(trace, "level fail.ogg"), std::vector<int>{falls[0]});
  EXPECT_EQ(falls[0], static_cast<int>(flight.gameOverFrame));
  // The last tap's sink lasts 1.3 s at most: the ground line comes before the bird reaches y 0.
  EXPECT_LT(falls[0] - flaps.back(), 12 + 78);
}

TEST_F(FlappyTrace, TwoItemsTouchingTheBirdTogetherAreCollectedInTwoFramesRunning) {
  FlightRequest request;
  request.goal = FlightGoal::IntoAPairAtOnce;
  const Flown run = flyAndReplay(request);
  const Flight& flight = run.flight;
  const Trace& trace = run.trace;
  ASSERT_TRUE(flight.goalReached) << flight.why << "\n" << flight.script;
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<int> coins = framesOf(trace, "coin collect.ogg");
  const auto pairAt = std::find(coins.begin(), coins.end(), static_cast<int>(flight.pairCollected[0]));
  ASSERT_NE(pairAt, coins.end());
  ASSERT_NE(pairAt + 1, coins.end());
  EXPECT_EQ(*(pairAt + 1), *pairAt + 1);
  // One a frame: no frame collects two.
  for (size_t i = 1; i < coins.size(); ++i) EXPECT_NE(coins[i], coins[i - 1]);
  const auto high = setsOf(trace, "HighScore");
  ASSERT_GE(high.size(), 2u);
}

}  // namespace
}  // namespace flappytest
