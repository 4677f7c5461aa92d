// The make-up panel's rules through the real game, judged on dumps and sounds: the half second
// after an item tap in which no panel button answers while the top buttons do, button 9 answering
// on its hidden box only, and a cream that touched the face lying there, every release, with the
// top buttons hidden until its job is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "salon/makeup/MakeUpScripts.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using makeuptest::childrenShowing;
using makeuptest::countOf;
using makeuptest::effectsPlayed;
using makeuptest::girlNode;
using makeuptest::itemTap;
using makeuptest::Json;
using makeuptest::kReach;
using makeuptest::makeUpNode;
using makeuptest::rub;
using makeuptest::Trace;

const char* const kTopButtons[] = {"setting-button.png", "menu-button.png", "sound-on-button.png",
                                   "MiniGame_Button.png"};

// The one child of the make-up layer (or of the girl's layer) showing `file`.
Json only(const Json& parent, const std::string& file) {
  const std::vector<Json> found = childrenShowing(parent, file);
  EXPECT_EQ(found.size(), 1u) << file;
  return found.empty() ? Json::object() : found[0];
}
bool girlWears(const Json& dump, const std::string& file) {
  return !childrenShowing(girlNode(makeUpNode(dump)), file).empty();
}
bool topButtonsShown(const Json& dump) {
  bool all = true;
  for (const char* file : kTopButtons) all &= only(makeUpNode(dump), file).value("visible", false);
  return all;
}
bool topButtonsHidden(const Json& dump) {
  bool none = true;
  for (const char* file : kTopButtons) none &= !only(makeUpNode(dump), file).value("visible", true);
  return none;
}

class MakeUpPanelTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated pictures are not built");
  }
};

TEST_F(MakeUpPanelTraceTest, WithinHalfASecondOfAnItemTapOnlyTheTopButtonsAnswer) {
  const Trace trace = gamerun::runGame(std::string(kReach) + itemTap(5) + "wait 0.2\n" + itemTap(6) +
                                       itemTap(5) + "tap 130 570\ntap 130 450\ntap 150 920\ndump\n" +
                                       "wait 0.7\ndump\n" + itemTap(6) + "wait 0.6\ndump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  const Json locked = trace.dump(0);
  EXPECT_TRUE(girlWears(locked, "vd_makup_tool5_2.png"));
  EXPECT_TRUE(girlWears(locked, "vd_makup_pap_1.png")) << "item 6 ignored";
  const Json makeUp = makeUpNode(locked);
  EXPECT_TRUE(only(makeUp, "vd_makup_btn_1.png").value("visible", false)) << "cream 1 not taken";
  EXPECT_TRUE(only(makeUp, "vd_makup_btn_2.png").value("visible", false)) << "cream 2 not taken";
  EXPECT_LT(only(makeUp, "vd_makup_use_stick.png").value("x", 0.0f), 0);
  EXPECT_TRUE(topButtonsShown(locked)) << "an item tap hides no top button";

  // The gear answered inside the lock: the panel is open.
  const Json opened = makeUpNode(trace.dump(1));
  EXPECT_FLOAT_EQ(only(opened, "menu-button.png").value("x", 0.0f), 260);
  EXPECT_FLOAT_EQ(only(opened, "menu-button.png").value("sx", 0.0f), 1);
  // The make-up choice and the gear clicked; nothing of the panel did.
  EXPECT_EQ(countOf(effectsPlayed(trace), "other button.ogg"), 2u);

  // Half a second on, item 6 answers, with the panel open.
  EXPECT_TRUE(girlWears(trace.dump(2), "vd_makup_pap_2.png"));
}

TEST_F(MakeUpPanelTraceTest, Button9AnswersOnItsHiddenBoxNotOnTheVisiblePicturesLowerPart) {
  // The visible picture at (650, 126) reaches down to 76, the hidden button at (650, 140) only to 90.
  const Trace trace = gamerun::runGame(std::string(kReach) + "tap 650 82\nwait 0.6\ndump\n" +
                                       "tap 650 186\nwait 0.6\ndump\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_TRUE(girlWears(trace.dump(0), "vd_makup_tool9_1.png"));
  EXPECT_TRUE(girlWears(trace.dump(1), "vd_makup_tool9_2.png"));
  const Json makeUp = makeUpNode(trace.dump(1));
  EXPECT_FALSE(only(makeUp, "vd_makup_btn_9.png").value("visible", true)) << "the hit area stays hidden";
  EXPECT_FLOAT_EQ(only(makeUp, "vd_makup_tool9_pan_3.png").value("y", 0.0f), 126);
}

TEST_F(MakeUpPanelTraceTest, ACreamThatTouchedTheFaceLiesThereUntilItsJobIsDone) {
  // Ten moves on the face, let go; the gear, an item and the other cream do nothing; taken again
  // and let go again, it still lies there; taken once more and rubbed to the end.
  std::string script = std::string(kReach) + "down 130 570\nframes 1\n" + rub(420, 480, 10) +
                       "move 420 480\nframes 1\nup 420 480\nwait 0.5\ndump\n" +
                       "tap 150 920\ntap 650 500\ntap 130 450\nwait 0.7\ndump\n" +
                       "down 420 480\nframes 1\nmove 420 480\nframes 1\nup 420 480\nwait 0.5\ndump\n" +
                       "down 420 480\nframes 1\n" + rub(420, 480, 120) + "up 420 480\nwait 1.2\ndump\n";
  const Trace trace = gamerun::runGame(script);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;

  for (size_t lyingDump : {0u, 1u, 2u}) {
    SCOPED_TRACE("lying, dump " + std::to_string(lyingDump));
    const Json dump = trace.dump(lyingDump);
    const Json makeUp = makeUpNode(dump);
    const Json stick = only(makeUp, "vd_makup_use_stick.png");
    EXPECT_TRUE(stick.value("visible", false));
    EXPECT_FLOAT_EQ(stick.value("x", 0.0f), 420);
    EXPECT_FLOAT_EQ(stick.value("y", 0.0f), 480);
    EXPECT_FALSE(only(makeUp, "vd_makup_btn_1.png").value("visible", true));
    EXPECT_TRUE(topButtonsHidden(dump));
    EXPECT_TRUE(girlWears(dump, "vd_makup_pap_1.png"));
    EXPECT_TRUE(only(makeUp, "vd_makup_btn_2.png").value("visible", false)) << "cream 2 not taken";
  }
  EXPECT_FLOAT_EQ(only(makeUpNode(trace.dump(1)), "menu-button.png").value("x", 0.0f), 150) << "no panel";

  const Json done = trace.dump(3);
  const Json makeUp = makeUpNode(done);
  EXPECT_TRUE(topButtonsShown(done));
  EXPECT_TRUE(only(makeUp, "vd_makup_btn_1.png").value("visible", false));
  EXPECT_FALSE(only(makeUp, "vd_makup_use_stick.png").value("visible", true));
  EXPECT_EQ(only(makeUp, "vd_makup_use_cream.png").value("opacity", -1), 0) << "shown, then faded";
  const std::vector<std::string> effects = effectsPlayed(trace);
  EXPECT_EQ(countOf(effects, "blush.ogg"), 1u);
  EXPECT_EQ(countOf(effects, "1good job.ogg") + countOf(effects, "1you did a great job.ogg"), 1u);
  // Only the make-up choice and the one pick of cream 1 clicked.
  EXPECT_EQ(countOf(effects, "other button.ogg"), 2u);
}

}  // namespace
