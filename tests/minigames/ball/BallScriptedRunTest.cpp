// The ball games through the real binary, reached from the title screen and the mini-game chooser,
// judged on the trace: how a match ends (clock, full bar), the bar under bombs and repeated taps,
// the red clock, the result screen's timeline, how the level is carried between matches, the
// girls, the basketball reach rule and every way out with its host calls and interstitials.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BallRun.h"
#include "shared/BuildSettings.h"
#include "support/SkipUnless.h"

namespace balltest {
namespace {

constexpr double kCountdownLength = 2.4;  // "321 Go" to the first second of play
constexpr double kFrame = 1.0 / 60;

// The end of the countdown of the last match begun in `trace` before `before`.
double countdownEnd(const Trace& trace, double before = 1e9) {
  double start = -1;
  for (double t : soundTimes(trace, "321 Go.m4a"))
    if (t < before) start = t;
  return start < 0 ? -1 : start + kCountdownLength;
}

std::vector<Json> dumpsOf(const Trace& trace, const std::string& scene) {
  std::vector<Json> out;
  for (const Json& dump : trace.ofType("dump"))
    if (dump.value("scene", "") == scene) out.push_back(dump);
  return out;
}

size_t countAfter(const std::vector<double>& times, double from) {
  size_t n = 0;
  for (double t : times) n += t >= from;
  return n;
}
std::vector<Json> linesAfter(const Trace& trace, const std::string& type, double from) {
  std::vector<Json> out;
  for (const Json& line : trace.ofType(type))
    if (line.value("t", 0.0) >= from) out.push_back(line);
  return out;
}

// The first child of the dumped layer with this class (and text or file, when given).
Json child(const Json& dump, const std::string& className, const std::string& fileOrText = "") {
  for (const Json& node : layerChildren(dump)) {
    if (node.value("class", "") != className) continue;
    if (fileOrText.empty() || node.value("file", "") == fileOrText || node.value("text", "") == fileOrText)
      return node;
  }
  return Json();
}
double barPercent(const Json& dump) { return child(dump, "ProgressTimer").value("percent", -1.0); }

// A girl layer of a match dump: A stands at x -300, B at x 120.
struct GirlLayer {
  bool visible = false;
  std::string body;
};
GirlLayer girlLayer(const Json& dump, float x) {
  for (const Json& node : layerChildren(dump)) {
    if (node.value("class", "") != "Layer" || node.value("x", 0.0) != x) continue;
    GirlLayer layer{node.value("visible", false), ""};
    for (const Json& part : node.value("children", Json::array())) {
      const std::string file = part.value("file", "");
      if (file.find("_body_") != std::string::npos) layer.body = file;
    }
    return layer;
  }
  return {};
}
constexpr float kLayerA = -300, kLayerB = 120;

bool hintShown(const Json& dump) { return child(dump, "Label", "tap on the ball").value("visible", false); }

// The level a match dumped after its countdown plays, told by who throws (the hint tells level 1
// before): 1 the right girl only, 2 the left girl only, 3 both (levels 3 to 5).
int levelByGirls(const Json& dump) {
  const bool a = girlLayer(dump, kLayerA).visible, b = girlLayer(dump, kLayerB).visible;
  if (a && b) return 3;
  return a ? 2 : b ? 1 : 0;
}

// The buttons of a result-screen dump, by picture, with their menus' heights.
std::vector<std::pair<std::string, double>> resultButtons(const Json& dump) {
  std::vector<std::pair<std::string, double>> out;
  for (const Json& node : layerChildren(dump)) {
    if (node.value("class", "") != "Menu") continue;
    const Json items = node.value("children", Json::array());
    out.emplace_back(items.empty() ? "" : items[0].value("file", ""), node.value("y", 0.0));
  }
  return out;
}
size_t fullStarsShown(const Json& dump) {
  size_t n = 0;
  for (const Json& node : layerChildren(dump))
    n += node.value("file", "") == "level_complete_star-1.png" && node.value("sx", 0.0) == 1.0;
  return n;
}
size_t emptyStarsShown(const Json& dump) {
  size_t n = 0;
  for (const Json& node : layerChildren(dump))
    n += node.value("file", "") == "level_complete_star-2.png" && node.value("visible", false);
  return n;
}

const BallGame* const kBothGames[] = {&kBaseballRun, &kBasketballRun};
std::string gameName(const ::testing::TestParamInfo<const BallGame*>& info) { return info.param->layer; }

class BallScriptedRun : public ::testing::TestWithParam<const BallGame*> {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
  const BallGame& game() const { return *GetParam(); }
  // From the title screen into a level-1 match, its hint ball tapped.
  std::string intoLevelOne() const { return openFromTitle(game()) + "wait 0.2\n" + kTapHint; }
  // The game's button on the chooser, which is still open under a match that was left.
  std::string reopen() const {
    std::ostringstream out;
    out << "wait 1\ntap " << game().chooserX << " " << game().chooserY << "\nwait 1.2\n";
    return out.str();
  }
};
INSTANTIATE_TEST_SUITE_P(Ball, BallScriptedRun, ::testing::ValuesIn(kBothGames), gameName);

// Untouched after the hint: the clock runs out 31 s after the countdown; the last five seconds are
// red; the failed result screen follows.
TEST_P(BallScriptedRun, AnUntouchedMatchRunsOutThirtyOneSecondsAfterTheCountdownAndFails) {
  // The countdown ends 2.4 s after the hint tap; dumps at 24.5, 25.5, 29.5 and 30.5 s of play.
  const std::string script = intoLevelOne() + "wait 26.9\ndump\nwait 1\ndump\nwait 4\ndump\nwait 1\ndump\n" +
                             "wait 1\nwait 3.5\ndump\n";
  const Trace trace = run(script);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const double play = countdownEnd(trace);
  ASSERT_GT(play, 0);
  const std::vector<double> results = sceneTimes(trace, game().result);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NEAR(results[0] - play, 31.0, 2 * kFrame);
  EXPECT_EQ(countAfter(soundTimes(trace, "Whistel.m4a"), play), 1u);

  // The clock: black down to 6, red from 5, and one tick a second after it turns red.
  const std::vector<Json> match = dumpsOf(trace, game().layer);
  ASSERT_EQ(match.size(), 4u);
  struct Expected {
    const char* text;
    const char* frame;
  };
  const Expected clock[] = {{"6", "time-button.png"},
                            {"5", "time-button red.png"},
                            {"1", "time-button red.png"},
                            {"0", "time-button red.png"}};
  for (size_t i = 0; i < match.size(); ++i) {
    SCOPED_TRACE("at " + std::to_string(match[i].value("t", 0.0) - play) + " s of play");
    EXPECT_EQ(child(match[i], "Label", clock[i].text).value("visible", false), true);
    EXPECT_TRUE(child(match[i], "Sprite", "time-button.png").is_null() == (i > 0));
    EXPECT_FALSE(child(match[i], "Sprite", clock[i].frame).is_null());
  }
  const std::vector<double> ticks = soundTimes(trace, "Clock_tic 1.m4a");
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_NEAR(ticks[0] - play, 26.0, 2 * kFrame);

  // The failed screen: title, both try-again lines, no next button, no star, no particles.
  const Json screen = lastDump(trace);
  EXPECT_EQ(screen.value("scene", ""), game().result);
  EXPECT_FALSE(child(screen, "Label", "Level Failed").is_null());
  EXPECT_EQ(soundCount(trace, "Try again.m4a"), 1u);
  EXPECT_EQ(soundCount(trace, "Do you wanna try again.m4a"), 1u);
  EXPECT_EQ(soundCount(trace, "Top performance.m4a"), 0u);
  EXPECT_EQ(resultButtons(screen).size(), 2u);
  EXPECT_EQ(fullStarsShown(screen), 0u);
  EXPECT_EQ(emptyStarsShown(screen), 3u);
  EXPECT_FALSE(child(screen, "ParticleSystem").value("active", true));
}

// Ten batted balls at level 1 fill the bar: three stars as soon as it shows 100 %, long before the
// clock would end the match.
TEST_P(BallScriptedRun, TenBattedBallsAtLevelOneWinThreeStarsBeforeTheClock) {
  const std::string script = playBalls(intoLevelOne(), game(), 10);
  const Trace trace = run(script + "wait 1\ndump\n");
  const std::vector<double> hits = soundTimes(trace, game().hitSound);
  ASSERT_EQ(hits.size(), 11u);  // the hint ball and ten balls
  const std::vector<double> results = sceneTimes(trace, game().result);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_GT(results[0], hits.back());
  EXPECT_LE(results[0] - hits.back(), 0.1 + 3 * kFrame);
  EXPECT_LT(results[0], countdownEnd(trace) + 30);
  EXPECT_EQ(soundCount(trace, "Whistel.m4a"), 0u);
  EXPECT_EQ(soundCount(trace, "Top performance.m4a"), 3u);
  EXPECT_FALSE(child(lastDump(trace), "Label", "Level Completed").is_null());
}

// A bomb tapped at an empty bar leaves it empty; one tapped after a hit takes five points.
TEST_P(BallScriptedRun, ABombTakesFivePointsButNeverFromALowBar) {
  std::string script = playTaps(intoLevelOne(), game(), 1, Aim::Bomb);
  Trace trace = run(script + "wait 0.3\ndump\n");
  ASSERT_EQ(soundCount(trace, "Bomb Blast.ogg"), 1u);
  EXPECT_EQ(soundCount(trace, game().hitSound), 1u);  // the hint ball only
  EXPECT_EQ(barPercent(lastDump(trace)), 0);

  script = playBalls(script, game(), 1);
  script = playTaps(script, game(), 1, Aim::Bomb);
  trace = run(script + "wait 0.3\ndump\n");
  ASSERT_EQ(soundCount(trace, "Bomb Blast.ogg"), 2u);
  EXPECT_EQ(soundCount(trace, game().hitSound), 2u);
  EXPECT_FLOAT_EQ(barPercent(lastDump(trace)), 5);
}

// The same flying ball tapped again, where it flies after the first tap, scores once.
TEST_P(BallScriptedRun, TheSameFlyingBallTappedTwiceScoresOnce) {
  const std::string hit = playBalls(intoLevelOne(), game(), 1);
  // The batted ball is the one that shrinks: follow it a few frames on and tap it there.
  const Json after = lastDump(run(hit + "dump\n"));
  std::optional<Target> batted = objectToTap(after, game(), Aim::Ball, 0.5f, 0.94f);
  ASSERT_TRUE(batted) << "no batted ball in flight";
  const Trace trace = run(hit + tapLine(batted->at) + "wait 0.5\ndump\n");
  EXPECT_EQ(soundCount(trace, game().hitSound), 2u);  // the hint ball and one ball
  EXPECT_FLOAT_EQ(barPercent(lastDump(trace)), 10);
}

// The result screen after 0 to 3 stars, dumped every tenth of a second from its start: title, empty
// stars, particles, buttons and full stars at their times.
TEST_P(BallScriptedRun, TheResultScreenShowsItsPartsOnTime) {
  struct Case {
    int hits;  // at level 1, 10 points each: 0 %, 40 %, 80 %, full
    size_t stars;
    double fullStarsAt;
  };
  for (const Case c : {Case{0, 0, 0}, Case{4, 1, 2.9}, Case{8, 2, 2.6}, Case{10, 3, 2.3}}) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars");
    std::string script = c.hits > 0 ? playBalls(intoLevelOne(), game(), c.hits) : intoLevelOne();
    script = untilResult(script, game());
    for (int i = 0; i < 36; ++i) script += "frames 6\ndump\n";
    const Trace trace = run(script);
    const std::vector<Json> dumps = dumpsOf(trace, game().result);
    ASSERT_GE(dumps.size(), 30u);
    const double start = sceneTimes(trace, game().result).at(0);
    for (const Json& dump : dumps) {
      const double at = dump.value("t", 0.0) - start;
      SCOPED_TRACE("at " + std::to_string(at) + " s");
      const auto near = [at](double moment) { return std::fabs(at - moment) < 0.06; };
      if (!near(1.2) && !near(1.3)) {
        const double title =
            child(dump, "Label", c.stars > 0 ? "Level Completed" : "Level Failed").value("sx", -1.0);
        EXPECT_EQ(title, at < 1.2 ? 0.0 : 1.0);
      }
      if (!near(2.0)) {
        // The burst emits for 0.3 s; its particles live 1.6 s.
        if (at < 3.5) {
          EXPECT_EQ(child(dump, "ParticleSystem").value("particles", -1.0) > 0, c.stars > 0 && at > 2.0);
        }
        EXPECT_EQ(emptyStarsShown(dump), c.stars == 3 && at > 2.0 ? 0u : 3u);
      }
      if (!near(2.3) && !near(2.5)) {
        for (const auto& [picture, y] : resultButtons(dump)) {
          SCOPED_TRACE(picture);
          if (at < 2.3) {
            EXPECT_LT(y, 0);
          } else if (at > 2.5) {
            EXPECT_EQ(y, 400);
          }
        }
      }
      EXPECT_EQ(resultButtons(dump).size(), c.stars > 0 ? 3u : 2u);
      if (c.stars > 0 && !near(c.fullStarsAt) && !near(c.fullStarsAt + 0.1)) {
        EXPECT_EQ(fullStarsShown(dump), at > c.fullStarsAt + 0.1 ? c.stars : 0u);
      }
    }
    EXPECT_EQ(soundCount(trace, "Top performance.m4a"), c.stars == 3 ? 3u : 0u);
  }
}

// Replay plays the level again, next the one after; the baseball girl changes at every match.
TEST_P(BallScriptedRun, ReplayPlaysTheSameLevelAndNextTheFollowingOne) {
  const std::string lost = intoLevelOne() + "wait 38\n";
  // Replay after a lost level 1: the hint again.
  Trace trace = run(lost + "tap 530 400\nwait 0.5\ndump\n");
  ASSERT_EQ(sceneTimes(trace, game().layer).size(), 2u);
  EXPECT_TRUE(hintShown(lastDump(trace)));

  // The girls: baseball alternates between girl 4 and girl 1 (it starts from girl 1), basketball
  // keeps girl 1.
  trace = run(lost + "tap 530 400\nwait 0.5\n" + kTapHint + "wait 3.4\ndump\n");
  const std::vector<Json> matches = dumpsOf(trace, game().layer);
  ASSERT_EQ(matches.size(), 1u);
  const bool baseball = std::string(game().layer) == "BaseBall";
  EXPECT_EQ(girlLayer(matches[0], kLayerB).body, "char1_body_1.png");  // baseball: back from girl 4
  const Trace first = run(intoLevelOne() + "wait 3.4\ndump\n");
  EXPECT_EQ(girlLayer(lastDump(first), kLayerB).body, baseball ? "char4_body_1.png" : "char1_body_1.png");

  // After a won level 1: next plays level 2 (no hint, the left girl throws), replay level 1.
  const std::string won = playBalls(intoLevelOne(), game(), 10) + "wait 3\n";
  trace = run(won + "tap 384 400\nwait 0.3\ndump\nwait 3\ndump\n");
  std::vector<Json> next = dumpsOf(trace, game().layer);
  ASSERT_GE(next.size(), 2u);
  EXPECT_FALSE(hintShown(next[next.size() - 2]));
  EXPECT_EQ(levelByGirls(next.back()), 2);
  trace = run(won + "tap 530 400\nwait 0.3\ndump\n");
  EXPECT_TRUE(hintShown(lastDump(trace)));
}

// The result screen's back key keeps the level; MENU (in the match and on the result screen) and
// the match's exit strip start again from level 1.
TEST_P(BallScriptedRun, MenuAndTheExitStripStartAgainFromLevelOneAndTheBackKeyDoesNot) {
  const std::string lost = intoLevelOne() + "wait 38\n";  // level_no is 1 on the result screen
  const std::string levelTwo = lost + "back\n" + reopen();
  Trace trace = run(levelTwo + "wait 3\ndump\n");
  ASSERT_EQ(sceneTimes(trace, game().layer).size(), 2u);
  EXPECT_EQ(levelByGirls(lastDump(trace)), 2);

  struct Way {
    const char* name;
    const char* script;
    bool resets;
  };
  for (const Way way : {Way{"MENU", "tap 160 900\n", true}, Way{"exit strip", "tap 694 92\n", true},
                        Way{"back key", "back\n", false}}) {
    SCOPED_TRACE(way.name);
    trace = run(levelTwo + "wait 2.2\n" + way.script + reopen() + "wait 0.3\ndump\nwait 3\ndump\n");
    ASSERT_EQ(sceneTimes(trace, game().layer).size(), 3u);
    const std::vector<Json> dumps = dumpsOf(trace, game().layer);
    ASSERT_GE(dumps.size(), 2u);
    EXPECT_EQ(hintShown(dumps[dumps.size() - 2]), way.resets);
    if (!way.resets) {
      EXPECT_EQ(levelByGirls(dumps.back()), 2);
    }
  }
  // The result screen's MENU button.
  trace = run(lost + "tap 240 400\n" + reopen() + "wait 0.3\ndump\n");
  ASSERT_EQ(sceneTimes(trace, game().layer).size(), 2u);
  EXPECT_TRUE(hintShown(lastDump(trace)));
}

// Every way out of a match and of its result screen: where it leads, the button sound, the host
// calls and the interstitials.
TEST_P(BallScriptedRun, EveryWayOutWithItsHostCallsAndInterstitials) {
  const bool basketball = std::string(game().layer) == "BasketBall";
  struct Way {
    const char* name;
    bool onResult;
    const char* script;
    const char* leadsTo;  // "chooser", "match", "stays"
    size_t interstitials;
    bool buttonSound;
  };
  const Way ways[] = {
      {"match MENU", false, "tap 160 900\n", "chooser", basketball ? 0u : 1u, true},
      {"match exit strip", false, "tap 694 92\n", "chooser", basketball ? 1u : 0u, true},
      {"match back key", false, "back\n", "chooser", 1, false},
      {"match host message", false, "host ChangeLabelSelector\n", basketball ? "chooser" : "stays",
       basketball ? 1u : 0u, false},
      {"result MENU", true, "tap 240 400\n", "chooser", 1, true},
      {"result next", true, "tap 384 400\n", "match", 0, true},
      {"result replay", true, "tap 530 400\n", "match", 0, true},
      {"result back key", true, "back\n", "chooser", 1, false},
      {"result host message", true, "host ChangeLabelSelector\n", "chooser", 1, false},
  };
  const std::string won = playBalls(intoLevelOne(), game(), 10) + "wait 3\n";
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const std::string before = way.onResult ? won : intoLevelOne() + "wait 3\n";
    const Trace trace = run(before + "dump\n" + way.script + "wait 0.5\n");
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    const double from = lastDump(trace).value("t", 0.0);
    const std::vector<Json> scenes = linesAfter(trace, "scene", from);
    if (std::string(way.leadsTo) == "stays") {
      EXPECT_TRUE(scenes.empty());
    } else {
      ASSERT_EQ(scenes.size(), 1u);
      const bool toMatch = std::string(way.leadsTo) == "match";
      EXPECT_EQ(scenes[0].value("op", ""), toMatch ? "replace" : "pop");
      EXPECT_EQ(scenes[0].value("scene", ""), toMatch ? game().layer : "Start_Screen");
    }
    const std::vector<Json> ads = linesAfter(trace, "openurl", from);
    EXPECT_EQ(ads.size(), way.interstitials);
    for (const Json& ad : ads) EXPECT_EQ(ad.value("url", ""), std::string("admob") + settings::AdUnitMain);
    EXPECT_EQ(countAfter(soundTimes(trace, "other buttons.ogg"), from), way.buttonSound ? 1u : 0u);
    if (std::string(way.script) == "back\n") {
      const std::vector<Json> host = linesAfter(trace, "host", from);
      ASSERT_FALSE(host.empty());
      EXPECT_EQ(host[0].value("method", ""), "mainScreenFalse");
    }
  }
}

// Interruptions a player can cause: the application in the background and back (the match waits
// for it), the back key while the match's push is still running and during the result screen's
// board sweep, MENU and the back key in one frame, several fingers on the balls.
TEST_P(BallScriptedRun, InterruptionsLeaveNothingHalfDone) {
  const std::string inPlay = intoLevelOne() + "wait 6\n";
  // In the background the clock stands still.
  Trace trace = run(inPlay + "dump\nbackground\nwait 5\nforeground\nwait 0.5\ndump\nwait 40\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  std::vector<Json> match = dumpsOf(trace, game().layer);
  ASSERT_EQ(match.size(), 2u);
  const auto clock = [](const Json& dump) {
    for (const Json& node : layerChildren(dump))
      if (node.value("class", "") == "Label" && node.value("text", "") != "tap on the ball")
        return std::stoi(node.value("text", "-1"));
    return -1;
  };
  EXPECT_GE(clock(match[1]), clock(match[0]) - 1);
  EXPECT_EQ(sceneTimes(trace, game().result).size(), 1u);  // and the match still ends

  struct Case {
    const char* name;
    std::string script;
    std::string lastScene;  // "op scene depth" of the last scene change
  };
  const std::string toChooser = "pop Start_Screen 1";
  const Case cases[] = {
      // The back key in the frame of the chooser's tap reaches the chooser (the push happens a
      // frame later): the match comes anyway and plays, and its own back key leaves it.
      {"back key while the match comes in",
       "wait 0.5\ntap 150 850\nwait 1.5\ntap " + std::to_string(static_cast<int>(game().chooserX)) + " " +
           std::to_string(static_cast<int>(game().chooserY)) + "\nback\nwait 2\nback\nwait 1\n",
       toChooser},
      {"back key during the board sweep", intoLevelOne() + "wait 34.6\nback\nwait 1\n", toChooser},
      {"MENU and back key together", inPlay + "down 160 900\nback\nup 160 900\nwait 1\n", toChooser},
      {"three fingers on the field",
       inPlay + "down 300 500 1\ndown 400 600 2\ndown 500 700 3\nframes 1\n" +
           "up 300 500 1\nup 400 600 2\nup 500 700 3\nwait 1\n",
       std::string("push ") + game().layer + " 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace = run(c.script + "dump\n");
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    const std::vector<std::string> changes = trace.sceneChanges();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), c.lastScene);
    // Leaving asks for at most one interstitial however it came about.
    const double pushed = sceneTimes(trace, game().layer).empty() ? 0 : sceneTimes(trace, game().layer)[0];
    EXPECT_LE(linesAfter(trace, "openurl", pushed).size(), 1u);
  }
}

class BasketballScriptedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
};

// A ball still small (its first 0.8 s) is not caught; the same ball once grown is.
TEST_F(BasketballScriptedRun, ABallIsCaughtOnlyOnceItHasGrownClose) {
  std::string script = openFromTitle(kBasketballRun) + "wait 0.2\n" + kTapHint + "wait 3.4\n";
  // A young ball: scale 0.3 to 0.7 (0.3 to 0.7 s into its flight).
  std::optional<Target> young;
  for (int step = 0; step < 200 && !young; ++step) {
    script += "frames 2\n";
    young = objectToTap(lastDump(run(script + "dump\n")), kBasketballRun, Aim::Ball, 0.3f, 0.7f);
  }
  ASSERT_TRUE(young) << "no young ball";
  script += tapLine(young->at) + "frames 1\n";
  const Trace early = run(script + "dump\n");
  EXPECT_EQ(soundCount(early, "Basket_ball.ogg"), 1u);  // the hint ball only
  // Follow the same ball until it has grown, and tap it there.
  std::optional<Point> grown;
  for (int step = 0; step < 40 && !grown; ++step) {
    script += "frames 2\n";
    const Json node = layerChildren(lastDump(run(script + "dump\n")))[young->child];
    if (node.value("sx", 0.0) > 0.9) grown = Point{node["x"], node["y"]};
  }
  ASSERT_TRUE(grown) << "the ball never grew";
  const Trace later = run(script + tapLine(*grown) + "wait 0.3\ndump\n");
  EXPECT_EQ(soundCount(later, "Basket_ball.ogg"), 2u);
  EXPECT_FLOAT_EQ(barPercent(lastDump(later)), 10);
}

// With Selected_Character 1: levels 1 and 2 show girl 1 alone; from level 3 the left girl is girl 4.
// Lost matches raise the level too, and the back key on the result screen keeps it.
TEST_F(BasketballScriptedRun, TheSecondGirlTakesTheLeftFromLevelThree) {
  const std::string again = "back\nwait 1\ntap 515 780\nwait 1.2\n";
  const std::string script = openFromTitle(kBasketballRun) + "wait 0.2\n" + kTapHint + "wait 3.4\ndump\n" +
                             "wait 35\n" + again + "wait 3\ndump\nwait 35\n" + again + "wait 3\ndump\n";
  const Trace trace = run(script);
  const std::vector<Json> matches = dumpsOf(trace, "BasketBall");
  ASSERT_EQ(matches.size(), 3u);
  struct Expected {
    bool aVisible, bVisible;
    const char* aBody;
    const char* bBody;
  };
  const Expected levels[] = {{false, true, "char1_body_1.png", "char1_body_1.png"},
                             {true, false, "char1_body_1.png", "char1_body_1.png"},
                             {true, true, "char4_body_1.png", "char1_body_1.png"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const GirlLayer a = girlLayer(matches[i], kLayerA), b = girlLayer(matches[i], kLayerB);
    EXPECT_EQ(a.visible, levels[i].aVisible);
    EXPECT_EQ(b.visible, levels[i].bVisible);
    EXPECT_EQ(a.body, levels[i].aBody);
    EXPECT_EQ(b.body, levels[i].bBody);
  }
  EXPECT_EQ(sceneTimes(trace, "BasketBallHittingViewLevel").size(), 2u);
}

}  // namespace
}  // namespace balltest
