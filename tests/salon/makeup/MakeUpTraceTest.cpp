// The make-up scene through the real game, reached the way a player reaches it (title screen, play,
// the salon chooser's make-up choice) and judged on the trace: dumps of the dressed girl and the
// panel at every item tap, sounds, host calls, scene changes, and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "salon/makeup/MakeUpItemsTable.h"
#include "salon/makeup/MakeUpScripts.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;
using gamerun::Trace;
using makeuptest::childrenShowing;
using makeuptest::countOf;
using makeuptest::effectsPlayed;
using makeuptest::expectedPreview;
using makeuptest::frameOfLog;
using makeuptest::girlNode;
using makeuptest::hasChildOfClass;
using makeuptest::ItemCase;
using makeuptest::itemTap;
using makeuptest::kItems;
using makeuptest::kReach;
using makeuptest::makeUpNode;
using makeuptest::named;
using makeuptest::rub;
using makeuptest::scriptFile;

// Each test builds one script, or reads it from a file, plays it in a single run of the game, and
// then judges the trace that run returns. The checks start from a zero exit status, since a run
// that broke off would leave the later dumps and frame numbers meaningless. Dumps are fetched by
// index in the order the script asked for them, so adding a dump command to a script shifts the
// index of those after it. The fixture holds no state: its one job is to make the tests depend on
// the built pictures.
class MakeUpTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated pictures are not built");
  }
};

TEST_F(MakeUpTraceTest, EveryItemCyclesThroughItsVariantsAsTheItemsTableSays) {
  std::string script = kReach;
  // All items go through one run, so the girl keeps what earlier items put on her while later ones
  // are tapped. The 0.6 s wait lets the tapped button settle before the dump, which the scale
  // check below relies on.
  for (const ItemCase& c : kItems)
    for (int tapNumber = 1; tapNumber <= c.variants; ++tapNumber)
      script += itemTap(c.item) + "wait 0.6\ndump\n";
  const Trace trace = gamerun::runGame(script);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;

  // Walks the dumps with the same two nested loops that wrote the script. Changing the order or
  // the bounds of one pair of loops without the other would compare a dump with the wrong item.
  size_t dumpIndex = 0;
  for (const ItemCase& c : kItems) {
    for (int tapNumber = 1; tapNumber <= c.variants; ++tapNumber, ++dumpIndex) {
      // The girl starts at variant 1, so a tap shows the next one and the last tap wraps round.
      // With 3 variants, taps 1, 2 and 3 give 2, 3 and 1.
      const int v = tapNumber % c.variants + 1;
      SCOPED_TRACE("item " + std::to_string(c.item) + ", tap " + std::to_string(tapNumber));
      const Json makeUp = makeUpNode(trace.dump(dumpIndex));
      ASSERT_FALSE(makeUp.is_null());
      const Json girl = girlNode(makeUp);
      const std::vector<Json> dressed = childrenShowing(girl, named(c.girlImage, v));
      ASSERT_EQ(dressed.size(), 1u);
      EXPECT_FLOAT_EQ(dressed[0].value("x", 0.0f), c.girlX);
      EXPECT_FLOAT_EQ(dressed[0].value("y", 0.0f), c.girlY);
      // A new variant must replace the old one, not lie over it, so none of the item's other
      // pictures may still be among her children.
      for (int other = 1; other <= c.variants; ++other) {
        if (other != v) {
          EXPECT_TRUE(childrenShowing(girl, named(c.girlImage, other)).empty()) << other;
        }
      }
      // For these items the new picture must be the last of the girl's children, not merely
      // present somewhere in the list.
      if (c.readded) {
        EXPECT_EQ(girl["children"].back().value("file", ""), named(c.girlImage, v));
      }

      // The button shows a preview that follows from the variant now worn, so the expected picture
      // is worked out from v and not from the tap number.
      const std::vector<Json> button = childrenShowing(makeUp, named(c.buttonImage, expectedPreview(c, v)));
      ASSERT_EQ(button.size(), 1u);
      EXPECT_FLOAT_EQ(button[0].value("x", 0.0f), c.buttonX);
      EXPECT_FLOAT_EQ(button[0].value("y", 0.0f), c.buttonY);
      EXPECT_EQ(button[0].value("z", 0), 10);
      EXPECT_TRUE(button[0].value("visible", false));
      // A scale other than 1 would mean the button was still animating when the dump was taken.
      EXPECT_FLOAT_EQ(button[0].value("sx", 0.0f), 1);
    }
  }
  // The plain eyebrows and lips never come back.
  const Json last = makeUpNode(trace.dump(dumpIndex - 1));
  EXPECT_TRUE(childrenShowing(girlNode(last), "vd_phase1_char_eye_bro.png").empty());
  EXPECT_TRUE(childrenShowing(girlNode(last), "vd_phase1_char_lips.png").empty());
}

TEST_F(MakeUpTraceTest, PlayThroughDressesTheGirlFinishesBothCreamsAndLeavesByTheMenuButton) {
  const Trace trace = gamerun::runGame(scriptFile("makeup_playthrough.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(), (std::vector<std::string>{"run Start_Screen 1", "replace Level_Screen 1",
                                                            "replace MakeUp 1", "replace Level_Screen 1"}));

  const int built = frameOfLog(trace, "MAKEUP.....");
  // frameOfLog gives -1 when the line was never logged; stopping here keeps that out of the frame
  // sums below.
  ASSERT_GT(built, 0);
  // The ad dialog once, 10 s (600 frames) after the scene starts running.
  std::vector<int> adFrames;
  for (const Json& line : trace.ofType("host"))
    if (line.value("method", "") == "showAdDialog") adFrames.push_back(line.value("frame", 0));
  ASSERT_EQ(adFrames.size(), 1u);
  // The count starts at the frame after the build: if the scene were built in frame 200, the
  // dialog would be due in frame 801.
  EXPECT_EQ(adFrames[0] - (built + 1), 600);
  EXPECT_EQ(frameOfLog(trace, "Open Web View......"), adFrames[0]);

  // "hideMore" every frame the scene runs, from its first running frame's timers on.
  int leftAt = 0;
  // The salon chooser is entered twice, on the way in and on the way out. The loop overwrites
  // leftAt each time, so what remains is the frame of the last entry, the leaving.
  for (const Json& line : trace.ofType("scene"))
    if (line.value("scene", "") == "Level_Screen") leftAt = line.value("frame", 0);
  // A set, because the question is whether a frame had the call at all, not how many times.
  std::set<int> hideFrames;
  for (const Json& line : trace.ofType("host"))
    if (line.value("method", "") == "hideMore") hideFrames.insert(line.value("frame", 0));
  // Without this a scene left too soon would make the loop below short or empty, and it would pass
  // without proving much.
  ASSERT_GT(leftAt, built + 600);
  for (int frame = built + 2; frame < leftAt; ++frame) ASSERT_EQ(hideFrames.count(frame), 1u) << frame;

  // Both creams rewarded once each, their looping sounds started and stopped.
  const std::vector<std::string> effects = effectsPlayed(trace);
  EXPECT_EQ(countOf(effects, "blush.ogg"), 2u);
  // Either praise may be played for a cream, so only the sum of the two is fixed.
  EXPECT_EQ(countOf(effects, "1good job.ogg") + countOf(effects, "1you did a great job.ogg"), 2u);
  std::vector<int> loops;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect" && line.value("loop", false))
      loops.push_back(line.value("id", 0));
  EXPECT_GE(loops.size(), 2u);
  // Each loop is matched by its own sound id to a stopEffect line. A stopAllEffects on leaving
  // does not count here, so the loops have to be stopped one by one.
  for (int id : loops) {
    bool stopped = false;
    for (const Json& line : trace.ofType("sound"))
      stopped |= line.value("op", "") == "stopEffect" && line.value("id", 0) == id;
    EXPECT_TRUE(stopped) << "loop " << id;
  }

  // The final look: every item back at its first variant, the coats faded, the creams in the panel,
  // the golden sparkle of the cream finished last still beside them; every burst played out before
  // (a sparkle at each of the script's dozens of taps) is gone.
  const Json makeUp = makeUpNode(trace.dump(0));
  const Json girl = girlNode(makeUp);
  for (const ItemCase& c : kItems)
    EXPECT_EQ(childrenShowing(girl, named(c.girlImage, 1)).size(), 1u) << c.item;
  for (const char* coat : {"vd_makup_use_cream.png", "vd_makup_use2_cream.png"}) {
    ASSERT_EQ(childrenShowing(makeUp, coat).size(), 1u);
    // The default of -1 makes a node without an opacity fail instead of passing as fully faded.
    EXPECT_EQ(childrenShowing(makeUp, coat)[0].value("opacity", -1), 0) << coat;
  }
  for (const char* button : {"vd_makup_btn_1.png", "vd_makup_btn_2.png"}) {
    ASSERT_EQ(childrenShowing(makeUp, button).size(), 1u);
    EXPECT_TRUE(childrenShowing(makeUp, button)[0].value("visible", false)) << button;
  }
  // Counts the reward sparkles, told apart by z 10, against all particle systems. Equal totals of
  // 1 mean that no tap's burst is still attached to the scene.
  size_t rewards = 0, systems = 0;
  for (const Json& node : makeUp["children"]) {
    if (node.value("class", "") != "ParticleSystem") continue;
    ++systems;
    rewards += node.value("z", 0) == 10;
    EXPECT_TRUE(node.value("active", false) || node.value("particles", 0) > 0)
        << "a spent burst still held: " << node.dump();
  }
  EXPECT_EQ(rewards, 1u);
  EXPECT_EQ(systems, rewards);
}

TEST_F(MakeUpTraceTest, LeavingEarlyACreamGoesBackOrLiesOnTheFaceThenTheBackKeyLeaves) {
  const Trace trace = gamerun::runGame(scriptFile("makeup_leave_early.txt"));
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_EQ(trace.sceneChanges(), (std::vector<std::string>{"run Start_Screen 1", "replace Level_Screen 1",
                                                            "replace MakeUp 1", "replace Level_Screen 1"}));
  const std::vector<std::string> effects = effectsPlayed(trace);
  // This is the sound the playthrough hears once for each finished cream, so zero means neither
  // cream was completed.
  EXPECT_EQ(countOf(effects, "blush.ogg"), 0u);
  EXPECT_EQ(countOf(effects, "Single Spray.ogg"), 0u) << "cream 1 never reached the face";
  EXPECT_EQ(countOf(effects, "mask.ogg"), 1u);

  const Json makeUp = makeUpNode(trace.dump(0));
  // Cream 1 went back into the panel; cream 2 lies where the finger left it, the top buttons hidden.
  EXPECT_TRUE(childrenShowing(makeUp, "vd_makup_btn_1.png")[0].value("visible", false));
  // Where a node is expected to be hidden the default is true, so a dump lacking the field fails
  // the check.
  EXPECT_FALSE(childrenShowing(makeUp, "vd_makup_btn_2.png")[0].value("visible", true));
  const Json applicator = childrenShowing(makeUp, "vd_makup_use2_use.png")[0];
  EXPECT_TRUE(applicator.value("visible", false));
  // Cream 2 is picked up near x 130 in the panel, so an x above 300 shows that the applicator
  // stayed out and did not return there.
  EXPECT_GT(applicator.value("x", 0.0f), 300);
  for (const char* top :
       {"setting-button.png", "menu-button.png", "sound-on-button.png", "MiniGame_Button.png"})
    EXPECT_FALSE(childrenShowing(makeUp, top)[0].value("visible", true)) << top;
  // The part of the coat already rubbed on stays visible although the cream was not finished.
  EXPECT_GT(childrenShowing(makeUp, "vd_makup_use2_cream.png")[0].value("opacity", 0), 0);

  // The gear did not answer: the only clicks are the two cream picks.
  EXPECT_EQ(countOf(effects, "other button.ogg"), 3u) << "the make-up choice and the two creams";
  EXPECT_EQ(trace.logCount("in keybackclicked"), 1u);
}

// One way of leaving. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores; the command is a single script line without its line break, which the
// test adds.
struct WayOut {
  const char* name;
  const char* command;
};

// The base fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MakeUpWayOutTest : public MakeUpTraceTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MakeUpWayOutTest, WithTheChooserOpenTheFirstClosesOnlyTheChooser) {
  const std::string way = std::string(GetParam().command) + "\n";
  // The same command is given twice: dump 0 shows the chooser open, dump 1 is taken two frames
  // after the first command, and the second command then has only the scene left to leave.
  const Trace trace = gamerun::runGame(std::string(kReach) + "tap 600 920\nwait 0.5\ndump\n" + way +
                                       "frames 2\ndump\n" + way + "wait 0.5\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_TRUE(hasChildOfClass(makeUpNode(trace.dump(0)), "MiniGame_LavelScreen"));
  EXPECT_FALSE(hasChildOfClass(makeUpNode(trace.dump(1)), "MiniGame_LavelScreen"));
  EXPECT_EQ(trace.dump(1).value("scene", ""), "MakeUp");
  EXPECT_EQ(trace.sceneChanges().back(), "replace Level_Screen 1");
  // The host's message logs the same line as the back key, so both ways are expected to count two.
  EXPECT_EQ(trace.logCount("in keybackclicked"), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, MakeUpWayOutTest,
                         ::testing::Values(WayOut{"BackKey", "back"},
                                           WayOut{"HostMessage", "host ChangeLabelSelector"}),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

// Going to the background ends the touch: the cream, having touched the face, lies there, and the
// player takes it again to finish.
TEST_F(MakeUpTraceTest, BackgroundMidRubPausesTheSoundAndTheCreamWaitsOnTheFace) {
  // No "up" is sent before the background, so the finger is still down when the game is put away.
  // The second "down" at 400 660 takes the cream from the face, not from the panel, and 110 more
  // moves bring the total to 130, as many as the unbroken rub of the next test.
  const Trace trace =
      gamerun::runGame(std::string(kReach) + "down 130 450\nframes 1\n" + rub(400, 600, 20) +
                       "background\nwait 1\nforeground\nframes 1\ndump\n" + "down 400 660\nframes 1\n" +
                       rub(400, 600, 110) + "up 400 600\nwait 1\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  std::vector<std::string> ops;
  for (const Json& line : trace.ofType("sound")) ops.push_back(line.value("op", ""));
  EXPECT_GE(countOf(ops, "pauseAllEffects"), 1u);
  EXPECT_GE(countOf(ops, "resumeAllEffects"), 1u);
  const Json lying = makeUpNode(trace.dump(0));
  // The top buttons stay hidden while a cream is out of the panel, so this shows the cream was not
  // put back.
  EXPECT_FALSE(childrenShowing(lying, "setting-button.png")[0].value("visible", true));
  // Twenty moves at one a frame give 40, or 2 a move. The value must also outlast the second spent
  // in the background.
  EXPECT_EQ(childrenShowing(lying, "vd_makup_use2_cream.png")[0].value("opacity", 0), 40);
  EXPECT_EQ(countOf(effectsPlayed(trace), "blush.ogg"), 1u);
  EXPECT_EQ(trace.sceneChanges().back(), "replace MakeUp 1");
}

TEST_F(MakeUpTraceTest, BrokenPicturesAndSoundsKeepTheScenePlaying) {
  testsupport::TempFolder assets;
  // The files exist but hold plain text, so what is tried here is a failed decode and not a
  // missing file.
  for (const char* file : {"vd_makup_tool5_3.png", "vd_makup_use2_cream.png", "mask.ogg", "so pretty.ogg"})
    std::ofstream(assets.file(file)) << "not what the name says";
  gamerun::RunOptions options;
  options.assetsDir = assets.str();
  std::string script = std::string(kReach);
  // Starting from variant 1, the four taps step through 2, 3, 4 and 5. The second lands on the
  // broken picture, and the later ones show that the item can still move on from it.
  for (int i = 0; i < 4; ++i) script += itemTap(5) + "wait 0.6\n";
  script += "down 130 450\nframes 1\n" + rub(400, 600, 130) + "up 400 600\nwait 1\ndump\n";
  const Trace trace = gamerun::runGame(script, options);
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  EXPECT_TRUE(trace.logContains("vd_makup_tool5_3.png"));
  EXPECT_TRUE(trace.logContains("mask.ogg"));
  EXPECT_EQ(countOf(effectsPlayed(trace), "blush.ogg"), 1u) << "the broken coat is still rubbed to the end";
  const Json girl = girlNode(makeUpNode(trace.dump(0)));
  EXPECT_EQ(childrenShowing(girl, "vd_makup_tool5_5.png").size(), 1u);
}

}  // namespace
