// The frog game through the real binary, headless, judged on the trace: jumps and falls and their
// timing, pickups, the end of the game and the stored best, pause, the result board, every way out,
// bad assets and the application leaving and coming back. Layouts that a run needs are found by
// looking at the opening river of a few seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "minigames/frog/FrogRun.h"
#include "support/SkipUnless.h"

namespace frogtest {
namespace {

using gamerun::RunOptions;
using testsupport::TempFolder;

class FrogFunTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
};

std::vector<double> jumps(const Trace& trace) {
  std::vector<double> all = played(trace, "short jump .ogg");
  const std::vector<double> longs = played(trace, "long jump.ogg");
  all.insert(all.end(), longs.begin(), longs.end());
  std::sort(all.begin(), all.end());
  return all;
}

TEST_F(FrogFunTrace, AShortFirstJumpFallsAndTapsInFlightInTheWaterOrAtTheMiddleDoNothing) {
  const Trace trace = gamerun::runGame(kEnterFrog + "tap 384 500\nwait 1.0\n" +  // the middle: nothing
                                       kTapLeft + "frames 3\n" + kTapRight +     // during the jump
                                       "wait 0.5\n" + kTapLeft + "wait 1.0\n" + kTapRight +  // in the water
                                       "wait 1.2\n" + kTapLeft + "wait 0.5\n");              // 2.5 s after
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const double start = frogStart(trace);
  ASSERT_GT(start, 0);
  const std::vector<double> jumped = jumps(trace);
  ASSERT_EQ(jumped.size(), 2u);
  EXPECT_GT(jumped[0] - start, 1.4) << "the tap at x 384 made no jump";
  ASSERT_EQ(played(trace, "short jump .ogg").size(), 2u);

  const std::vector<double> falls = played(trace, "fall in water.ogg");
  ASSERT_GE(falls.size(), 1u);
  EXPECT_NEAR(falls[0] - jumped[0], 0.2, kFrame + 1e-3)
      << "the first stand after the start is two slots away";
  const std::vector<double> back = played(trace, "jelly come back.ogg");
  ASSERT_GE(back.size(), 1u);
  EXPECT_NEAR(back[0] - falls[0], 2.3, kFrame + 1e-3);
  EXPECT_GE(jumped[1] - falls[0], 2.5) << "no jump within 2.5 s of a fall";
  EXPECT_LT(jumped[1] - falls[0], 2.5 + 0.2);
  // The timer started with the first jump, not with the tap at the middle.
  const std::vector<double> ticks = played(trace, "start_level_timer.ogg");
  ASSERT_GE(ticks.size(), 1u);
  EXPECT_NEAR(ticks[0] - jumped[0], 1.0, kFrame + 1e-3);
}

TEST_F(FrogFunTrace, ALongJumpIntoTheWaterComesBackOntoTheSkippedStandAndCollectsIt) {
  // A first batch of two or more stands whose last stand carries a coin.
  const std::string seed = seedWhere([](const River& river) {
    const int n = river.firstBatchSize();
    return n >= 2 && River::has(river.coins, 784 + 200 * (n - 1));
  });
  ASSERT_FALSE(seed.empty()) << "no seed opens with a coin on the last stand of a batch";
  const River river = firstRiver(seed);
  const int n = river.firstBatchSize();

  RunOptions options;
  options.seed = seed;
  // Onto the batch's second-to-last stand, then two slots ahead: the empty slot after the batch.
  std::string script = kEnterFrog + walkFirstBatch(n - 1) + "dump\n" + kTapRight + "wait 3.0\ndump\n";
  const Trace trace = gamerun::runGame(script, options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  ASSERT_EQ(played(trace, "fall in water.ogg").size(), 1u);
  EXPECT_EQ(played(trace, "jelly come back.ogg").size(), 1u);

  const Json before = frogLayer(trace, 0);
  const Json after = frogLayer(trace, 1);
  const int coinsBefore = std::stoi(labelAt(before, 220, 150));
  EXPECT_EQ(std::stoi(labelAt(after, 220, 150)), coinsBefore + 1) << "the skipped stand's coin was collected";
  // The skipped stand (the batch's last) is under the frog, and the frog stands on it.
  const River now = riverOf(after);
  EXPECT_TRUE(River::has(now.stands, 384));
  EXPECT_FALSE(River::has(now.coins, 384)) << "the coin flew to the counter and was parked";
  const std::vector<Json> frog = childrenShowing(after, "jelly_jump_Normal.png");
  ASSERT_EQ(frog.size(), 1u);
  EXPECT_TRUE(frog[0].value("visible", false));
  EXPECT_NEAR(frog[0].value("y", 0.0), 350, 0.01);
}

TEST_F(FrogFunTrace, AGameWithoutCoinsEndsWithZeroAndLeavesTheStoredBest) {
  TempFolder data;
  writeSettings(data.str(), "  <int key=\"Best_Score\">7</int>\n");
  RunOptions options;
  options.dataDir = data.str();
  // One short jump into the water starts the timer; then the board, then taps that it swallows.
  const Trace trace =
      gamerun::runGame(kEnterFrog + "dump\n" + kTapLeft + "wait 22.0\ndump\n" + kTapLeft + "wait 0.5\n" +
                           kTapRight + "wait 0.5\ntap 384 300\nwait 0.5\ndump\n",
                       options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(labelAt(resultBoard(frogLayer(trace, 0)), 550, 530), "7") << "the stored best at the start";

  const std::vector<double> jumped = jumps(trace);
  ASSERT_EQ(jumped.size(), 1u) << "the board swallowed every later touch";
  const std::vector<double> ended = played(trace, "level complete.ogg");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NEAR(ended[0] - jumped[0], 21.0, kFrame + 1e-3)
      << "the tick that shows 0, 21 s after the first jump";
  EXPECT_EQ(played(trace, "start_level_timer.ogg").size(), 21u);

  const Json board = resultBoard(frogLayer(trace, 1));
  EXPECT_EQ(board.value("x", -1.0), 0);
  EXPECT_EQ(board.value("y", -1.0), 0);
  EXPECT_EQ(labelAt(board, 250, 530), "00");
  EXPECT_EQ(labelAt(board, 550, 530), "7");
  EXPECT_TRUE(storeSets(trace, "Best_Score").empty());
  EXPECT_EQ(labelAt(frogLayer(trace, 2), 220, 150), "0");
  // The timer is hidden with the pause button.
  const Json layer = frogLayer(trace, 1);
  EXPECT_FALSE(childrenShowing(layer, "timer_background.png")[0].value("visible", true));
  EXPECT_EQ(labelAt(layer, 600, 900), "0");
}

TEST_F(FrogFunTrace, ABetterGameStoresItsBestAtOnceAndTheNextGameShowsIt) {
  const std::string seed = seedWhere([](const River& river) { return river.firstBatchCoins() >= 1; });
  ASSERT_FALSE(seed.empty()) << "no seed opens with a coin in the first batch";
  const River river = firstRiver(seed);
  const int coins = river.firstBatchCoins();

  TempFolder data;
  RunOptions options;
  options.seed = seed;
  options.dataDir = data.str();
  // After the board and the count-up, once touch is back on (2 s), taps on the river, at the
  // middle and on the hidden pause button's place all meet the board's blocker.
  const Trace trace = gamerun::runGame(kEnterFrog + walkFirstBatch(river.firstBatchSize()) +
                                           "wait 22.0\ndump\nwait 2.5\n" + kTapLeft + "wait 0.5\n" +
                                           kTapRight + "wait 0.5\ntap 384 300\n" + kTapPause + "wait 0.5\n",
                                       options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(jumps(trace).size(), static_cast<size_t>(river.firstBatchSize()))
      << "no jump after the walk: the board swallowed the taps";
  EXPECT_TRUE(played(trace, "Button.m4a").empty()) << "the pause button stays out of reach";
  const std::vector<Json> sets = storeSets(trace, "Best_Score");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].value("value", -1), coins);
  const std::vector<double> ended = played(trace, "level complete.ogg");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NEAR(sets[0].value("t", 0.0), ended[0], 1e-9) << "written when the game ends";
  bool flushed = false;
  for (const Json& line : trace.ofType("store"))
    flushed = flushed || (line.value("op", "") == "flush" && line.value("t", 0.0) == sets[0].value("t", 0.0));
  EXPECT_TRUE(flushed);
  const Json board = resultBoard(frogLayer(trace));
  EXPECT_EQ(labelAt(board, 250, 530), std::to_string(coins)) << "the count-up ended on the score";
  EXPECT_EQ(labelAt(board, 550, 530), std::to_string(coins));

  // The next game, in a new run on the same settings, shows the best; a worse one keeps it.
  const Trace next = gamerun::runGame(kEnterFrog + "dump\n" + kTapLeft + "wait 22.0\n", options);
  ASSERT_EQ(next.exitStatus, 0) << next.errors;
  EXPECT_EQ(labelAt(resultBoard(frogLayer(next)), 550, 530), std::to_string(coins));
  EXPECT_TRUE(storeSets(next, "Best_Score").empty());
}

TEST_F(FrogFunTrace, EachClockTakenExtendsTheGameByFiveSeconds) {
  const std::string seed = seedWhere([](const River& river) { return river.firstBatchClocks() >= 1; });
  ASSERT_FALSE(seed.empty()) << "no seed opens with a clock in the first batch";
  const River river = firstRiver(seed);
  const int clocks = river.firstBatchClocks();

  RunOptions options;
  options.seed = seed;
  const Trace trace =
      gamerun::runGame(kEnterFrog + walkFirstBatch(river.firstBatchSize()) + "wait 35.0\n", options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<double> jumped = jumps(trace);
  const std::vector<double> ended = played(trace, "level complete.ogg");
  ASSERT_FALSE(jumped.empty());
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NEAR(ended[0] - jumped[0], 21.0 + 5 * clocks, kFrame + 1e-3);
  EXPECT_EQ(played(trace, "start_level_timer.ogg").size(), static_cast<size_t>(21 + 5 * clocks));
}

TEST_F(FrogFunTrace, WhilePausedTheChildrensActionsGoOnAndTheGamesOwnTimersWait) {
  const Trace trace =
      gamerun::runGame(kEnterFrog + kTapLeft + kTapPause + "wait 0.5\ndump\nwait 1.5\ndump\n" +
                       "tap 100 300\nwait 0.2\n" + kTapPanelResume + "wait 1.5\ndump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const std::vector<double> jumped = jumps(trace);
  ASSERT_EQ(jumped.size(), 1u) << "a touch on the open panel is no jump";
  const std::vector<double> clicks = played(trace, "Button.m4a");
  ASSERT_EQ(clicks.size(), 2u) << "pause and resume";
  const double paused = clicks[0], resumed = clicks[1];
  // The jump (0.2 s) was in flight at the pause: it ends only after the resume.
  const std::vector<double> falls = played(trace, "fall in water.ogg");
  ASSERT_EQ(falls.size(), 1u);
  EXPECT_GT(falls[0], resumed);
  EXPECT_NEAR(falls[0] - resumed, 0.2 - (paused - jumped[0]), 2 * kFrame + 1e-3);
  // No tick while paused; the tick that was playing was stopped.
  for (double tick : played(trace, "start_level_timer.ogg"))
    EXPECT_TRUE(tick < paused || tick > resumed) << tick;
  bool stopped = false;
  for (const Json& line : trace.ofType("sound"))
    stopped = stopped || (line.value("op", "") == "stopEffect" && line.value("t", 0.0) == paused);
  EXPECT_TRUE(stopped);

  // Behind the open panel the stands finished their move and the clouds drifted on.
  const Json first = frogLayer(trace, 0), second = frogLayer(trace, 1);
  ASSERT_FALSE(first.is_null());
  EXPECT_EQ(trace.dump(0).value("nodes", Json::array()).size(), 1u);
  EXPECT_TRUE(River::has(riverOf(first).stands, 584));
  EXPECT_TRUE(River::has(riverOf(first).stands, 184));
  const double cloudBefore = childrenShowing(first, "frog_Cloud1.png")[0].value("x", 0.0);
  const double cloudAfter = childrenShowing(second, "frog_Cloud1.png")[0].value("x", 0.0);
  EXPECT_GT(cloudAfter, cloudBefore);
  const std::vector<Json> hopping = childrenShowing(first, "jelly_jump_Happy.png");
  EXPECT_TRUE(hopping[0].value("visible", false)) << "the jumping frog waits where its hop ended";
  EXPECT_NEAR(hopping[0].value("y", 0.0), 350, 0.01);
  // The panel stood open with the pause button hidden; after Resume it is parked again.
  bool panelOpen = false, pauseHidden = false;
  for (const Json& child : first.value("children", Json::array())) {
    if (child.value("class", "") == "LayerColor") panelOpen = child.value("x", -1.0) == 0;
    if (child.value("class", "") == "Menu" && child.value("z", 0) == 100)
      pauseHidden = !child.value("visible", true);
  }
  EXPECT_TRUE(panelOpen);
  EXPECT_TRUE(pauseHidden);
  for (const Json& child : frogLayer(trace, 2).value("children", Json::array())) {
    if (child.value("class", "") == "LayerColor") {
      EXPECT_EQ(child.value("x", 0.0), 20000);
    }
  }
}

// Every way out of the game: what it plays, asks of the host and where it leads.
struct WayOut {
  const char* name;
  std::string script;  // after entering the game
  const char* scene;   // the scene change it makes
  size_t interstitials;
  bool mainScreenFalse;  // the back key tells the host (and so does a new game when it is built)
  bool stopsEffects;
  size_t clicks;  // "Button.m4a"
};

const std::string kNoCoinGame = kTapLeft + "wait 22.0\n";

const WayOut kWaysOut[] = {
    {"BackKey", "back\nwait 0.5\n", "pop Start_Screen 1", 1, true, true, 0},
    {"BackKeyMidJump", kTapRight + "frames 5\nback\nwait 0.5\n", "pop Start_Screen 1", 1, true, true, 0},
    {"HostMessage", "host ChangeLabelSelector\nwait 0.5\n", "pop Start_Screen 1", 1, false, false, 0},
    {"BoardMenu", kNoCoinGame + kTapBoardMenu + "wait 0.5\n", "pop Start_Screen 1", 1, false, false, 1},
    {"BoardReplay", kNoCoinGame + kTapBoardReplay + "wait 0.5\n", "replace FrogFun 2", 0, true, false, 1},
    {"PanelMenu", kTapPause + "wait 0.3\n" + kTapPanelMenu + "wait 0.5\n", "pop Start_Screen 1", 0, false,
     false, 2},
    {"PanelReplay", kTapPause + "wait 0.3\n" + kTapPanelReplay + "wait 1.0\n", "replace FrogFun 2", 0, true,
     false, 2},
    {"PanelReplayThenBackInTheTransition",
     kTapPause + "wait 0.3\n" + kTapPanelReplay + "frames 10\nback\nwait 1.0\n", "replace FrogFun 2", 0, true,
     false, 2},
};

class FrogFunWaysOut : public FrogFunTrace, public ::testing::WithParamInterface<WayOut> {};

TEST_P(FrogFunWaysOut, LeadWhereTheyShouldWithTheirHostCalls) {
  const WayOut& way = GetParam();
  const Trace trace = gamerun::runGame(kEnterFrog + "dump\n" + way.script + "dump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const double start = frogStart(trace);
  ASSERT_GT(start, 0);

  std::vector<std::string> changes;
  for (const Json& line : trace.ofType("scene"))
    if (line.value("t", 0.0) > start)
      changes.push_back(line.value("op", "") + " " + line.value("scene", "") + " " +
                        std::to_string(line.value("depth", 0)));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front(), way.scene);

  size_t interstitials = 0;
  for (const Json& line : trace.ofType("openurl")) interstitials += line.value("t", 0.0) > start;
  EXPECT_EQ(interstitials, way.interstitials);
  const double entered = trace.dump(0).value("t", 0.0);
  bool toldHost = false, stopped = false;
  for (const Json& line : trace.lines) {
    if (line.value("t", 0.0) < entered) continue;
    toldHost =
        toldHost || (line.value("type", "") == "host" && line.value("method", "") == "mainScreenFalse");
    stopped = stopped || (line.value("type", "") == "sound" && line.value("op", "") == "stopAllEffects");
  }
  EXPECT_EQ(toldHost, way.mainScreenFalse);
  EXPECT_EQ(stopped, way.stopsEffects);
  EXPECT_EQ(played(trace, "Button.m4a").size(), way.clicks);

  // Back on the title, the chooser that opened the game is still open over it.
  if (std::string(way.scene).rfind("pop", 0) == 0) {
    const Json title = trace.dump(1);
    EXPECT_EQ(title.value("scene", ""), "Start_Screen");
    EXPECT_EQ(gamerun::nodesOfClass(title, "MiniGame_LavelScreen").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, FrogFunWaysOut, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

TEST_F(FrogFunTrace, EveryFrameTheMoreGamesButtonIsHiddenAndTheHostIsToldThisIsNoMainScreen) {
  const Trace trace = gamerun::runGame(kEnterFrog + "wait 0.5\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const double start = frogStart(trace);
  std::vector<int> frames;
  bool mainScreenFalse = false;
  for (const Json& line : trace.ofType("host")) {
    // The game is built in the frame before its push takes effect.
    if (line.value("t", 0.0) < start - kFrame - 1e-3) continue;
    if (line.value("method", "") == "hideMore") frames.push_back(line.value("frame", 0));
    mainScreenFalse = mainScreenFalse || line.value("method", "") == "mainScreenFalse";
  }
  EXPECT_TRUE(mainScreenFalse);
  ASSERT_GT(frames.size(), 50u);
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
}

TEST_F(FrogFunTrace, BrokenPicturesAndSoundsLeaveAPlayableGame) {
  TempFolder assets;
  for (const char* name : {"froge_stand.png", "jelly_jump_Happy.png", "Frog_river.png", "short jump .ogg",
                           "fall in water.ogg", "new_Frog_Small_Particle.plist"})
    std::ofstream(assets.file(name)) << "not what the name says";
  RunOptions options;
  options.extraArgs = {"--assets", assets.str()};
  const Trace trace =
      gamerun::runGame(kEnterFrog + kTapLeft + "wait 3.0\n" + kTapRight + "wait 1.0\ndump\n", options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(jumps(trace).size(), 2u);
  EXPECT_EQ(played(trace, "fall in water.ogg").size(), 1u);
  EXPECT_EQ(played(trace, "jelly come back.ogg").size(), 1u);
  EXPECT_TRUE(trace.logContains("froge_stand.png"));
  EXPECT_TRUE(trace.logContains("short jump .ogg"));
  EXPECT_FALSE(frogLayer(trace).is_null());
}

TEST_F(FrogFunTrace, LeavingTheApplicationMidJumpAndComingBackPlaysOn) {
  const Trace trace =
      gamerun::runGame(kEnterFrog + kTapLeft + "background\nwait 1.0\nforeground\nwait 3.0\n" + kTapRight +
                       "wait 1.0\ndump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(played(trace, "fall in water.ogg").size(), 1u);
  EXPECT_EQ(played(trace, "jelly come back.ogg").size(), 1u);
  EXPECT_EQ(jumps(trace).size(), 2u);
  EXPECT_FALSE(frogLayer(trace).is_null());
}

TEST_F(FrogFunTrace, ACorruptStoredBestReadsAsZeroWithOneLogLineAndIsLeftAlone) {
  TempFolder data;
  writeSettings(data.str(), "  <string key=\"Best_Score\">lots</string>\n");
  RunOptions options;
  options.dataDir = data.str();
  const Trace trace = gamerun::runGame(kEnterFrog + "dump\n" + kTapLeft + "wait 22.0\n", options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(labelAt(resultBoard(frogLayer(trace)), 550, 530), "0");
  size_t lines = 0;
  for (const std::string& text : trace.logTexts()) lines += text.find("Best_Score") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  EXPECT_TRUE(storeSets(trace, "Best_Score").empty());
  std::ifstream settings(data.file("settings.xml"));
  const std::string kept((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
  EXPECT_NE(kept.find("lots"), std::string::npos);
}

// The play-throughs kept with the tests: one plays to the end, one leaves early.
std::string scriptFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "scripts" / name);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(FrogFunTrace, PlayThroughToTheEndStoresWhatTheBoardShows) {
  const std::string script = scriptFile("playthrough.txt");
  ASSERT_FALSE(script.empty());
  TempFolder data;
  RunOptions options;
  options.dataDir = data.str();
  const Trace trace = gamerun::runGame(script, options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  ASSERT_EQ(played(trace, "level complete.ogg").size(), 1u);
  const Json layer = frogLayer(trace);
  const std::string score = labelAt(resultBoard(layer), 250, 530);
  const int coins = std::stoi(labelAt(layer, 220, 150));
  ASSERT_GT(coins, 0) << "the play-through collects coins";
  EXPECT_EQ(score, std::to_string(coins));
  const std::vector<Json> sets = storeSets(trace, "Best_Score");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].value("value", -1), coins);
  // It ends by the board's Menu: back on the title with the chooser open.
  EXPECT_EQ(trace.sceneChanges().back(), "pop Start_Screen 1");
}

TEST_F(FrogFunTrace, LeavingEarlyStoresNothing) {
  const std::string script = scriptFile("leave_early.txt");
  ASSERT_FALSE(script.empty());
  const Trace trace = gamerun::runGame(script);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_FALSE(jumps(trace).empty());
  EXPECT_TRUE(played(trace, "level complete.ogg").empty());
  EXPECT_TRUE(storeSets(trace, "Best_Score").empty());
  EXPECT_EQ(trace.sceneChanges().back(), "pop Start_Screen 1");
}

}  // namespace
}  // namespace frogtest
