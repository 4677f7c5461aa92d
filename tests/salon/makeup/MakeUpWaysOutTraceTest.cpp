// Every way out of the make-up scene through the real game, with what each tells the host: the back
// key and the host's message leave for the salon chooser at once, the settings panel's menu button
// 0.4 s after its press; the salon chooser's build asks for its interstitial and shows the
// more-games button, and the make-up scene's every-frame "hideMore" ends with it. The mini-game
// button opens the chooser over the scene (its interstitial), its close button asks nothing of the
// host here, and opening it again leaves one chooser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "salon/makeup/MakeUpScripts.h"
#include "shared/BuildSettings.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using makeuptest::Json;
using makeuptest::kReach;
using makeuptest::makeUpNode;
using makeuptest::rub;
using makeuptest::Trace;

// The interstitial of the build's main ad unit, whatever the build set it to.
const std::string kInterstitial = std::string("admob") + settings::AdUnitMain;

// The frame of the first trace line at or after `from` that `match` accepts; -1 when none does.
template <typename Match>
int firstFrame(const Trace& trace, int from, Match match) {
  for (const Json& line : trace.lines)
    if (line.value("frame", -1) >= from && match(line)) return line.value("frame", -1);
  return -1;
}
// The host methods (and "openurl <url>") called in frames [from, to).
std::vector<std::string> hostCallsIn(const Trace& trace, int from, int to) {
  std::vector<std::string> out;
  for (const Json& line : trace.lines) {
    const int frame = line.value("frame", -1);
    if (frame < from || frame >= to) continue;
    if (line.value("type", "") == "host") out.push_back(line.value("method", ""));
    if (line.value("type", "") == "openurl") out.push_back("openurl " + line.value("url", ""));
  }
  return out;
}
size_t count(const std::vector<std::string>& calls, const std::string& call) {
  size_t n = 0;
  for (const std::string& c : calls) n += c == call;
  return n;
}
size_t choosersIn(const Json& dump) {
  size_t n = 0;
  for (const Json& node : makeUpNode(dump).value("children", Json::array()))
    n += node.value("class", "") == "MiniGame_LavelScreen";
  return n;
}

struct WayOut {
  const char* name;
  const char* script;  // after the scene has settled
  int framesToLeave;   // from the press (the frame all sounds stop) to the salon chooser running
  bool logsBackKey;
};

class MakeUpChooserTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated pictures are not built");
  }
};

class MakeUpWaysOutTraceTest : public MakeUpChooserTraceTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MakeUpWaysOutTraceTest, LeavesForTheSalonChooserWithItsHostCalls) {
  const WayOut& way = GetParam();
  const Trace trace = gamerun::runGame(std::string(kReach) + way.script + "\nwait 0.5\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(), (std::vector<std::string>{"run Start_Screen 1", "replace Level_Screen 1",
                                                            "replace MakeUp 1", "replace Level_Screen 1"}));
  const int built = makeuptest::frameOfLog(trace, "MAKEUP.....");
  const int pressed =
      firstFrame(trace, built + 1, [](const Json& l) { return l.value("op", "") == "stopAllEffects"; });
  const int left = firstFrame(trace, pressed, [](const Json& l) {
    return l.value("type", "") == "scene" && l.value("scene", "") == "Level_Screen";
  });
  ASSERT_GT(pressed, built);
  EXPECT_EQ(left - pressed, way.framesToLeave);
  EXPECT_EQ(trace.logCount("in keybackclicked"), way.logsBackKey ? 1u : 0u);

  // The salon chooser is built on the way: one interstitial, the more-games button shown.
  const std::vector<std::string> leaving = hostCallsIn(trace, pressed, left);
  EXPECT_EQ(count(leaving, "openurl " + kInterstitial), 1u);
  EXPECT_GE(count(leaving, "showMore"), 1u);
  EXPECT_GE(count(leaving, "mainScreenFalse"), 1u);
  // Once the salon chooser runs, the make-up scene asks for nothing more.
  EXPECT_EQ(count(hostCallsIn(trace, left, 1 << 30), "hideMore"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, MakeUpWaysOutTraceTest,
                         ::testing::Values(WayOut{"BackKey", "back", 1, true},
                                           WayOut{"HostMessage", "host ChangeLabelSelector", 1, true},
                                           WayOut{"MenuButton", "tap 150 920\nwait 0.7\ntap 260 920", 25,
                                                  false}),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

TEST_F(MakeUpChooserTraceTest, TheChooserOpensOverTheSceneClosesQuietlyAndStaysOne) {
  const Trace trace = gamerun::runGame(std::string(kReach) + "tap 600 920\nwait 0.5\ndump\n" +
                                       "tap 630 920\nwait 0.5\ndump\n" + "tap 600 920\nwait 0.5\ndump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const int built = makeuptest::frameOfLog(trace, "MAKEUP.....");
  const std::vector<Json> clicks = [&] {
    std::vector<Json> out;
    for (const Json& line : trace.ofType("sound"))
      if (line.value("file", "") == "other button.ogg" && line.value("frame", 0) > built) out.push_back(line);
    return out;
  }();
  ASSERT_EQ(clicks.size(), 3u) << "the mini-game button, the chooser's close button, the mini-game button";
  const int opened = clicks[0].value("frame", 0), closed = clicks[1].value("frame", 0),
            reopened = clicks[2].value("frame", 0);

  // 0.3 s after the press the chooser is built over the scene, with its interstitial.
  const int interstitial =
      firstFrame(trace, opened, [](const Json& l) { return l.value("url", "") == kInterstitial; });
  EXPECT_EQ(interstitial - opened, 18);
  EXPECT_EQ(choosersIn(trace.dump(0)), 1u);
  const Json scene = makeUpNode(trace.dump(0));  // kept: the loop walks its children
  for (const Json& node : scene["children"])
    if (node.value("class", "") == "MiniGame_LavelScreen") {
      EXPECT_EQ(node.value("z", 0), 100000);
    }

  // Over the make-up scene its close button neither shows the more-games button nor marks a main
  // screen.
  const std::vector<std::string> afterClose = hostCallsIn(trace, closed, reopened);
  EXPECT_EQ(count(afterClose, "showMore"), 0u);
  EXPECT_EQ(count(afterClose, "mainScreenTrue"), 0u);

  // Opened again: the parked chooser gave way to the new one.
  EXPECT_EQ(choosersIn(trace.dump(2)), 1u);
  EXPECT_EQ(count(hostCallsIn(trace, reopened, 1 << 30), "openurl " + kInterstitial), 1u);
}

// A game picked in the chooser is pushed above the make-up scene; left with its back key, it pops
// back to the scene as it was, with the chooser still open over it, so the next back key closes
// the chooser and the one after leaves for the salon chooser.
TEST_F(MakeUpChooserTraceTest, AGamePickedInTheChooserPopsBackToTheSceneWithTheChooserOpen) {
  const Trace trace = gamerun::runGame(std::string(kReach) + makeuptest::itemTap(6) + "wait 0.6\n" +
                                       "tap 600 920\nwait 1.5\n"  // the chooser
                                       "tap 255 780\nwait 2\n"    // find the jelly
                                       "back\nwait 1\ndump\n"     // out of the game
                                       "back\nwait 0.2\ndump\nback\nwait 0.2\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(),
            (std::vector<std::string>{"run Start_Screen 1", "replace Level_Screen 1", "replace MakeUp 1",
                                      "push Boo_Mini 2", "pop MakeUp 1", "replace Level_Screen 1"}));
  const Json back = trace.dump(0);
  EXPECT_EQ(choosersIn(back), 1u);
  EXPECT_FALSE(
      makeuptest::childrenShowing(makeuptest::girlNode(makeUpNode(back)), "vd_makup_pap_2.png").empty())
      << "she wears what she wore";
  EXPECT_EQ(choosersIn(trace.dump(1)), 0u);
  EXPECT_EQ(trace.logCount("in keybackclicked"), 2u);
}

// The back key in the middle of something: the scene still leaves at once, every sound stops, and
// nothing is left behind: the next back key on the salon chooser goes on to the title screen.
struct BackMidway {
  const char* name;
  std::string script;  // from the salon chooser's make-up choice on
};

class MakeUpBackMidwayTraceTest : public MakeUpChooserTraceTest,
                                  public ::testing::WithParamInterface<BackMidway> {};

TEST_P(MakeUpBackMidwayTraceTest, LeavesCleanly) {
  const std::string reachChoice = "wait 0.5\ntap 389 405\nwait 1.5\ntap 509 330\n";
  const Trace trace = gamerun::runGame(reachChoice + GetParam().script + "\nback\nwait 1\nback\nwait 1\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(),
            (std::vector<std::string>{"run Start_Screen 1", "replace Level_Screen 1", "replace MakeUp 1",
                                      "replace Level_Screen 1", "replace Start_Screen 1"}));
  const int pressed = makeuptest::frameOfLog(trace, "in keybackclicked");
  ASSERT_GT(pressed, 0);
  // Every sound stopped as the key was pressed, a looping cream sound with them.
  EXPECT_GE(firstFrame(trace, pressed, [](const Json& l) { return l.value("op", "") == "stopAllEffects"; }),
            pressed);
  EXPECT_EQ(firstFrame(trace, pressed + 1, [](const Json& l) { return l.value("loop", false); }), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, MakeUpBackMidwayTraceTest,
    ::testing::Values(
        BackMidway{"OnItsFirstFrame", "frames 18"},
        BackMidway{"WhileACreamFliesBack", "wait 1\ndown 130 570\nframes 1\nup 130 570\nframes 5"},
        BackMidway{"WhileAnItemPopsIn", "wait 1\n" + makeuptest::itemTap(6)},
        BackMidway{"WhileThePanelSlides", "wait 1\ntap 150 920\nframes 10"},
        BackMidway{"WhileCream2IsRubbedWithItsSound", "wait 1\ndown 130 450\nframes 1\n" + rub(400, 600, 10)},
        BackMidway{"WithCream1LyingOnTheFace",
                   "wait 1\ndown 130 570\nframes 1\n" + rub(420, 480, 10) + "up 420 480\nframes 2"},
        BackMidway{"BackFromTheBackground", "wait 1\nbackground\nwait 1\nforeground\nframes 1"}),
    [](const ::testing::TestParamInfo<BackMidway>& info) { return info.param.name; });

}  // namespace
