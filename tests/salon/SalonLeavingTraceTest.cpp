// Leaving either salon scene through the real game, judged on the trace. The scene keeps running
// until the frame after the salon chooser is built, so whatever it still does in the leaving frame
// comes after the chooser's build: its every-frame "hideMore" must not hide the more-games button
// the chooser has just shown, and a mini-game chooser due in that very frame must not be opened on
// the way out (its open flags would make the salon chooser's next back key close nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;
using gamerun::Trace;
using Strings = std::vector<std::string>;

struct SalonCase {
  const char* name;
  const char* reach;  // from the title to the scene, settled
  const char* built;  // the scene's class in the trace's scene lines
};

const SalonCase kScenes[] = {
    {"Spa", "wait 0.5\ntap 389 405\nwait 1\ntap 240 750\nwait 2.5\n", "Phase1"},
    {"MakeUp", "wait 0.5\ntap 389 405\nwait 1.5\ntap 509 330\nwait 1\n", "MakeUp"},
};

int frameOf(const Json& line) { return line.value("frame", -1); }

// The first frame after `after` that the scene `name` starts running in (-1 when it never does).
int frameRunning(const Trace& trace, const std::string& name, int after = -1) {
  for (const Json& line : trace.ofType("scene"))
    if (line.value("scene", "") == name && frameOf(line) > after) return frameOf(line);
  return -1;
}

// The host methods called from frame `from` on, in order.
Strings hostCallsFrom(const Trace& trace, int from) {
  Strings out;
  for (const Json& line : trace.ofType("host"))
    if (frameOf(line) >= from) out.push_back(line.value("method", ""));
  return out;
}

struct WayOut {
  const char* name;
  const char* script;
};

const WayOut kWays[] = {
    {"BackKey", "back\n"},
    {"HostMessage", "host ChangeLabelSelector\n"},
    {"MenuButton", "tap 150 920\nwait 0.7\ntap 260 920\n"},
};

class SalonLeavingTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  }
};

// Every way out of each scene: once the salon chooser has shown the more-games button, nothing
// hides it again.
TEST_F(SalonLeavingTraceTest, TheMoreGamesButtonStaysShownOnTheSalonChooser) {
  for (const SalonCase& scene : kScenes) {
    for (const WayOut& way : kWays) {
      SCOPED_TRACE(std::string(scene.name) + " " + way.name);
      const Trace trace = gamerun::runGame(std::string(scene.reach) + way.script + "wait 1\n");
      ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
      const int sceneFrame = frameRunning(trace, scene.built);
      ASSERT_GE(sceneFrame, 0);
      ASSERT_GT(frameRunning(trace, "Level_Screen", sceneFrame), sceneFrame) << "the scene was not left";

      // The first showMore after the scene ran is the salon chooser's build.
      const Strings calls = hostCallsFrom(trace, sceneFrame);
      size_t shown = 0;
      while (shown < calls.size() && calls[shown] != "showMore") ++shown;
      ASSERT_LT(shown, calls.size()) << "the salon chooser never showed the more-games button";
      for (size_t i = shown; i < calls.size(); ++i) EXPECT_NE(calls[i], "hideMore") << "host call " << i;
    }
  }
}

// The back key lands in the frame the mini-game chooser is due (0.3 s after its button): the scene
// leaves without it, the salon chooser shows no mini-game chooser, and its own back key goes on to
// the title.
TEST_F(SalonLeavingTraceTest, ABackKeyAsTheChooserIsDueLeavesWithoutIt) {
  for (const SalonCase& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    const Trace trace = gamerun::runGame(std::string(scene.reach) +
                                         "tap 600 920\nframes 17\nback\nwait 1\ndump\nback\nwait 1\n");
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;

    // The back key came in the frame the chooser was due: 18 frames after the button's click.
    int clicked = -1, pressed = -1;
    for (const Json& line : trace.lines) {
      if (clicked < 0 && frameOf(line) > frameRunning(trace, scene.built) &&
          line.value("file", "") == "other button.ogg")
        clicked = frameOf(line);
      if (pressed < 0 && line.value("text", "") == "in keybackclicked") pressed = frameOf(line);
    }
    ASSERT_GE(clicked, 0);
    ASSERT_EQ(pressed - clicked, 18);

    EXPECT_TRUE(gamerun::nodesOfClass(trace.dump(0), "MiniGame_LavelScreen").empty());
    // Only the salon chooser's interstitial in the leaving frame, none from a mini-game chooser.
    size_t interstitials = 0;
    for (const Json& line : trace.ofType("openurl")) interstitials += frameOf(line) == pressed;
    EXPECT_EQ(interstitials, 1u);

    const Strings changes = trace.sceneChanges();
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[changes.size() - 2], "replace Level_Screen 1");
    EXPECT_EQ(changes.back(), "replace Start_Screen 1");
  }
}

}  // namespace
